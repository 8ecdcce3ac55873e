#pragma once
// The SDL_mixer back end: every voice is a mixer channel of its own, so any source can play a
// long track, looping or not; one-shots share a pool of channels and the oldest one gives way
// when all are busy. Clips are decoded once, on first use (or Preload), into the device format,
// except long tracks played by a voice: those stream from their file through the mixer's one
// music stream (a track decoded whole would hold ten megabytes a minute), while it is free.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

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
  // Bytes of decoded sound held (streamed tracks hold none).
  size_t DecodedBytes() const;
  static constexpr int kOneShotChannels = 16;
  // A file clip at least this long streams when a voice plays it.
  static constexpr double kStreamSeconds = 10;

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
    bool streaming = false;  // on the music stream rather than its channel
    double endAt = 0;        // a stream told to stop looping ends then (0: no such end)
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
  // Plays a long file clip on the music stream; false when the stream is taken or it cannot.
  bool Stream(VoiceId voice, Voice& v, const ClipRef& clip, bool loop);
  void StopStream();

  std::vector<Voice> voices_;
  Shot shots_[kOneShotChannels];
  std::vector<Decoded> decoded_;
  Mix_Music* music_ = nullptr;  // the track on the stream
  VoiceId streamVoice_ = 0;     // the voice playing it, 0 for none
  float master_ = 1;
  int rate_ = 0;
  int channels_ = 0;
  int bytesPerFrame_ = 4;
  int allocated_ = 0;
  bool quitAudioSubsystem_ = false;
};

}  // namespace engine
