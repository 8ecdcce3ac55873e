/*
 * Holds one process-wide back end and master volume, and gives an AudioSource a voice on that back
 * end when it first needs one. A voice id means something only on the back end that issued it, so
 * a source stores the generation next to its id and SetBackend raises the count at each swap.
 * StartAudio and StopAudio move between the device and the silent back end through that same swap.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/audio/MixerAudioBackend.h"

namespace engine {
namespace {

struct AudioState {
  std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  // Starts above the 0 of a new AudioSource, so a source without a voice does not match.
  uint64_t generation = 1;
  float master = 1;
  bool started = false;
  bool deviceOpen = false;
  EventToken quitToken = 0;
};

AudioState& S() {
  static AudioState s;
  return s;
}

}  // namespace

namespace detail {
// A fresh world: nothing sounds, the master volume is back to full.
void RegisterAudioResetHook() {
  World::AddResetHook("audio", [] {
    S().master = 1;
    S().backend->Reset();
    S().backend->SetMasterVolume(1);
    AudioClips::ClearCache();
  });
}
}  // namespace detail

AudioBackend& Audio::Backend() { return *S().backend; }

std::unique_ptr<AudioBackend> Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  detail::RegisterAudioResetHook();
  if (!backend) backend = std::make_unique<NullAudioBackend>();
  // After the swap the local holds the old back end, which goes to the caller; a caller that
  // ignores the result destroys it.
  std::swap(S().backend, backend);
  ++S().generation;
  S().deviceOpen = dynamic_cast<MixerAudioBackend*>(S().backend.get()) != nullptr;
  // The new back end has not been told of a volume set earlier.
  S().backend->SetMasterVolume(S().master);
  return backend;
}

uint64_t Audio::Generation() { return S().generation; }
bool Audio::IsDeviceOpen() { return S().deviceOpen; }

void Audio::SetMasterVolume(float volume) {
  S().master = std::clamp(volume, 0.0f, 1.0f);
  S().backend->SetMasterVolume(S().master);
}

float Audio::MasterVolume() { return S().master; }

void Audio::Preload(const std::shared_ptr<AudioClip>& clip) {
  if (clip) S().backend->Preload(clip);
}

double Audio::ClipLength(const AudioClip& clip) { return AudioClips::Info(clip).seconds; }

bool StartAudio() {
  detail::RegisterAudioResetHook();
  AudioState& s = S();
  // A second call does not try the device again until StopAudio has cleared the flag.
  if (s.started) return s.deviceOpen;
  s.started = true;
  if (!s.quitToken) s.quitToken = App::onQuit.Add([] { StopAudio(); });
  if (App::IsHeadless()) {
    Audio::SetBackend(nullptr);
    Log::Info("audio: headless, silent");
    return false;
  }
  std::string error;
  auto mixer = MixerAudioBackend::Open(error);
  if (!mixer) {
    Audio::SetBackend(nullptr);
    Log::Warning("audio: no sound device (" + error + "), the game runs silent");
    return false;
  }
  Audio::SetBackend(std::move(mixer));
  return true;
}

void StopAudio() {
  AudioState& s = S();
  // Clearing the token lets a later StartAudio hook quit again.
  if (s.quitToken) {
    App::onQuit.Remove(s.quitToken);
    s.quitToken = 0;
  }
  // Without a start, a back end placed by SetBackend stays.
  if (!s.started) return;
  s.started = false;
  Audio::SetBackend(nullptr);
}

// ---------------------------------------------------------------- AudioSource

VoiceId AudioSource::Voice() const {
  // An id from an older back end counts as none, since the same number could now name another
  // source's voice. The new voice takes the stored volume, mute and loop, which is why the setters
  // may skip the back end while there is no current voice.
  if (voice_ == 0 || generation_ != Audio::Generation()) {
    voice_ = Audio::Backend().CreateVoice(gameObject() ? gameObject()->Path() : std::string("AudioSource"),
                                          {volume_, mute_, loop_});
    generation_ = Audio::Generation();
  }
  return voice_;
}

VoiceId AudioSource::voice() const { return Voice(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (voice_ && generation_ == Audio::Generation()) Audio::Backend().SetLoop(voice_, loop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_ && generation_ == Audio::Generation()) Audio::Backend().SetVolume(voice_, volume_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (voice_ && generation_ == Audio::Generation()) Audio::Backend().SetMute(voice_, mute);
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  Audio::Backend().Play(Voice(), clip_, loop_);
}

void AudioSource::Stop() {
  // Uses voice_ rather than Voice(), so stopping does not create a voice.
  if (voice_ && generation_ == Audio::Generation()) Audio::Backend().Stop(voice_);
}

bool AudioSource::isPlaying() const {
  return voice_ && generation_ == Audio::Generation() && Audio::Backend().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  // A scale of -0.5 becomes 0, while 1.5 passes unchanged.
  Audio::Backend().PlayOneShot(Voice(), clip, std::max(0.0f, volumeScale));
}

double AudioSource::time() const {
  return voice_ && generation_ == Audio::Generation() ? Audio::Backend().Position(voice_) : 0;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  // A stale id is left alone, since it could name another source's voice by now.
  if (voice_ && generation_ == Audio::Generation()) Audio::Backend().DestroyVoice(voice_);
  voice_ = 0;
}

void AudioSource::Deserialize(PropertyReader& props) {
  // The fields are written without the setters; a voice made later picks them up in Voice().
  std::string path;
  if (props.Read("clip", path) && !path.empty()) {
    clip_ = LoadAudioClip(path);
    if (!clip_) props.Fail("clip", "no sound at '" + path + "'");
  }
  props.Read("loop", loop_);
  float v = volume_;
  if (props.Read("volume", v)) {
    // A volume of 1.5 is reported and also clamped to 1.
    if (v < 0 || v > 1) props.Fail("volume", "must be from 0 to 1");
    volume_ = std::clamp(v, 0.0f, 1.0f);
  }
  props.Read("playOnAwake", playOnAwake);
  props.Read("mute", mute_);
}

}  // namespace engine
