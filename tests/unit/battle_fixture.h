#pragma once
// Battles on the shipped content: a clean world with the game manager on a fresh saved game, a
// fixed seed, and every analytics event recorded.
#include <memory>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "config/GameResources.h"
#include "core/GameManager.h"
#include "engine/Random.h"
#include "services/Analytics.h"
#include "support/TestWorld.h"

namespace battle {

struct SentEvent {
  std::string name;
  engine::OrderedJson params;
};

class BattleTest : public test::WorldTest {
 protected:
  void SetUp() override {
    test::WorldTest::SetUp();
    pinnet::GameResources::ResetForTests();
    pinnet::GameResources::Initialise();
    engine::Random::Seed(11);
    token_ = pinnet::Analytics::onEvent.Add(
        [this](const std::string&, const std::string& name, const engine::OrderedJson& p) { events.push_back({name, p}); });
    gm = engine::GameObject::Create("GameManager")->AddComponent<pinnet::GameManager>();
  }
  void TearDown() override {
    pinnet::Analytics::onEvent.Remove(token_);
    test::WorldTest::TearDown();
    pinnet::GameResources::ResetForTests();
    engine::Random::SeedFromClock();
  }

  pinnet::GameData& data() { return gm->gameData(); }
  // Events of that name whose parameters hold `key` (the end of a battle is a "level_start"
  // with a "status").
  std::vector<engine::OrderedJson> Sent(const std::string& name, const std::string& key = "") const {
    std::vector<engine::OrderedJson> out;
    for (const auto& e : events)
      if (e.name == name && (key.empty() || e.params.contains(key))) out.push_back(e.params);
    return out;
  }
  static pinnet::ItemRef Item(int32_t type, int32_t score, int32_t id = 1) {
    return std::make_shared<pinnet::ItemBase>(id, type, id, pinnet::PaymentTypes::Free, 0, score);
  }
  // A battle up to the result, the player wearing `outfits`; the judged totals.
  pinnet::Judgement PlayTo(std::vector<pinnet::ItemRef> outfits) {
    pinnet::Battle::FindOpponent();
    pinnet::Battle::Submit(std::move(outfits), {});
    return pinnet::Battle::Judge();
  }
  // The first battle played through, so that later ones are ordinary.
  void PlayFirstBattle() {
    pinnet::Judgement j = PlayTo({Item(2, 1)});
    pinnet::Battle::GetRewards(j.PlayerWins());
    pinnet::Battle::ApplyRewards(j.playerScore);
  }

  pinnet::GameManager* gm = nullptr;
  std::vector<SentEvent> events;

 private:
  engine::EventToken token_;
};

}  // namespace battle
