#pragma once
// What plays sound. Each audio source owns one voice, which plays one clip at a time (looping
// or not) at the source's volume and mute; one-shots play on top, on channels of their own, at
// the voice's volume times their scale. A master volume scales everything.
//
// Three back ends: the SDL_mixer one (a real device), the null one (headless, or no device:
// silent, but it keeps time, so a source is playing exactly as long as its clip lasts) and the
// recording one for tests, which is the null one plus a log of every request.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"

namespace engine {

using VoiceId = uint32_t;  // 0 is none
using ClipRef = std::shared_ptr<const AudioClip>;

// A voice's state when it is made.
struct VoiceSettings {
  float volume = 1;
  bool mute = false;
  bool loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;

  // `label` names the voice in logs and recordings (the source's node path).
  virtual VoiceId CreateVoice(std::string label, const VoiceSettings& settings = {}) = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;

  // Starts `clip` from its beginning, replacing whatever the voice played.
  virtual void Play(VoiceId voice, const ClipRef& clip, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) = 0;
  // Seconds into the current pass of the clip.
  virtual double Position(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;  // 0..1
  virtual void SetMute(VoiceId voice, bool mute) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  virtual void PlayOneShot(VoiceId voice, const ClipRef& clip, float volumeScale) = 0;

  virtual void SetMasterVolume(float volume) = 0;
  // Decodes a clip ahead of its first play (a long track would otherwise stall that frame).
  virtual void Preload(const ClipRef&) {}
  // Stops everything and forgets every voice (a fresh world).
  virtual void Reset() = 0;
};

// Silent, keeping time on the real clock (simulated in headless runs).
class NullAudioBackend : public AudioBackend {
 public:
  const char* name() const override { return "null"; }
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
  void SetMasterVolume(float volume) override { master_ = volume; }
  void Reset() override;

  float masterVolume() const { return master_; }
  // One-shots of a voice still sounding.
  int OneShotsPlaying(VoiceId voice);

 protected:
  struct Voice {
    bool used = false;
    std::string label;
    ClipRef clip;
    bool loop = false;
    bool looping = false;  // what the playback under way does: like a device, it cannot start looping midway
    bool mute = false;
    bool playing = false;
    float volume = 1;
    double start = 0;
    double length = 0;
  };
  struct OneShot {
    VoiceId voice = 0;
    ClipRef clip;
    double start = 0;
    double length = 0;
  };
  static double Now();
  Voice* Get(VoiceId voice);
  const Voice* Get(VoiceId voice) const;
  // Marks voices whose clip has run out as stopped; calls Ended for each.
  void Settle();
  virtual void Ended(VoiceId, const Voice&, double /*when*/) {}

  std::vector<Voice> voices_;  // index + 1 is the id
  std::vector<OneShot> oneShots_;
  float master_ = 1;
};

struct AudioEvent {
  enum class Kind { Play, Stop, End, OneShot, Volume, Mute, Loop, Master };
  Kind kind = Kind::Play;
  VoiceId voice = 0;
  std::string source;  // the voice's label
  std::string clip;    // the clip's path
  float volume = 1;    // the voice's volume (a one-shot: times its scale); the master for Master
  bool loop = false;
  bool mute = false;
  float master = 1;
  int64_t frame = 0;
  double time = 0;  // real seconds since start (simulated in tests)
  // What a listener hears: 0 when muted.
  float audible() const { return mute ? 0.0f : volume * master; }
  std::string ToString() const;
};
const char* ToString(AudioEvent::Kind kind);

// The null back end plus a log of every request, for tests:
//
//   test::RecordAudio audio;                      // tests/support/TestWorld.h
//   source->Play();
//   EXPECT_EQ(audio->Count(AudioEvent::Kind::Play, "audio/Music"), 1);
//   EXPECT_TRUE(audio->IsPlaying(source->voice()));
//   EXPECT_FLOAT_EQ(audio->AudibleVolume(source->voice()), 0.5f);
class RecordingAudioBackend : public NullAudioBackend {
 public:
  const char* name() const override { return "recording"; }
  VoiceId CreateVoice(std::string label, const VoiceSettings& settings = {}) override;
  void Play(VoiceId voice, const ClipRef& clip, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetMute(VoiceId voice, bool mute) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void PlayOneShot(VoiceId voice, const ClipRef& clip, float volumeScale) override;
  void SetMasterVolume(float volume) override;
  void Reset() override;

  // Every request so far, in order (clips that ran out appear as End).
  const std::vector<AudioEvent>& events();
  void ClearEvents() { events_.clear(); }
  // Events of one kind, optionally only of one clip path or one voice.
  std::vector<AudioEvent> Find(AudioEvent::Kind kind, std::string_view clip = {}, VoiceId voice = 0);
  int Count(AudioEvent::Kind kind, std::string_view clip = {}, VoiceId voice = 0);
  // The last event of a kind; none when there was none.
  const AudioEvent* Last(AudioEvent::Kind kind);
  // The log, one line per event, for test failure messages.
  std::string Describe();

  // The voice's state now.
  std::string ClipOf(VoiceId voice) const;
  float VolumeOf(VoiceId voice) const;
  bool MutedOf(VoiceId voice) const;
  bool LoopOf(VoiceId voice) const;
  // What a listener hears from the voice's clip: 0 when it is not playing or muted.
  float AudibleVolume(VoiceId voice);
  // The first live voice with this label, or 0.
  VoiceId VoiceNamed(std::string_view label) const;

 private:
  void Ended(VoiceId voice, const Voice& v, double when) override;
  void Record(AudioEvent::Kind kind, VoiceId voice, const ClipRef& clip = nullptr, float volume = -1);
  std::vector<AudioEvent> events_;
};

}  // namespace engine
