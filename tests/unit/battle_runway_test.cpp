// The runway show on the shipped content: both counters climbing piece by piece to the judged
// totals (the first battle's lift shown only at the very end), the winner stepping forward after
// both dolls are dressed, the loser's side leaving when her transition ends, a new show resetting
// the stage mid-way, and the audience's reactions.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/UIBattle.h"
#include "battle/UIResult.h"
#include "dressup/Pinnet.h"
#include "dressup/UIPreview.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/Canvas.h"
#include "home_fixture.h"
#include "ui/GameUI.h"
#include "ui/UITextNumber.h"

using namespace pinnet;

namespace {

using Pieces = std::vector<std::pair<int32_t, int32_t>>;  // item type, item number

template <class Table>
std::vector<ItemRef> Rows(const Pieces& pieces) {
  std::vector<ItemRef> rows;
  for (auto [type, id] : pieces) {
    ItemRef row = GameResources::Config<Table>()->GetItem(type, id);
    EXPECT_TRUE(row) << "no item " << type << "/" << id;
    if (row) rows.push_back(row);
  }
  return rows;
}

class RunwayTest : public home::HomeTest {
 protected:
  // The game manager on a saved game past the intro (and past the first battle unless `first`),
  // a battle with the player's look submitted, and the runway shown, not started.
  UIBattle* ShowRunway(bool first, const Pieces& outfits, const Pieces& makeups) {
    NewWorld(720, 1280);
    GameData d = Fresh();
    d.guide.intro = true;
    d.guide.battle = !first;
    Save(d);
    if (!MakeHome()) return nullptr;
    engine::Random::Seed(5);
    Battle::FindOpponent();
    Battle::Submit(Rows<OutfitConfig>(outfits), Rows<MakeupConfig>(makeups));
    battle = GameUI::Get<UIBattle>();
    battle->Show();
    test::RunFrames(1);
    return battle;
  }
  engine::GameObject* PanelOf(UITextNumber* text) const { return text->gameObject()->parent(); }
  bool Done() const { return battle->playerShowOffDone && battle->botShowOffDone; }

