#pragma once
// Sound for the game: the back end in use, the master volume, and the components.
//
//   AudioSource ("AudioSource"): plays one clip at a time, looping or not, at its volume and
//     mute, with one-shots on top.
//     { "type": "AudioSource", "clip": "audio/Music", "loop": true, "volume": 0.8,
//       "playOnAwake": false, "mute": false }
//   AudioListener ("AudioListener"): stands for the player's ears; its volume is the master.
//
// StartAudio() opens the device (unless headless); without one the game runs silent on the null
// back end, which still keeps time so isPlaying is right. Tests swap in the recording back end
// (test::RecordAudio in tests/support/TestWorld.h).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClips.h"

namespace engine {

class Audio {
 public:
  // The back end in use; the null one until StartAudio or SetBackend.
  static AudioBackend& Backend();
  // Puts `backend` in place (none: a null back end) and returns the previous one. Sources get
  // fresh voices on the new back end when they next play.
  static std::unique_ptr<AudioBackend> SetBackend(std::unique_ptr<AudioBackend> backend);
  // Counts back-end changes, so sources can tell their voice belongs to an old one.
  static uint64_t Generation();
  // True when sound goes to a real device.
  static bool IsDeviceOpen();

  // 0..1; the game sets 0 while it is in the background.
  static void SetMasterVolume(float volume);
  static float MasterVolume();

  // Decodes a clip ahead of its first play.
  static void Preload(const std::shared_ptr<AudioClip>& clip);
  // Seconds of a clip (from its data or its file's header); 0 when unreadable.
  static double ClipLength(const AudioClip& clip);
};

// Opens the audio device unless the app runs headless; on failure (logged once) the game runs
// silent. Safe to call again. The device closes with StopAudio, which the app's quit step calls.
bool StartAudio();
void StopAudio();

class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A new clip stops the one playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  bool mute() const { return mute_; }
  // A muted source keeps playing silently, so unmuting resumes what plays.
  void SetMute(bool mute);
  bool playOnAwake = true;  // play the clip whenever the source is switched on

  // Plays the clip from its start (nothing without a clip or while switched off).
  void Play();
  void Stop();
  // True while the clip plays (one-shots do not count).
  bool isPlaying() const;
  // Plays `clip` once on top of whatever plays, at volume() * volumeScale.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
  // Seconds into the clip (within the current pass of a loop); 0 when not playing.
  double time() const;

  // The source's voice on the current back end (tests look it up in recordings); made on use.
  VoiceId voice() const;

  void Deserialize(PropertyReader& props) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  VoiceId Voice() const;
  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  mutable VoiceId voice_ = 0;
  mutable uint64_t generation_ = 0;
};

class AudioListener : public Component {
 public:
  static float volume() { return Audio::MasterVolume(); }
  static void SetVolume(float volume) { Audio::SetMasterVolume(volume); }
};

}  // namespace engine
