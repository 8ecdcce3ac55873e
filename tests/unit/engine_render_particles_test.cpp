// The particle system: bursts and rate, lifetime, gravity, stopping and its notification.
#include "support/PresentationWorld.h"

#include "engine/Template.h"
#include "engine/render/Particles.h"

using namespace engine;

namespace {

// Each test builds its own systems through Make and advances time by running frames. The expected
// numbers take sixty frames as one second.
class ParticlesTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    canvas = MakeCanvas();
  }
  // Splices props into the component's JSON object right after a comma, so props must hold at
  // least one key and carry no comma at either end, or the text is not valid JSON. Each call adds
  // another object under the same canvas, so a test can have several systems at once.
  ParticleSystem* Make(const std::string& props) {
    Template t;
    t.path = "test/particles";
    t.root = Json::parse(R"({"name":"fx","components":[{"type":"ParticleSystem",)" + props + "}]}");
    GameObject* g = Instantiate(t, canvas);
    return g->GetComponent<ParticleSystem>();
  }
  GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(ParticlesTest, BurstLivesItsLifetimeThenStopsAndSaysSoOnce) {
  ParticleSystem* ps = Make(R"("duration":0.1,"bursts":[[0,30]],"startLifetime":0.5,"startSpeed":100)");
  int stopped = 0;
  ps->onStopped.Add([&] { ++stopped; });
  test::RunFrames(1);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 30);
  EXPECT_FLOAT_EQ(ps->StartLifetime(), 0.5f);
  test::RunFrames(28);  // 29 frames: under half a second
  EXPECT_EQ(ps->particleCount(), 30);
  EXPECT_EQ(stopped, 0);
  // 32 frames in all, about 0.53 s, just past the 0.5 s lifetime.
  test::RunFrames(3);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(stopped, 1);
  test::RunFrames(30);
  EXPECT_EQ(stopped, 1);
  ps->Restart();
  test::RunFrames(40);
  EXPECT_EQ(stopped, 2) << "a restart plays and reports again";
}

TEST_F(ParticlesTest, RateEmitsOverTheDurationUpToTheCap) {
  ParticleSystem* ps = Make(R"("duration":1,"rateOverTime":60,"startLifetime":5,"maxParticles":500)");
  test::RunFrames(30);
  // 60 per second for 30 frames, half a second, gives 30; the margin of one allows for rounding at
  // a frame boundary.
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  // Now at 1.5 s, half a second past the duration. The 5 s lifetime means no particle has died
  // yet, so the count equals everything emitted.
  test::RunFrames(60);
  EXPECT_NEAR(ps->particleCount(), 60, 1) << "emission ends with the duration";
  ParticleSystem* capped = Make(R"("duration":1,"bursts":[[0,50]],"startLifetime":5,"maxParticles":20)");
  test::RunFrames(1);
  EXPECT_EQ(capped->particleCount(), 20);
}

TEST_F(ParticlesTest, LoopingKeepsGoingUntilStopped) {
  ParticleSystem* ps = Make(R"("duration":0.5,"loop":true,"bursts":[[0,5]],"startLifetime":0.2)");
  int stopped = 0;
  ps->onStopped.Add([&] { ++stopped; });
  // Three seconds, or six cycles. Particles live 0.2 s of each 0.5 s cycle, so the system must
  // count as playing even while it has none alive.
  test::RunFrames(180);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(stopped, 0);
  ps->Stop();
  EXPECT_TRUE(ps->isPlaying()) << "living particles finish first";
  test::RunFrames(20);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(stopped, 1);
  ps->Play();
  test::RunFrames(2);
  // Only two frames after Play the burst is still young, so only the clear can end it here. No
  // frame runs before the checks, so the notification has to come from within this call.
  ps->Stop(true);
  EXPECT_FALSE(ps->isPlaying()) << "stopping with clear ends at once";
  EXPECT_EQ(stopped, 2);
}

