/*
 * Hands out opponent names from a list that is parsed once and then kept until the world resets.
 * GetRandom asks Names() for the list, which loads it on first use; when no name was read the list
 * stays empty and GetRandom returns kFallback.
 */
#include "battle/Name.h"

#include "config/CSVReader.h"
#include "config/Constant.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace pinnet {

namespace {
struct NameState {
  bool loaded = false;
  std::vector<std::string> names;
};

// Kept for the life of the world, like the rest of the game's process-wide state.
NameState& S() {
  static NameState state;
  static bool hooked = [] {
    engine::World::AddResetHook("Name", [] { state = NameState{}; });
    return true;
  }();
  (void)hooked;
  return state;
}
}  // namespace

std::vector<std::string> Name::Parse(std::string_view text) {
  std::vector<std::string> names;
  // The last line may lack a line feed: end then becomes the text's size and start passes it,
  // which ends the loop.
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view name = CSVReader::Trim(text.substr(start, end - start));
    if (!name.empty()) names.emplace_back(name);
    start = end + 1;
  }
  return names;
}

void Name::LoadNames() {
  NameState& s = S();
  // Set before reading, so a missing or empty resource is tried and logged once, not for each
  // opponent.
  s.loaded = true;
  std::optional<std::string> text = engine::Resources::LoadText(Constant::NAMES);
  if (text) s.names = Parse(*text);
  if (s.names.empty())
    engine::Log::Error(std::string("opponent names: the text resource '") + Constant::NAMES + "' is " +
                       (text ? "empty" : "missing") + "; every opponent is called " + kFallback);
}

const std::vector<std::string>& Name::Names() {
  if (!S().loaded) LoadNames();
  return S().names;
}

std::string Name::GetRandom() {
  const std::vector<std::string>& names = Names();
  if (names.empty()) return kFallback;
  return names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

}  // namespace pinnet
