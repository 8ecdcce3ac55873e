/*
 * Runs AudioSource and the Audio front end through simulated frames, 60 to the second, and checks
 * what reaches the back end. Most tests install a recorder first, act on a source, then read back
 * its events, so sound is judged by kind, clip, volume and frame without being heard. One test
 * swaps in the SDL mixer instead and puts the earlier back end back when done. Clips are made from
 * samples in memory, loaded from content, or written to a temporary folder when the file headers
 * themselves are under test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

#include "engine/Template.h"
#include "engine/audio/Register.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "support/TestWorld.h"

using namespace engine;
using Kind = AudioEvent::Kind;

namespace {

// A tone of `seconds` at 22050 Hz, mono.
std::shared_ptr<AudioClip> Tone(double seconds, const char* name) {
  // The sample count is cut to a whole number: 0.75 s asks for 16537.5 samples and gets 16537,
  // which lasts 0.749977 s. Length checks on such a clip need a tolerance for that.
  std::vector<float> s(static_cast<size_t>(seconds * 22050));
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(2 * kPi * 440 * static_cast<float>(i) / 22050);
  return AudioClips::FromPcm(s, 22050, 1, name);
}

class AudioTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterAudioComponents();
  }
  AudioSource* Source(const char* name = "Music") {
    GameObject* g = GameObject::Create(name);
    auto* s = g->AddComponent<AudioSource>();
    // It is on by default, and then switching the source on starts its clip, as the template test
    // shows. Off, the only Play events are those a test asks for.
    s->playOnAwake = false;
    return s;
  }
};

}  // namespace

TEST_F(AudioTest, RecordingSeesPlayStopOneShotAndVolume) {
  test::RecordAudio audio;
  AudioSource* music = Source("Music");
  auto theme = Tone(2.0, "synth/Theme");
  auto click = Tone(0.1, "synth/Click");
  music->SetClip(theme);
  music->SetLoop(true);
  music->SetVolume(0.5f);
  music->Play();
  music->PlayOneShot(click, 0.5f);
  Audio::SetMasterVolume(0.8f);
  music->Stop();

  const auto& e = audio->events();
  // Seven calls leave four events: the clip, loop and volume set before Play are not events of
  // their own but travel in the Play event. This is an ASSERT because the indexing below would run
  // past a shorter list.
  ASSERT_EQ(e.size(), 4u) << audio->Describe();
  EXPECT_EQ(e[0].kind, Kind::Play);
  EXPECT_EQ(e[0].clip, "synth/Theme");
  EXPECT_EQ(e[0].source, "Music");
  EXPECT_TRUE(e[0].loop);
  EXPECT_FLOAT_EQ(e[0].volume, 0.5f);
  EXPECT_EQ(e[1].kind, Kind::OneShot);
  EXPECT_EQ(e[1].clip, "synth/Click");
  EXPECT_FLOAT_EQ(e[1].volume, 0.25f) << "a one-shot plays at the source's volume times its scale";
  EXPECT_EQ(e[2].kind, Kind::Master);
  EXPECT_FLOAT_EQ(e[2].volume, 0.8f);
  EXPECT_EQ(e[3].kind, Kind::Stop);
  EXPECT_FALSE(music->isPlaying());

  // A fade is a run of volume changes, each recorded once with its frame.
  music->Play();
  // The volumes are 0.4, 0.3 and 0.2, each unlike the one before and the first unlike the 0.5
  // already set, so each frame has one real change and one repeat.
  for (int i = 1; i <= 3; ++i) {
    test::RunFrames(1);
    music->SetVolume(0.5f - 0.1f * i);
    music->SetVolume(0.5f - 0.1f * i);  // unchanged: not recorded again
  }
  auto volumes = audio->Find(Kind::Volume, "", music->voice());
  ASSERT_EQ(volumes.size(), 3u) << audio->Describe();
  EXPECT_FLOAT_EQ(volumes[2].volume, 0.2f);
  EXPECT_EQ(volumes[2].frame, volumes[0].frame + 2);
  // The master volume of 0.8 set earlier still applies after the restart, so 0.2 is heard as 0.16.
  EXPECT_NEAR(audio->AudibleVolume(music->voice()), 0.2f * 0.8f, 1e-6f);
}

TEST_F(AudioTest, MuteKeepsALoopingSourcePlayingButSilent) {
  test::RecordAudio audio;
  AudioSource* music = Source();
  music->SetClip(Tone(0.5, "synth/Loop"));
  music->SetLoop(true);
  music->SetVolume(0.7f);
  music->Play();
  music->SetMute(true);
  test::RunFrames(90);  // three passes of the clip
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(audio->AudibleVolume(music->voice()), 0);
  EXPECT_NEAR(music->time(), 0.0, 0.02) << "1.5 s into a 0.5 s loop is the start of a pass";
  music->SetMute(false);
  EXPECT_TRUE(music->isPlaying());
  // The source's own volume survives the mute, which only silences what is heard.
  EXPECT_FLOAT_EQ(audio->AudibleVolume(music->voice()), 0.7f);
  EXPECT_EQ(audio->Count(Kind::Play), 1) << "unmuting resumes, it does not restart";
  EXPECT_EQ(audio->Count(Kind::End), 0);
}

TEST_F(AudioTest, ANonLoopingClipStopsPlayingWhenItsLengthHasPassed) {
  test::RecordAudio audio;
  AudioSource* sfx = Source("Sound");
  sfx->SetClip(Tone(0.5, "synth/Win"));
  sfx->Play();
  // 29 frames are 0.483 s, just short of the clip's 0.5 s; the thirtieth reaches its end.
  test::RunFrames(29);
  EXPECT_TRUE(sfx->isPlaying());
  EXPECT_NEAR(sfx->time(), 29 / 60.0, 1e-3);
  test::RunFrames(1);
  EXPECT_FALSE(sfx->isPlaying());
  auto* end = audio->Last(Kind::End);
  ASSERT_NE(end, nullptr) << audio->Describe();
  EXPECT_EQ(end->clip, "synth/Win");
  EXPECT_NEAR(end->time, 0.5, 1e-6);

  // Switching the loop off plays the pass under way to its end.
  sfx->SetLoop(true);
  // The second pass ends at 1.0 s, which is frame 60: 40 and 19 frames leave it playing, one more
  // stops it.
  sfx->Play();
  test::RunFrames(40);  // 0.667 s: into the second pass
  sfx->SetLoop(false);
  test::RunFrames(19);  // 0.983 s
  EXPECT_TRUE(sfx->isPlaying());
  test::RunFrames(1);
  EXPECT_FALSE(sfx->isPlaying());

  // Switching it on during a single pass waits for the next Play, as a device does.
  sfx->Play();
  // Ten frames and twenty make 0.5 s, the end of the single pass, and the loop set in between does
  // not extend it. The next Play takes the loop up, so 45 frames, 0.75 s, outlast the clip.
  test::RunFrames(10);
  sfx->SetLoop(true);
  test::RunFrames(20);
  EXPECT_FALSE(sfx->isPlaying());
  sfx->Play();
  test::RunFrames(45);
  EXPECT_TRUE(sfx->isPlaying());
}

TEST_F(AudioTest, SourcesFromTemplatesSwitchingOffAndAFreshWorld) {
  test::RecordAudio audio;
  Log::Capture capture;
  auto t = std::make_shared<Template>();
  t->path = "UI/AudioTest";
  t->root = Json::parse(R"({"name": "Speaker", "components": [
      {"type": "AudioSource", "clip": "audio/NoSuchSound", "loop": true, "volume": 1.5, "mute": true}]})");
  // Only the call that is meant to complain is quietened; the capture still receives its lines.
  Log::SetQuiet(true);
  GameObject* g = Instantiate(t);
  Log::SetQuiet(false);
  auto* s = g->GetComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(capture.Contains("UI/AudioTest: node 'Speaker', AudioSource.clip: no sound at 'audio/NoSuchSound'"))
      << ::testing::PrintToString(capture.Lines());
  EXPECT_TRUE(capture.Contains("AudioSource.volume: must be from 0 to 1"));
  // A clip that is not found and a volume out of range do not stop the rest of the component from
  // being read.
  EXPECT_TRUE(s->loop());
  EXPECT_TRUE(s->mute());
  EXPECT_FLOAT_EQ(s->volume(), 1);

  // playOnAwake: a clip plays when its source is switched on, and stops when switched off.
  s->SetClip(Tone(1.0, "synth/Hum"));
  // Setting the clip on a source already on does not start it, so it is switched off and on again.
  // The count of one Play below depends on this.
  g->SetActive(false);
  g->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  g->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  EXPECT_EQ(audio->Count(Kind::Play), 1) << "a switched-off source does not play";

  Audio::SetMasterVolume(0);
  World::Reset();
  EXPECT_FLOAT_EQ(Audio::MasterVolume(), 1);
  EXPECT_TRUE(audio->events().empty());
}

TEST_F(AudioTest, PcmAndFileClipLengths) {
  test::TempDir dir("audio");
  // The sample buffer is interleaved, so its size is frames times channels: 12000 stereo frames
  // are 24000 samples, and 0.25 s at 48000 Hz.
  auto wav = [&](const char* name, int rate, int channels, size_t frames) {
    std::vector<int16_t> s(frames * static_cast<size_t>(channels));
    test::WriteFile(dir.path() / name, AudioClips::EncodeWav(s.data(), s.size(), rate, channels));
  };
  // A minimal Ogg stream: the first page with the codec header, the last with the sample count.
  auto ogg = [&](const char* name, bool opus, int64_t granule) {
    // Builds one page holding one packet. The length goes into a single byte, where 255 would mean
    // that the packet continues, so packets must stay under 255 bytes. The checksum is left at
    // zero, which suits only a reader that does not verify it.
    auto page = [](uint8_t type, int64_t g, const std::string& packet) {
      std::string p = "OggS";
      p += '\0';
      p += static_cast<char>(type);
      for (int i = 0; i < 8; ++i) p += static_cast<char>((g >> (8 * i)) & 0xFF);
      p += std::string("\x2a\0\0\0", 4);  // serial
      p += std::string(8, '\0');         // sequence, checksum
      p += '\x01';
      p += static_cast<char>(packet.size());
      return p + packet;
    };
    // The lengths are spelled out because the headers contain zero bytes, at which a plain C
    // string would end.
    std::string head = opus ? std::string("OpusHead\x01\x02\x38\x01\x80\xbb\0\0\0\0\0", 19)
                            : std::string("\x01vorbis\0\0\0\0\x02\x44\xac\0\0", 16) + std::string(14, '\0');
    // The middle page carries half the count, so a reader that took its length from there would
    // report 1 s for the Vorbis file instead of 2.
    test::WriteFile(dir.path() / name, page(2, 0, head) + page(0, granule / 2, std::string(40, 'x')) + page(4, granule, "end"));
  };
  wav("mono.wav", 22050, 1, 22050);
  wav("stereo.wav", 48000, 2, 12000);
  ogg("vorbis.ogg", false, 88200);
  // Opus counts at 48000 Hz and includes the samples to skip at the start, here 312, so the length
  // is (48312 - 312) / 48000 = 1 s.
  ogg("opus.ogg", true, 48000 + 312);
  test::WriteFile(dir.path() / "junk.wav", "not a sound at all");

  struct Case {
    const char* file;
    bool ok;
    double seconds;
    int rate, channels;
  };
  const Case cases[] = {
      {"mono.wav", true, 1.0, 22050, 1},   {"stereo.wav", true, 0.25, 48000, 2}, {"vorbis.ogg", true, 2.0, 44100, 2},
      {"opus.ogg", true, 1.0, 48000, 2},   {"junk.wav", false, 0, 0, 0},
  };
  Log::SetQuiet(true);
  for (const Case& c : cases) {
    AudioClip clip;
    clip.path = c.file;
    clip.file = dir.path() / c.file;
    const AudioClipInfo& info = AudioClips::Info(clip);
    EXPECT_EQ(info.ok, c.ok) << c.file << ": " << info.error;
    EXPECT_NEAR(info.seconds, c.seconds, 1e-6) << c.file;
    if (c.ok) {
      EXPECT_EQ(info.rate, c.rate) << c.file;
      EXPECT_EQ(info.channels, c.channels) << c.file;
    }
  }
  Log::SetQuiet(false);
  EXPECT_NEAR(Audio::ClipLength(*Tone(0.75, "synth/x")), 0.75, 1e-4);
  Log::SetQuiet(true);
  EXPECT_EQ(AudioClips::FromPcm(std::vector<int16_t>(3), 44100, 2, "odd"), nullptr) << "half a stereo frame";
  // Four samples are whole mono frames, so it is the rate of 100 that is refused.
  EXPECT_EQ(AudioClips::FromPcm(std::vector<int16_t>(4), 100, 1, "slow"), nullptr);
  Log::SetQuiet(false);
}

TEST_F(AudioTest, MixerBackendPlaysOnARealDevice) {
  // The hint has to come before the device is opened. SDL's dummy driver needs no sound hardware.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  std::string error;
  auto mixer = MixerAudioBackend::Open(error);
  if (!mixer) GTEST_SKIP() << "no audio device: " << error;
  // Taken before ownership moves to Audio, to reach what only the mixer has. It must not be used
  // once the previous back end is restored at the end.
  MixerAudioBackend* m = mixer.get();
  auto previous = Audio::SetBackend(std::move(mixer));
  EXPECT_TRUE(Audio::IsDeviceOpen());

  AudioSource* music = Source();
  music->SetClip(Tone(0.5, "synth/Loop"));
  music->SetLoop(true);
  music->Play();
  EXPECT_TRUE(music->isPlaying());
  music->PlayOneShot(Tone(0.05, "synth/Tick"));
  music->Stop();
  EXPECT_FALSE(music->isPlaying());

  // A long track streams from its file while the stream is free; a second one is decoded.
  const size_t decoded = m->DecodedBytes();
  AudioSource* second = Source("Battle");
  music->SetClip(LoadAudioClip("audio/Music"));
  music->Play();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(m->DecodedBytes(), decoded);
  second->SetClip(LoadAudioClip("audio/Battle"));
  second->Play();
  EXPECT_TRUE(second->isPlaying());
  EXPECT_GT(m->DecodedBytes(), decoded + 10 * 48000 * 4) << "ten seconds and more, decoded";
  music->Stop();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(second->isPlaying());

  Log::Capture capture;
  Log::SetQuiet(true);
  AudioClip broken;
  broken.path = "audio/Broken";
  broken.file = "/nonexistent/Broken.wav";
  // Goes straight to the back end with the voice of the source stopped above, so the refusal is
  // seen without the source's own state in the way.
  m->Play(music->voice(), std::make_shared<AudioClip>(broken), false);
  Log::SetQuiet(false);
  EXPECT_FALSE(m->IsPlaying(music->voice()));
  EXPECT_TRUE(capture.Contains("sound /nonexistent/Broken.wav: cannot open it"));

  Audio::SetBackend(std::move(previous));
  EXPECT_FALSE(Audio::IsDeviceOpen());
  EXPECT_FALSE(music->isPlaying()) << "a source's voice belongs to the back end it was made on";
}