  UIBattle* battle = nullptr;
};

// Every value a counter shows, frame by frame, until both dolls are dressed.
struct Climb {
  std::vector<int32_t> player, bot;
};

Climb RunToDressed(UIBattle* b, float seconds = 20) {
  Climb c;
  for (int i = 0; i < static_cast<int>(seconds * 60) && !(b->playerShowOffDone && b->botShowOffDone); ++i) {
    test::RunFrames(1);
    c.player.push_back(b->textPlayerScore->number);
    c.bot.push_back(b->textBotScore->number);
  }
  return c;
}

// The running sums a side's counter must stand on: the make-up, then each outfit piece added.
std::vector<int32_t> Steps(const std::vector<ItemRef>& outfits, const std::vector<ItemRef>& makeups) {
  std::vector<int32_t> steps{Battle::ScoreCalculate(makeups)};
  for (const ItemRef& item : outfits) steps.push_back(steps.back() + item->Score());
  return steps;
}

// The counter never turns back, stands on every running sum in turn, and ends on `final`.
void ExpectClimb(const std::vector<int32_t>& shown, const std::vector<int32_t>& steps, int32_t final, const char* side) {
  SCOPED_TRACE(side);
  ASSERT_FALSE(shown.empty());
  for (size_t i = 1; i < shown.size(); ++i) ASSERT_GE(shown[i], shown[i - 1]) << "frame " << i;
  size_t at = 0;
  for (int32_t step : steps) {
    while (at < shown.size() && shown[at] != step) ++at;
    EXPECT_LT(at, shown.size()) << "the counter never showed the running sum " << step;
  }
  EXPECT_EQ(shown.back(), final);
}

TEST_F(RunwayTest, CountersClimbPieceByPieceToTheJudgedTotals) {
  struct Case {
    const char* name;
    bool first;
    Pieces outfits, makeups;
    bool lifted;
  };
  // The plainest look loses to any bot's; the best piece of every type beats any (a tie goes to
  // the player).
  const Pieces plain{{1, 1}, {2, 1}, {3, 1}, {6, 1}};
  const Pieces best{{1, 14}, {4, 12}, {5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}};
  const Pieces bestMakeUp{{1, 8}, {2, 8}, {3, 6}, {4, 6}, {5, 6}};
  for (const Case& c : {Case{"a later battle lost", false, plain, {{1, 2}, {2, 3}}, false},
                        Case{"a later battle won", false, best, bestMakeUp, false},
                        Case{"the first battle, lifted", true, plain, {}, true}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(ShowRunway(c.first, c.outfits, c.makeups), nullptr);
    EXPECT_EQ(battle->textPlayerScore->text(), "0");
    EXPECT_FALSE(battle->Judged()) << "nothing is judged before the show starts";
    battle->StartBattle();
    Climb climb = RunToDressed(battle);
    ASSERT_TRUE(Done());
    ASSERT_NE(battle->Judged(), nullptr);
    const Judgement judged = *battle->Judged();
    std::vector<int32_t> playerSteps = Steps(Battle::PlayerOutfits(), Battle::PlayerMakeups());
    int32_t raw = playerSteps.back();
    ExpectClimb(climb.player, playerSteps, judged.playerScore, "player");
    ExpectClimb(climb.bot, Steps(Battle::BotOutfits(), Battle::BotMakeups()), judged.botScore, "bot");
    if (c.lifted) {
      EXPECT_LT(raw, judged.botScore);
      EXPECT_GE(judged.playerScore - judged.botScore, 1);
      EXPECT_LE(judged.playerScore - judged.botScore, 4);
      // The lift shows only at the very end: the frame before, the counter stood on her pieces' sum.
      auto lift = std::find(climb.player.begin(), climb.player.end(), judged.playerScore);
      ASSERT_NE(lift, climb.player.begin());
      EXPECT_EQ(*(lift - 1), raw);
    } else {
      EXPECT_EQ(judged.playerScore, raw);
    }
    EXPECT_EQ(judged.PlayerWins(), c.lifted || c.outfits == best);
    // The dolls wear what was submitted.
    Pinnet* doll = battle->playerPinnet.get();
    for (const ItemRef& item : Battle::PlayerOutfits()) {
      EXPECT_TRUE(doll->Contains(static_cast<Outfits>(item->ItemType()), item)) << item->ItemType();
    }
    for (const ItemRef& item : Battle::PlayerMakeups()) {
      EXPECT_TRUE(doll->Contains(static_cast<MakeUps>(item->ItemType()), item)) << item->ItemType();
    }
  }
}

TEST_F(RunwayTest, TheWinnerStepsForwardOnlyOnceBothAreDressedAndTheLoserLeavesAfterHerTransition) {
  // Few pieces for the player: she is done long before the bot.
  ASSERT_NE(ShowRunway(false, {{4, 1}, {6, 1}}, {}), nullptr);
  battle->StartBattle();
  while (!battle->playerShowOffDone) test::RunFrames(1);
  ASSERT_FALSE(battle->botShowOffDone) << "the bot wears more pieces and is still dressing";
  test::RunFrames(10);
  EXPECT_TRUE(PanelOf(battle->textPlayerScore.get())->activeSelf());
  EXPECT_FALSE(battle->confettiParticle->activeSelf()) << "no winner before both are dressed";
  EXPECT_EQ(battle->botPinnet->sortingGroup->sortingOrder, battle->botPinnet->builtInOrder);

  while (!Done()) test::RunFrames(1);
  test::RunFrames(1);  // the show sees both flags
  ASSERT_FALSE(battle->Judged()->PlayerWins());
  EXPECT_EQ(battle->botPinnet->sortingGroup->sortingOrder, UIBattle::kWinnerOrder);
  EXPECT_FALSE(PanelOf(battle->textBotScore.get())->activeSelf()) << "the winner's panel goes at once";
  EXPECT_TRUE(battle->player->activeSelf()) << "the loser stays while the winner steps forward";
  EXPECT_TRUE(battle->confettiParticle->activeInHierarchy());
  float transition = battle->botPreview->transitionTime;
  test::RunFrames(static_cast<int>(transition * 60) + 2);
  EXPECT_FALSE(battle->player->activeSelf()) << "the loser's side goes when the transition has ended";
  const UIPreview::Preset* front = battle->botPreview->Find(UIBattle::kWinnerPreset);
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(battle->botPreview->root->transform().anchoredPosition, front->targetAnchor);
  EXPECT_TRUE(battle->IsShown());

  test::RunFrames(static_cast<int>(UIBattle::kWinnerTime * 60) + 2);
  EXPECT_TRUE(GameUI::Get<UIResult>()->IsShown()) << "the result takes over";
  EXPECT_TRUE(battle->IsShown()) << "the runway stays beneath the result";
  EXPECT_FALSE(battle->Running());
}

TEST_F(RunwayTest, ANewShowMidWayResetsTheStage) {
  ASSERT_NE(ShowRunway(false, {{1, 3}, {4, 2}, {6, 2}}, {{1, 1}}), nullptr);
  engine::Vector2 start = battle->playerPreview->root->transform().anchoredPosition;
  battle->StartBattle();
  test::RunFrames(90);  // make-up on, counting
  ASSERT_TRUE(battle->Running());
  EXPECT_FALSE(battle->playerPinnet->GetMakeUps().empty());

  battle->Show();
  EXPECT_FALSE(battle->Running());
  EXPECT_FALSE(battle->Judged());
  EXPECT_EQ(battle->textPlayerScore->text(), "0");
  EXPECT_EQ(battle->textBotScore->text(), "0");
  EXPECT_TRUE(battle->playerPinnet->GetMakeUps().empty());
  EXPECT_TRUE(battle->playerPinnet->GetOutfits().empty());
  EXPECT_TRUE(battle->bot->activeSelf());
  EXPECT_TRUE(PanelOf(battle->textBotScore.get())->activeSelf());
  EXPECT_EQ(battle->playerPreview->root->transform().anchoredPosition, start);
  test::RunFrames(120);  // nothing of the stopped show comes back
  EXPECT_EQ(battle->textPlayerScore->text(), "0");

  battle->StartBattle();
  RunToDressed(battle);
  EXPECT_TRUE(Done());
  EXPECT_EQ(battle->textPlayerScore->number, battle->Judged()->playerScore);
}

TEST_F(RunwayTest, EachReactionShowsOneFaceAtRandomEachTimeTheScreenShows) {
  ASSERT_NE(ShowRunway(false, {{4, 1}}, {}), nullptr);
  std::vector<UIEmojiCry*> reactions;
  battle->gameObject()->GetComponentsInChildren(reactions);
  ASSERT_GE(reactions.size(), 1u);
  std::set<std::string> seen;
  for (int show = 0; show < 12; ++show) {
    battle->Hide();
    battle->Show();
    for (UIEmojiCry* r : reactions) {
      ASSERT_GE(r->icons.size(), 2u);
      int on = 0;
      for (const auto& icon : r->icons)
        if (icon->activeSelf()) {
          ++on;
          seen.insert(icon->name());
        }
      EXPECT_EQ(on, 1);
    }
  }
  EXPECT_GE(seen.size(), 3u) << "the faces change from show to show";
}

}  // namespace
