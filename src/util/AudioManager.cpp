/*
 * Plays authored tracks by clip name through two audio sources, one for music and one for effects.
 * Deserialize fills the track lists, then Awake builds name-to-index maps over them and creates
 * the sources, so the lists must keep their order afterwards. Music changes go through CrossFade,
 * a routine that moves the volume over several frames and then runs a follow-up step such as
 * stopping the source. Effects start at once, held back only by the time of their last play in
 * repeator.
 */
#include "util/AudioManager.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"

namespace pinnet {

namespace {
// Also true for an empty name. The unsigned char matters: isspace is undefined for negative char
// values.
bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// A missing key or a value that is not a list leaves `out` as it was; a list replaces it.
// Malformed entries are reported and skipped, but one whose sound fails to load is still added,
// with no clip, and AudioMapping passes over it later.
void ReadTracks(engine::PropertyReader& props, const char* key, std::vector<AudioData>& out) {
  const engine::Json* list = props.Raw(key);
  if (!list) return;
  if (!list->is_array()) {
    props.Fail(key, "expected a list of tracks");
    return;
  }
  out.clear();
  for (const auto& entry : *list) {
    if (!entry.is_object() || !entry.contains("clip") || !entry["clip"].is_string()) {
      props.Fail(key, "a track needs a \"clip\" path: " + entry.dump());
      continue;
    }
    std::string path = entry["clip"].get<std::string>();
    auto clip = engine::LoadAudioClip(path);
    if (!clip) props.Fail(key, "no sound at " + path);
    auto number = [&](const char* field, float fallback) {
      auto it = entry.find(field);
      if (it == entry.end()) return fallback;
      if (it->is_number()) return it->get<float>();
      // The fallback is printed with one decimal: "1.000000" is cut to "1.0".
      props.Fail(key, std::string("the track ") + path + " has " + field + " " + it->dump() + ", not a number; it keeps " +
                          std::to_string(fallback).substr(0, 3));
      return fallback;
    };
    float volume = number("volume", 1.0f);
    float frequency = number("frequency", 0.0f);
    out.emplace_back(clip, std::clamp(volume, 0.0f, 1.0f), std::max(0.0f, frequency));
  }
}

}  // namespace

void AudioManager::Deserialize(engine::PropertyReader& props) {
  ReadTracks(props, "musicTracks", musicTracks);
  ReadTracks(props, "soundTracks", soundTracks);
  props.Read("fadeInTime", fadeInTime);
  props.Read("fadeOutTime", fadeOutTime);
  engine::ReadCurve(props, "fadeInCurve", fadeInCurve);
  engine::ReadCurve(props, "fadeOutCurve", fadeOutCurve);
  // A fade of no length would never advance its curve.
  fadeInTime = std::max(fadeInTime, 0.01f);
  fadeOutTime = std::max(fadeOutTime, 0.01f);
}

void AudioManager::Awake() {
  // If this is refused, the maps stay unfilled and both sources stay null, which the play and mute
  // methods check for.
  if (!AwakeSingleton()) return;
  musics.clear();
  sounds.clear();
  repeator.clear();
  AudioMapping(musicTracks, musics);
  AudioMapping(soundTracks, sounds);
  soundSource = CreateAudioSource("SoundSource");
  musicSource = CreateAudioSource("MusicSource");
  musicSource->SetLoop(true);
}

void AudioManager::AudioMapping(const std::vector<AudioData>& audioDatas, std::unordered_map<std::string, int>& map) {
  for (size_t i = 0; i < audioDatas.size(); ++i) {
    const auto& clip = audioDatas[i].Clip();
    if (!clip) continue;
    std::string name = clip->name();
    if (map.count(name)) continue;  // the first entry of a name wins
    // Keeps the index into the track list, which PlayMusic and PlaySound use to get the clip and
    // its volume.
    map.emplace(name, static_cast<int>(i));
    repeator.emplace(name, 0.0);
  }
}

engine::AudioSource* AudioManager::CreateAudioSource(const char* name) {
  engine::GameObject* child = engine::GameObject::Create(name, gameObject());
  auto* source = child->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  return source;
}

void AudioManager::Initialise(bool musicEnable, bool soundEnable) {
  SetMuteMusic(!musicEnable);
  SetMuteSound(!soundEnable);
}

bool AudioManager::MuteMusic() const { return musicSource && musicSource->mute(); }
void AudioManager::SetMuteMusic(bool mute) {
  if (musicSource) musicSource->SetMute(mute);
}
bool AudioManager::MuteSound() const { return soundSource && soundSource->mute(); }
void AudioManager::SetMuteSound(bool mute) {
  if (soundSource) soundSource->SetMute(mute);
}

// With the channel idle, the track starts silent and fades in. With another track playing, that
// one fades out first and this method is called again to find the channel idle. An unknown name
// does nothing.
void AudioManager::PlayMusic(std::string_view musicName, bool loop) {
  auto it = musics.find(std::string(musicName));
  if (it == musics.end() || !musicSource) return;
  const AudioData& entry = musicTracks[static_cast<size_t>(it->second)];
  if (!entry.Clip()) return;
  if (musicSource->isPlaying()) {
    // The loop argument is ignored in this case.
    if (musicSource->clip() == entry.Clip()) return;  // never restart the playing track
    // An owned copy, since the caller's string_view may be gone when the fade ends some frames
    // later.
    std::string name(musicName);
    StartRoutine(CrossFade(musicSource, 0, [this, name, loop] {
      // Has to come before PlayMusic, which would otherwise see a playing source and begin another
      // fade-out.
      musicSource->Stop();
      PlayMusic(name, loop);
    }));
    return;
  }
  musicSource->SetClip(entry.Clip());
  musicSource->SetLoop(loop);
  // Silent before Play, so that no frame is heard at the old volume; CrossFade also takes its
  // starting point from here.
  musicSource->SetVolume(0);
  musicSource->Play();
  StartRoutine(CrossFade(musicSource, entry.Volume(), nullptr));
}

// Returns at once; the source stops only when the fade-out is over.
AudioManager* AudioManager::StopMusic() {
  if (musicSource && musicSource->isPlaying()) {
    StartRoutine(CrossFade(musicSource, 0, [this] { musicSource->Stop(); }));
  }
  return this;
}

void AudioManager::PlaySound(std::string_view soundName) {
  if (IsBlank(soundName) || !soundSource) return;
  std::string name(soundName);
  auto it = sounds.find(name);
  if (it == sounds.end()) return;
  const AudioData& entry = soundTracks[static_cast<size_t>(it->second)];
  if (!entry.Clip()) return;
  double now = engine::Time::realtimeSinceStartup;
  double& last = repeator[name];
  // A hair of tolerance: frame times summed in floating point land just short of round marks.
  if (now - last + 1e-6 < entry.Frequency()) return;
  soundSource->PlayOneShot(entry.Clip(), entry.Volume());
  // Updated only on a real play, so refused requests do not prolong the wait: with an interval of
  // 0.5, a play at 10.0 and a refusal at 10.3 still allow one at 10.5.
  last = now;
}

engine::Routine AudioManager::CrossFade(engine::AudioSource* audioSource, float volume, std::function<void()> task) {
  float begin = audioSource->volume();
  // A target of 0 is what selects the fade-out time and curve.
  bool out = volume == 0;
  float fadeTime = out ? fadeOutTime : fadeInTime;
  const engine::AnimationCurve& curve = out ? fadeOutCurve : fadeInCurve;
  float elapsed = 0;
  while (elapsed <= fadeTime) {
    float t = std::clamp(elapsed / fadeTime, 0.0f, 1.0f);
    float c = std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
    // Both curves are read as progress from 0 to 1, even for a fade-out: from 0.8 to 0, a curve
    // value of 0.25 gives 0.6.
    audioSource->SetVolume(begin + c * (volume - begin));
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime;
  }
  // Sets the exact target, because the last frame may step past the end before the curve has got
  // there.
  audioSource->SetVolume(volume);
  if (task) task();
}

}  // namespace pinnet
