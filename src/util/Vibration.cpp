/*
 * Holds the vibration switch and pulse count in one static state, which a world reset returns to
 * its defaults.
 */
#include "util/Vibration.h"

#include "engine/World.h"

namespace pinnet {

namespace {
struct State {
  bool initialised = false;
  bool enabled = true;
  int pulses = 0;
};
State& S() {
  static State s;
  static bool hooked = [] {
    engine::World::AddResetHook("Vibration", [] { s = State{}; });
    return true;
  }();
  (void)hooked;
  return s;
}
}  // namespace

void Vibration::Initialise() { S().initialised = true; }
bool Vibration::IsInitialised() { return S().initialised; }
void Vibration::SetEnabled(bool enabled) { S().enabled = enabled; }
bool Vibration::IsEnabled() { return S().enabled; }
// Both flags must be set: enabled starts true, yet nothing is counted before Initialise.
void Vibration::Vibrate() {
  if (S().initialised && S().enabled) ++S().pulses;
}
int Vibration::Pulses() { return S().pulses; }

}  // namespace pinnet
