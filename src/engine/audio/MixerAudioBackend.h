#pragma once
// The SDL_mixer back end: every voice is a mixer channel of its own, so any source can play a
// long track, looping or not; one-shots share a pool of channels and the oldest one gives way
// when all are busy. Clips are decoded once, on first use (or Preload), into the device format.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend : public AudioBackend {
 public:
  // Opens the default device; none (with the reason in `error`) when no device opens.
  static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
  ~MixerAudioBackend() override;

  const char* name() const override { return "SDL_mixer"; }
  VoiceId CreateVoice(std::string label, const VoiceSettings& settings = {}) override;
  void DestroyVoice(VoiceId voice) override;
  void Play(VoiceId voice, const ClipRef& clip, bool loop) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) override;
  double Position(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetMute(VoiceId voice, bool mute) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void PlayOneShot(VoiceId voice, const ClipRef& clip, float volumeScale) override;
  void SetMasterVolume(float volume) override;
  void Preload(const ClipRef& clip) override;
  void Reset() override;

  int deviceRate() const { return rate_; }
  int deviceChannels() const { return channels_; }
  static constexpr int kOneShotChannels = 16;

 private:
  MixerAudioBackend() = default;
  struct Voice {
    bool used = false;
    std::string label;
    int channel = -1;
    ClipRef clip;
    bool loop = false;
    bool mute = false;
    bool playing = false;
    float volume = 1;
    double start = 0;
    double length = 0;
  };
  struct Shot {
    VoiceId voice = 0;
    ClipRef clip;
    float scale = 1;
    double start = 0;
  };
  struct Decoded {
    std::weak_ptr<const AudioClip> clip;
    Mix_Chunk* chunk = nullptr;  // none: the clip could not be decoded (logged once)
    double seconds = 0;
  };
  static double Now();
  Voice* Get(VoiceId voice);
  Decoded* Decode(const ClipRef& clip);
  void ApplyVolume(const Voice& v);
  void ApplyShotVolume(int channel);
  void FreeChunks();

  std::vector<Voice> voices_;
  Shot shots_[kOneShotChannels];
  std::vector<Decoded> decoded_;
  float master_ = 1;
  int rate_ = 0;
  int channels_ = 0;
  int bytesPerFrame_ = 4;
  int allocated_ = 0;
  bool quitAudioSubsystem_ = false;
};

}  // namespace engine
