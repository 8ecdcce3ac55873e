#pragma once
// Stand-in until the audio issue brings the real AudioManager (music cross-fades and effects
// over the engine's audio back end): it records what would play and honours the two switches.
#include <string>
#include <string_view>
#include <vector>

#include "util/Singleton.h"

namespace pinnet {

class AudioManager : public Singleton<AudioManager> {
 public:
  void Initialise(bool musicEnable, bool soundEnable);

  bool MuteMusic() const { return muteMusic_; }
  void SetMuteMusic(bool mute) { muteMusic_ = mute; }
  bool MuteSound() const { return muteSound_; }
  void SetMuteSound(bool mute) { muteSound_ = mute; }

  void PlayMusic(std::string_view musicName, bool loop = true);
  void PlaySound(std::string_view soundName);
  AudioManager* StopMusic();

  // What played, for checks: the current track and every effect heard, in order.
  const std::string& CurrentMusic() const { return currentMusic_; }
  const std::vector<std::string>& SoundsPlayed() const { return soundsPlayed_; }

 private:
  bool muteMusic_ = false;
  bool muteSound_ = false;
  std::string currentMusic_;
  std::vector<std::string> soundsPlayed_;
};

}  // namespace pinnet
