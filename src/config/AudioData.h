#pragma once
// One sound or music entry of the audio lists.
#include <memory>
#include <utility>

#include "engine/Assets.h"

namespace pinnet {

class AudioData {
 public:
  AudioData() = default;
  AudioData(std::shared_ptr<engine::AudioClip> clip, float volume_, float frequency_)
      : audioClip(std::move(clip)), volume(volume_), frequency(frequency_) {}

  const std::shared_ptr<engine::AudioClip>& Clip() const { return audioClip; }
  // Play volume, 0 to 1.
  float Volume() const { return volume; }
  // For an effect: the least real-time seconds between two plays of it.
  float Frequency() const { return frequency; }

  std::shared_ptr<engine::AudioClip> audioClip;
  float volume = 1;
  float frequency = 0;
};

}  // namespace pinnet
