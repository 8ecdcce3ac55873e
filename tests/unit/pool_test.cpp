/*
 * Checks how the object pool hands out, takes back and forgets instances built from a template.
 * The tests go through the static ObjectPool calls, then look at the Pool behind a template, with
 * its Active and Inactive lists, and at the holder object under which despawned instances are
 * parked. Tests that destroy something run a frame before they look at the result. The particle
 * test differs in that its instance goes back to the pool by itself, without a Despawn call in the
 * test.
 */
#include <gtest/gtest.h>

#include "engine/Template.h"
#include "support/TestWorld.h"
#include "engine/render/Particles.h"
#include "engine/present/Register.h"
#include "util/ObjectPool.h"
#include "util/ParticleSystemCallback.h"

using namespace engine;

namespace {
// Each call makes a new Template object, so tests that look up a pool by its template keep one
// result and pass it every time.
std::shared_ptr<const Template> Coin() {
  auto t = std::make_shared<Template>();
  t->path = "UI/Coin";
  t->root = Json::parse(R"({"name": "Coin", "children": [{"name": "icon"}]})");
  return t;
}
}  // namespace

class PoolTest : public test::WorldTest {};

TEST_F(PoolTest, SpawnDespawnSpawnReturnsTheSameObjectSwitchedOnAndOutOfTheHolder) {
  auto coin = Coin();
  GameObject* parent = GameObject::Create("screen");
  GameObject* a = ObjectPool::Spawn(coin, parent, "Coins");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name(), "Coin");
  EXPECT_EQ(a->parent(), parent);
  ObjectPool::Despawn(a);
  GameObject* holder = ObjectPool::GetHolder("Coins");
  EXPECT_EQ(a->parent(), holder);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(holder->parent(), nullptr);
  // This overload takes no parent, so the reused object has to leave the holder and end up as a
  // root.
  GameObject* b = ObjectPool::Spawn(coin, "Coins");
  EXPECT_EQ(a, b);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(PoolTest, TwoSpawnsMakeTwoInstancesNamedLikeTheTemplate) {
  auto coin = Coin();
  GameObject* a = ObjectPool::Spawn(coin);
  GameObject* b = ObjectPool::Spawn(coin);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->name(), "Coin");
  Pool* pool = ObjectPool::GetPool(coin);
  EXPECT_EQ(pool->Active().size(), 2u);
  EXPECT_EQ(pool->Group(), "Coin");  // no group: the template's name
  // Despawning everything parks both instances for reuse and destroys neither, hence 0 active and
  // 2 inactive.
  ObjectPool::DespawnAll();
  EXPECT_EQ(pool->Active().size(), 0u);
  EXPECT_EQ(pool->Inactive().size(), 2u);
}

TEST_F(PoolTest, ABlankGroupUsesTheTemplateNameForGroupAndHolder) {
  auto coin = Coin();
  GameObject* a = ObjectPool::Spawn(coin, "   ");
  ObjectPool::Despawn(a);
  EXPECT_EQ(ObjectPool::GetPool(coin)->Group(), "Coin");
  EXPECT_EQ(a->parent()->name(), "Coin");
  // The blank text did not become a holder's name, and a lookup by group has no template to take a
  // name from.
  EXPECT_EQ(ObjectPool::GetHolder(" "), nullptr);
}

TEST_F(PoolTest, DespawningAnObjectNoPoolMadeParksItForALaterSpawnOfThatName) {
  GameObject* loose = GameObject::Create("Coin");
  ObjectPool::Despawn(loose);
  EXPECT_FALSE(loose->activeSelf());
  ObjectPool::Despawn(nullptr);  // nothing happens
  // This template is made after the loose object was parked, so only the name "Coin" can link the
  // two.
  GameObject* spawned = ObjectPool::Spawn(Coin());
  EXPECT_EQ(spawned, loose);
}

