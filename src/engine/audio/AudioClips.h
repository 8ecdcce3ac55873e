#pragma once
// Sound data behind AudioClip: clips made from PCM the game synthesises, clip lengths read from
// the WAV and OGG headers (so a silent back end knows when a clip ends), and WAV encoding of PCM
// for the mixer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"

namespace engine {

// A clip held in memory as interleaved 16-bit samples.
class PcmAudioClip : public AudioClip {
 public:
  PcmAudioClip();
  ~PcmAudioClip();
  PcmAudioClip(const PcmAudioClip&) = delete;
  PcmAudioClip& operator=(const PcmAudioClip&) = delete;

  std::vector<int16_t> samples;
  int rate = 44100;
  int channels = 1;
  double seconds() const;
};

struct AudioClipInfo {
  bool ok = false;
  double seconds = 0;
  int rate = 0;
  int channels = 0;
  std::string error;  // why the clip cannot be read
};

namespace AudioClips {

// A clip of interleaved samples (floats in -1..1, clipped) at `rate` per second and channel.
// `name` becomes its path ("synth/Tick"), which logs and recordings show. None (logged) for a
// rate or channel count no device plays, or a sample count that is not whole frames.
std::shared_ptr<AudioClip> FromPcm(const std::vector<float>& samples, int rate, int channels, std::string name = "pcm");
std::shared_ptr<AudioClip> FromPcm(std::vector<int16_t> samples, int rate, int channels, std::string name = "pcm");

// The PCM behind a clip made by FromPcm; none for file clips.
const PcmAudioClip* AsPcm(const AudioClip& clip);

// Length, rate and channels of a clip, from its PCM or its file's header; cached per file.
const AudioClipInfo& Info(const AudioClip& clip);

// A complete WAV file (RIFF, 16-bit PCM) of the samples.
std::string EncodeWav(const int16_t* samples, size_t count, int rate, int channels);

void ClearCache();

}  // namespace AudioClips
}  // namespace engine
