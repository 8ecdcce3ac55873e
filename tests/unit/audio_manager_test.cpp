/*
 * Drives an AudioManager through simulated frames and checks what reaches a recording audio back
 * end. The fixture builds the manager from JSON in a fresh world, and each test then alternates
 * requests to the manager with RunFrames, at 60 frames to the second. Counts of events show what
 * was started or stopped, while volumes read from the music source's current voice show how far a
 * fade has come.
 */
#include <gtest/gtest.h>

#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/present/Register.h"
#include "engine/audio/Audio.h"
#include "support/TestWorld.h"
#include "util/AudioManager.h"

using namespace pinnet;
using engine::AudioEvent;

namespace {
// A manager as the scene authors it, on the shipped sounds.
const char* kManager = R"({
  "name": "AudioManager",
  "components": [{"type": "AudioManager",
    "musicTracks": [{"clip": "audio/Music", "volume": 0.8}, {"clip": "audio/Battle", "volume": 0.6},
                    {"clip": "audio/Music", "volume": 0.1}],
    "soundTracks": [{"clip": "audio/Button", "volume": 0.9, "frequency": 0.06},
                    {"clip": "audio/Clap", "volume": 1, "frequency": 0.5},
                    {"clip": "audio/Win", "volume": 1, "frequency": 100}],
    "fadeInTime": 1.0, "fadeInCurve": "linear",
    "fadeOutTime": 0.5, "fadeOutCurve": "linear"}]
})";
}  // namespace

// The recorder is a member, so it is in place before SetUp makes the manager, and it is taken down
// only after TearDown has reset the world.
class AudioManagerTest : public test::WorldTest {
 protected:
  test::RecordAudio audio;
  AudioManager* manager = nullptr;

  void SetUp() override {
    WorldTest::SetUp();
    engine::RegisterEngineComponents();
    // The JSON names its component by this string, so the class has to be registered before
    // Instantiate runs.
    engine::ComponentRegistry::Register<AudioManager>("AudioManager");
    auto t = std::make_shared<engine::Template>();
    t->path = "Scene/AudioManager";
    t->root = engine::Json::parse(kManager);
    manager = engine::Instantiate(t)->GetComponent<AudioManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(AudioManager::Instance(), manager);
    // Drops whatever building the manager recorded, so that the tests count their own events
    // alone.
    audio->ClearEvents();
  }
  // Asked for anew at each check, so the tests do not rely on the voice staying the same when the
  // track changes.
  engine::VoiceId MusicVoice() { return manager->musicSource->voice(); }
};

TEST_F(AudioManagerTest, MusicStartsSilentFadesInAndIsNotRestartedBySecondRequest) {
  manager->PlayMusic("Music", true);
  manager->PlayMusic("Music", true);
  test::RunFrames(1);
  EXPECT_EQ(audio->Count(AudioEvent::Kind::Play, "audio/Music"), 1) << audio->Describe();
  EXPECT_TRUE(audio->LoopOf(MusicVoice()));
  EXPECT_LT(audio->VolumeOf(MusicVoice()), 0.1f);
  // Now 31 frames in: 31 / 60 x 0.8 is about 0.41. A frame is worth 0.013 here, so the tolerance
  // allows for about two.
  test::RunFrames(30);  // half of the fade-in
  EXPECT_NEAR(audio->VolumeOf(MusicVoice()), 0.4f, 0.03f);
  test::RunFrames(40);
  EXPECT_FLOAT_EQ(audio->VolumeOf(MusicVoice()), 0.8f);  // the first entry of a name wins
}

TEST_F(AudioManagerTest, AnotherTrackFadesTheFirstOutThenFadesItselfIn) {
  manager->PlayMusic("Music", true);
  test::RunFrames(70);
  manager->PlayMusic("Battle", false);
  test::RunFrames(15);  // half of the 0.5 s fade-out
  EXPECT_NEAR(audio->VolumeOf(MusicVoice()), 0.4f, 0.04f);
  EXPECT_EQ(audio->ClipOf(MusicVoice()), "audio/Music");
  // 32 frames in all, just past the 30 of the fade-out, so Battle has only begun to rise: two
  // frames give 2 / 60 x 0.6 = 0.02.
  test::RunFrames(17);
  EXPECT_EQ(audio->ClipOf(MusicVoice()), "audio/Battle");
  EXPECT_FALSE(audio->LoopOf(MusicVoice()));
  EXPECT_LT(audio->VolumeOf(MusicVoice()), 0.05f);
  test::RunFrames(65);
  EXPECT_FLOAT_EQ(audio->VolumeOf(MusicVoice()), 0.6f);
}

TEST_F(AudioManagerTest, FadesStandStillWhileGameTimeIsStopped) {
  manager->PlayMusic("Music", true);
  engine::Time::timeScale = 0;
  test::RunFrames(120);
  EXPECT_LT(audio->VolumeOf(MusicVoice()), 0.05f);
  engine::Time::timeScale = 1;
  test::RunFrames(70);
  EXPECT_FLOAT_EQ(audio->VolumeOf(MusicVoice()), 0.8f);
}

TEST_F(AudioManagerTest, EffectsKeepTheirRepeatIntervalInRealTime) {
  test::RunFrames(60);  // one second in: every effect's first play is allowed but Win's
  engine::Time::timeScale = 0;  // the interval is real time, not game time
  manager->PlaySound("Clap");
  test::RunFrames(15);
  manager->PlaySound("Clap");  // 0.25 s later: too soon
  test::RunFrames(15);
  manager->PlaySound("Clap");  // 0.5 s after the first: plays
  manager->PlaySound("Win");   // 100 s interval from a last play at 0: not yet
  // Neither a blank name nor an unknown one plays anything, which is why the total below stays at
  // the two claps.
  manager->PlaySound("  ");
  manager->PlaySound("NoSuchSound");
  EXPECT_EQ(audio->Count(AudioEvent::Kind::OneShot, "audio/Clap"), 2) << audio->Describe();
  EXPECT_EQ(audio->Count(AudioEvent::Kind::OneShot), 2);
  manager->PlaySound("Button");
  EXPECT_FLOAT_EQ(audio->Last(AudioEvent::Kind::OneShot)->volume, 0.9f);
}

TEST_F(AudioManagerTest, MutingSilencesWithoutStoppingAndStopMusicFadesOut) {
  manager->StopMusic();  // nothing plays: nothing happens
  EXPECT_EQ(audio->Count(AudioEvent::Kind::Stop), 0);
  // False means silent here, for music and effects alike, whereas false in SetMuteMusic below
  // makes the music heard.
  manager->Initialise(false, false);
  manager->PlayMusic("Music", true);
  test::RunFrames(70);
  EXPECT_TRUE(manager->musicSource->isPlaying());
  EXPECT_EQ(audio->AudibleVolume(MusicVoice()), 0.0f);
  test::RunFrames(60);
  manager->PlaySound("Button");  // passes the repeat check and plays silently
  EXPECT_EQ(audio->Last(AudioEvent::Kind::OneShot)->audible(), 0.0f);
  manager->SetMuteMusic(false);
  // At full volume at once, since the fade-in ran its course while muted.
  EXPECT_FLOAT_EQ(audio->AudibleVolume(MusicVoice()), 0.8f);
  manager->StopMusic();
  test::RunFrames(40);
  EXPECT_FALSE(manager->musicSource->isPlaying());
  EXPECT_EQ(audio->Count(AudioEvent::Kind::Stop), 1);
}