TEST_F(PoolTest, SpawnPlacesAtAWorldPositionAndKeepsItUnderTheParent) {
  GameObject* parent = GameObject::Create("p");
  parent->transform().anchoredPosition = {100, 0};
  parent->transform().localScale = {2, 2, 1};
  GameObject* a = ObjectPool::Spawn(Coin(), {10, 20, 0}, {0, 0, 45}, parent);
  EXPECT_NEAR(a->transform().position().x, 10, 1e-4f);
  EXPECT_NEAR(a->transform().position().y, 20, 1e-4f);
  EXPECT_NEAR(a->transform().eulerAngles().z, 45, 1e-4f);
  // The parent sits at x 100 with scale 2, so world x 10 becomes (10 - 100) / 2 = -45 locally.
  EXPECT_NEAR(a->transform().localPosition().x, -45, 1e-4f);
  // An effect keeps its own size under the parent: it would come out at twice it here (and at a
  // hundredfold under a canvas).
  GameObject* fx = ObjectPool::SpawnEffect(Coin(), {10, 20, 0}, parent);
  EXPECT_EQ(fx->parent(), parent);
  EXPECT_NEAR(fx->transform().position().x, 10, 1e-4f);
  EXPECT_NEAR(fx->transform().position().y, 20, 1e-4f);
  EXPECT_NEAR(fx->transform().localScale.x, 1, 1e-6f);
  EXPECT_NEAR(fx->transform().lossyScale().x, 2, 1e-4f);
}

TEST_F(PoolTest, InstancesDestroyedFromOutsideAreForgottenNotKeptForever) {
  auto coin = Coin();
  Pool* pool = ObjectPool::GetPool(coin);
  // A screen that goes with its spawned pieces still in it, again and again.
  for (int round = 0; round < 50; ++round) {
    GameObject* screen = GameObject::Create("screen");
    ObjectPool::Spawn(coin, screen);
    ObjectPool::Spawn(coin, screen);
    engine::Destroy(screen);
    test::RunFrames(1);
  }
  ObjectPool::Spawn(coin);
  // The 50 rounds spawned 100 instances that went with their screens; only the one spawned after
  // the loop may still be counted.
  EXPECT_EQ(pool->Active().size(), 1u);
  // A parked instance destroyed from outside is neither kept nor handed out again.
  GameObject* parked = ObjectPool::Spawn(coin);
  ObjectPool::Despawn(parked);
  engine::Destroy(parked);
  test::RunFrames(1);
  GameObject* fresh = ObjectPool::Spawn(coin);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->activeSelf());
  // The two are the instance spawned after the loop and the fresh one; the destroyed one is in
  // neither list.
  EXPECT_EQ(pool->Active().size(), 2u);
  EXPECT_TRUE(pool->Inactive().empty());
}

TEST_F(PoolTest, DestroyingAGroupDestroysItsPoolsAndHolder) {
  auto coin = Coin();
  GameObject* a = ObjectPool::Spawn(coin, "Fly");
  // A Ref turns empty once its object is destroyed, so it can be tested afterwards where the raw
  // pointer could not.
  Ref<GameObject> ref(a);
  ObjectPool::Despawn(a);
  Ref<GameObject> holder(ObjectPool::GetHolder("Fly"));
  ObjectPool::DestroyPoolGroup("Fly");
  test::RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(holder);
  // A new pool is made on the next spawn.
  EXPECT_NE(ObjectPool::Spawn(coin, "Fly"), nullptr);
}

TEST_F(PoolTest, AParticleEffectWithTheCallbackReturnsToItsPoolWhenItStops) {
  engine::RegisterEngineComponents();
  // The template names its components by type, so both types must be registered before the spawn.
  engine::ComponentRegistry::Register<pinnet::ParticleSystemCallback>("ParticleSystemCallback");
  auto made = std::make_shared<Template>();
  std::shared_ptr<const Template> sparkle = made;
  made->path = "FX/Sparkle";
  made->root = Json::parse(R"({"name": "Sparkle", "components": [
      {"type": "ParticleSystem", "duration": 0.2, "startLifetime": [0.3, 0.3], "bursts": [{"time": 0, "count": 8}]},
      {"type": "ParticleSystemCallback"}]})");
  GameObject* fx = ObjectPool::Spawn(sparkle, "Effects");
  ASSERT_NE(fx, nullptr);
  ASSERT_NE(fx->GetComponent<engine::ParticleSystem>(), nullptr);
  // At 60 frames a second this is about 0.17 s, within the 0.2 s duration. The 50 frames in total
  // are about 0.83 s, more than 0.2 s and the 0.3 s particle life together.
  test::RunFrames(10);
  EXPECT_TRUE(fx->activeSelf());  // still sparkling
  test::RunFrames(40);            // duration plus the last particle's life
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_EQ(fx->parent(), ObjectPool::GetHolder("Effects"));
  // Spawned again, it plays again and comes back again.
  EXPECT_EQ(ObjectPool::Spawn(sparkle, "Effects"), fx);
  test::RunFrames(50);
  EXPECT_FALSE(fx->activeSelf());
}
