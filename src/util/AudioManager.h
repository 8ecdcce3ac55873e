#pragma once
// Music and sound effects by name. One music channel, on which a new track fades in and a
// replaced or stopped track fades out (on game time), and one effects channel, on which effects
// overlap but each effect has a minimum real-time interval between two plays. The player's
// switches mute the channels without stopping them. The track lists, fade times and curves are
// authored on the scene's AudioManager node.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/AudioData.h"
#include "engine/Routine.h"
#include "engine/anim/AnimationCurve.h"
#include "util/Singleton.h"

namespace engine {
class AudioSource;
class PropertyReader;
}  // namespace engine

namespace pinnet {

class AudioManager : public Singleton<AudioManager> {
 public:
  std::vector<AudioData> musicTracks;
  std::vector<AudioData> soundTracks;
  float fadeInTime = 1.0f;
  engine::AnimationCurve fadeInCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float fadeOutTime = 0.6f;
  engine::AnimationCurve fadeOutCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  std::unordered_map<std::string, int> musics;
  std::unordered_map<std::string, int> sounds;
  std::unordered_map<std::string, double> repeator;  // name -> real time of the last play

  engine::AudioSource* musicSource = nullptr;
  engine::AudioSource* soundSource = nullptr;

  void Initialise(bool musicEnable, bool soundEnable);
  bool MuteMusic() const;
  void SetMuteMusic(bool mute);
  bool MuteSound() const;
  void SetMuteSound(bool mute);

  void PlayMusic(std::string_view musicName, bool loop = true);
  void PlaySound(std::string_view soundName);
  AudioManager* StopMusic();

  void Awake() override;
  void Deserialize(engine::PropertyReader& props) override;

 private:
  void AudioMapping(const std::vector<AudioData>& audioDatas, std::unordered_map<std::string, int>& map);
  engine::AudioSource* CreateAudioSource(const char* name);
  engine::Routine CrossFade(engine::AudioSource* audioSource, float volume, std::function<void()> task);
};

}  // namespace pinnet
