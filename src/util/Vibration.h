#pragma once
// The device's vibration switch. Stand-in until the platform layer offers a vibrator (desktop
// builds have none): it keeps the switch and counts the pulses that would be felt.
namespace pinnet {

class Vibration {
 public:
  static void Initialise();
  static bool IsInitialised();
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // A short pulse; nothing while vibration is switched off.
  static void Vibrate();
  static int Pulses();
};

}  // namespace pinnet