TEST_F(ParticlesTest, GravityPullsAndStopActionSwitchesOff) {
  ParticleSystem* ps = Make(R"("duration":0.1,"bursts":[[0,1]],"startLifetime":1.2,"startSpeed":0,"gravity":[0,-100],"stopAction":"disable")");
  test::RunFrames(60);
  // Falling for one second under 100 units/s^2: about 50 units (51 with 60 steps).
  ASSERT_EQ(ps->particleCount(), 1);
  // Velocity is updated before position: 100 / 60² × (1 + 2 + … + 60 = 1830) is about 50.8. The
  // margin also admits the exact 50.
  EXPECT_NEAR(ps->particlePosition(0).y, -50, 1.5);
  EXPECT_NEAR(ps->particlePosition(0).x, 0, 1e-4);
  // Brings the run to 80 frames, about 1.33 s, past the 1.2 s lifetime.
  test::RunFrames(20);
  EXPECT_FALSE(ps->gameObject()->activeSelf()) << "switched off when it stopped";
}

TEST_F(ParticlesTest, SameSeedSameEffect) {
  // With playOnAwake off, the seeds are set before anything is emitted. The speed range and full
  // spread give the seed something to decide.
  std::string props = R"("playOnAwake":false,"duration":0.1,"bursts":[[0,10]],"startLifetime":2,"startSpeed":[50,300],"spread":360)";
  ParticleSystem* a = Make(props);
  ParticleSystem* b = Make(props);
  a->SetSeed(42);
  b->SetSeed(42);
  a->Play();
  b->Play();
  EnableDrawing();
  test::RunFrames(30);
  a->transform().anchoredPosition = {-200, 0};
  b->transform().anchoredPosition = {200, 0};
  DrawNow();
  // The same picture on both sides.
  int same = 0, drawn = 0;
  for (float y = -300; y <= 300; y += 3)
    for (float x = -150; x <= 150; x += 3) {
      // The sampled windows cover x from 10 to 310 and from 410 to 710, so they never overlap.
      Rgb pa = PixelAt({360 - 200 + x, 640 + y}), pb = PixelAt({360 + 200 + x, 640 + y});
      // Counts pixels darker than near white, so that two blank windows cannot pass as equal.
      if (pa.sum() < 3 * 250) ++drawn;
      if (pa.r == pb.r && pa.g == pb.g && pa.b == pb.b) ++same;
    }
  EXPECT_GT(drawn, 20);
  int total = 0;
  for (float y = -300; y <= 300; y += 3)
    for (float x = -150; x <= 150; x += 3) ++total;
  EXPECT_EQ(same, total);
}

TEST_F(ParticlesTest, DragSlowsEveryParticleButStopsNone) {
  // Effects are authored with drags of 1 to 3 for a burst that spreads and settles.
  for (float drag : {0.3f, 1.0f, 1.6f, 3.0f}) {
    // With no spread and a direction along x, the x position is the distance travelled.
    ParticleSystem* ps = Make(R"("duration":0.1,"bursts":[[0,1]],"startLifetime":3,"startSpeed":300,"direction":[1,0],"spread":0,"drag":)" +
                              std::to_string(drag));
    test::RunFrames(30);
    ASSERT_EQ(ps->particleCount(), 1) << "drag " << drag;
    float half = ps->particlePosition(0).x;
    test::RunFrames(30);
    float one = ps->particlePosition(0).x;
    // Travelled distance 300/d (1 - e^(-d t)): still moving after a second, and slower.
    EXPECT_GT(half, 0) << "drag " << drag;
    EXPECT_GT(one - half, 0) << "drag " << drag << " stopped the particle";
    EXPECT_LT(one - half, half) << "drag " << drag << " did not slow it";
    // For drag 1 this expects about 190 units, of which about 118 fall in the first half second.
    // The margin is 5% of 300/d, the distance the particle would approach in unlimited time.
    EXPECT_NEAR(one, 300 / drag * (1 - std::exp(-drag)), 300 / drag * 0.05) << "drag " << drag;
  }
}
