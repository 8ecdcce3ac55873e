#include "util/AudioManager.h"

namespace pinnet {

void AudioManager::Initialise(bool musicEnable, bool soundEnable) {
  muteMusic_ = !musicEnable;
  muteSound_ = !soundEnable;
}

void AudioManager::PlayMusic(std::string_view musicName, bool /*loop*/) { currentMusic_ = musicName; }

void AudioManager::PlaySound(std::string_view soundName) {
  if (muteSound_) return;
  soundsPlayed_.emplace_back(soundName);
}

AudioManager* AudioManager::StopMusic() {
  currentMusic_.clear();
  return this;
}

}  // namespace pinnet
