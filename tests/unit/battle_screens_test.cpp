// The match and versus screens on the shipped content: the cards offered, the slot-machine show
// (flicker, roulette, swap buttons, play button), picking among pressable cards, the first
// battle's blocked input, the versus screen's diagonal and its hand-over to the runway; and the
// layout rules of a phone in the hand on both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/UIBattle.h"
#include "battle/UIButtonTheme.h"
#include "battle/UIMatch.h"
#include "battle/UIVersus.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "engine/World.h"
#include "home_fixture.h"
#include "story/UIGuide.h"
#include "ui/GameUI.h"
#include "ui/UIButton.h"

using namespace pinnet;

namespace {

class BattleScreensTest : public home::HomeTest {
 protected:
  // The game manager on a saved game past the intro (and past the first battle unless `first`),
  // and the match screen, not shown yet.
  UIMatch* MakeMatch(bool first = false) {
    GameData d = Fresh();
    d.guide.intro = true;
    d.guide.battle = !first;
    Save(d);
    if (!MakeHome()) return nullptr;
    match = GameUI::Get<UIMatch>();
    return match;
  }
  std::vector<int32_t> Themes() const {
    std::vector<int32_t> themes;
    for (UIButtonTheme* card : match->ShownCards()) themes.push_back(card->Theme);
    return themes;
  }
  // Runs frames until the play button is up, at most `seconds` of game time.
  bool RunShow(float seconds = 8) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (match->buttonPlay->gameObject()->activeSelf()) return true;
      test::RunFrames(1);
    }
    return match->buttonPlay->gameObject()->activeSelf();
  }
  static bool Blocked() {
    auto* es = engine::World::FindObjectOfType<engine::EventSystem>(true);
    return es && !es->enabled();
  }
  UIMatch* match = nullptr;
};

TEST_F(BattleScreensTest, TheCardsOfferedHoldTheDrawnThemeInAShuffledOrder) {
  ASSERT_NE(MakeMatch(), nullptr);
  struct Case {
    int32_t minimumTheme;
    size_t cards;
  };
  for (const Case& c : {Case{9, 9}, Case{12, 9}, Case{4, 4}, Case{2, 2}}) {
    match->minimumTheme = c.minimumTheme;
    std::set<std::vector<int32_t>> orders;
    for (int show = 0; show < 12; ++show) {
      match->Show(false);
      std::vector<int32_t> themes = Themes();
      ASSERT_EQ(themes.size(), c.cards) << "minimumTheme " << c.minimumTheme;
      EXPECT_NE(std::find(themes.begin(), themes.end(), Battle::Theme()), themes.end()) << "the drawn theme is offered";
      EXPECT_EQ(std::set<int32_t>(themes.begin(), themes.end()).size(), themes.size()) << "no theme twice";
      for (int32_t t : themes) {
        EXPECT_TRUE(t >= 1 && t <= 9) << t;
      }
      orders.insert(themes);
      match->Hide();
    }
    EXPECT_GT(orders.size(), 1u) << "the order is shuffled (minimumTheme " << c.minimumTheme << ")";
  }
  EXPECT_LE(match->buttonThemes.size(), 9u) << "cards are reused between shows";
}

TEST_F(BattleScreensTest, TheShowFlickersRunsTheHighlightAndSettlesOnTheDrawnTheme) {
  ASSERT_NE(MakeMatch(), nullptr);
  match->Show(false);
  EXPECT_TRUE(match->textBotName->text().empty());
  EXPECT_FALSE(match->buttonPlay->gameObject()->activeSelf());
  std::vector<const engine::Sprite*> avatars;
  std::vector<UIButtonTheme*> moves;
  int frames = 0;
  while (!match->buttonPlay->gameObject()->activeSelf() && frames < 60 * 10) {
    const engine::Sprite* avatar = match->botAvatar->sprite().get();
    if (match->textBotName->text().empty() && (avatars.empty() || avatars.back() != avatar)) avatars.push_back(avatar);
    UIButtonTheme* on = match->SelectedCard();
    if (on && !match->arrowSelect->activeSelf() && (moves.empty() || moves.back() != on)) moves.push_back(on);
    test::RunFrames(1);
    ++frames;
  }
  ASSERT_TRUE(match->buttonPlay->gameObject()->activeSelf());
  // Ten flickers of changing pictures, never the same twice in a row (the tracking above only
  // records changes, so ten entries mean ten different neighbours).
  EXPECT_EQ(avatars.size(), static_cast<size_t>(UIMatch::kFlickers));
  EXPECT_EQ(match->textBotName->text(), Battle::BotName());
  EXPECT_EQ(match->botAvatar->sprite(), UIMatch::Picture("UI", "Avatar_{0}", Battle::BotID()));
  // Thirty moves, never back on the same card at once, and the first not on card 0.
  std::vector<UIButtonTheme*> cards = match->ShownCards();
  ASSERT_EQ(moves.size(), static_cast<size_t>(UIMatch::kRouletteMoves));
  EXPECT_NE(moves.front(), cards.front());
  EXPECT_GE(frames, static_cast<int>((1.0f + 3.0f + 0.5f) * 60)) << "flicker, roulette and the last pause all ran";
  // Settled: highlight and arrow on the drawn card, which alone is pressable; swaps on the others.
  ASSERT_NE(match->SelectedCard(), nullptr);
  EXPECT_EQ(match->SelectedCard()->Theme, Battle::Theme());
  EXPECT_TRUE(match->arrowSelect->activeInHierarchy());
  for (UIButtonTheme* card : cards) {
    bool drawn = card->Theme == Battle::Theme();
    EXPECT_EQ(card->IsInteractable(), drawn) << card->Theme;
    EXPECT_EQ(card->ButtonChangeActive(), !drawn) << card->Theme;
    EXPECT_EQ(card->textName->gameObject()->activeSelf(), drawn) << card->Theme;
  }
  EXPECT_FALSE(match->ShowRunning());
}

TEST_F(BattleScreensTest, PressableCardsSwitchTheThemeAndTheHighlight) {
  ASSERT_NE(MakeMatch(), nullptr);
  match->Show(false);
  ASSERT_TRUE(RunShow());
  int32_t drawn = Battle::Theme();
  int32_t other = drawn == 7 ? 3 : 7;
  UIButtonTheme* card = nullptr;
  for (UIButtonTheme* c : match->ShownCards())
    if (c->Theme == other) card = c;
  ASSERT_NE(card, nullptr);
  // Not pressable yet: a tap on the card changes nothing.
  Tap(card->buttonTheme->gameObject());
  EXPECT_EQ(Battle::Theme(), drawn);
  // What a granted swap does (the video itself is the scenario's): the card opens and is picked.
  card->SetButtonChangeActive(false);
  card->Interactable(true);
  Tap(card->buttonTheme->gameObject());
  EXPECT_EQ(Battle::Theme(), other);
  EXPECT_EQ(match->SelectedCard(), card);
  for (UIButtonTheme* c : match->ShownCards())
    if (c->Theme == drawn) Tap(c->buttonTheme->gameObject());
  EXPECT_EQ(Battle::Theme(), drawn) << "the drawn card is pressed again without a video";
  EXPECT_EQ(match->SelectedCard()->Theme, drawn);
}

TEST_F(BattleScreensTest, TheFirstBattleBlocksInputDuringTheShowOnly) {
  struct Case {
    bool first;
  };
  for (const Case& c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.first ? "first battle" : "later battle");
    NewWorld(720, 1280);
    ASSERT_NE(MakeMatch(c.first), nullptr);
    match->Show(false);
    if (c.first) {
      EXPECT_EQ(Battle::Theme(), Battle::kFirstTheme);
    }
    test::RunFrames(30);
    EXPECT_EQ(Blocked(), c.first);
    ASSERT_TRUE(RunShow());
    EXPECT_FALSE(Blocked()) << "released with the play button";
    UIGuide* guide = GameUI::Get<UIGuide>();
    EXPECT_EQ(guide->IsShown(), c.first) << "the overlay marks the play button in the first battle only";
    if (!c.first) continue;
    engine::Vector3 corners[4];
    match->buttonPlay->transform().GetWorldCorners(corners);
    engine::Vector3 window = guide->cutout->transform().position();
    EXPECT_NEAR(window.x, (corners[0].x + corners[2].x) / 2, 1e-3f);
    EXPECT_NEAR(window.y, (corners[0].y + corners[2].y) / 2 + UIMatch::kGuideRaise, 1e-3f);
    test::RunFrames(40);
    ASSERT_TRUE(guide->Answering());
    Tap(guide->buttonHandle->gameObject());
    EXPECT_FALSE(guide->IsShown());
    EXPECT_FALSE(match->IsShown()) << "the marked spot is the play button";
  }
}

TEST_F(BattleScreensTest, HidingStopsTheShowAndTheRematchKeepsTheOpponent) {
  ASSERT_NE(MakeMatch(), nullptr);
  match->Show(false);
  test::RunFrames(120);
  match->Hide();
  test::RunFrames(60 * 6);
  EXPECT_FALSE(match->buttonPlay->gameObject()->activeSelf()) << "the play button comes only at the end of a whole show";
  EXPECT_FALSE(match->ShowRunning());

  match->Show(false);
  ASSERT_TRUE(RunShow());
  int32_t bot = Battle::BotID();
  std::string name = Battle::BotName();
  match->OnButtonPlayClick();
  EXPECT_FALSE(match->IsShown()) << "the play button leaves the screen";
  Battle::Replay();
  match->Show(true);
  std::set<const engine::Sprite*> flickered;
  for (int i = 0; i < 55; ++i) {
    flickered.insert(match->botAvatar->sprite().get());
    test::RunFrames(1);
  }
  EXPECT_GT(flickered.size(), 2u) << "the avatar still flickers in a rematch";
  ASSERT_TRUE(RunShow());
  EXPECT_EQ(Battle::BotID(), bot);
  EXPECT_EQ(Battle::BotName(), name);
  EXPECT_EQ(match->textBotName->text(), name);
}

TEST_F(BattleScreensTest, TheVersusScreenTiltsToTheDiagonalAndHandsOver) {
  struct Angle {
    float w, h, degrees;
  };
  for (const Angle& a : {Angle{720, 1280, 29.3578f}, Angle{1080, 2340, 24.7751f}, Angle{1, 1, 45}, Angle{0, 1, 0}}) {
    EXPECT_NEAR(UIVersus::DiagonalAngle(a.w, a.h), a.degrees, 1e-3f) << a.w << "x" << a.h;
  }

  ASSERT_NE(MakeMatch(), nullptr);
  Battle::FindOpponent();
  Battle::Submit({}, {});
  UIVersus* versus = GameUI::Get<UIVersus>();
  versus->Show();
  test::RunFrames(1);
  float theta = UIVersus::DiagonalAngle(720, 1280);
  ASSERT_EQ(versus->masks.size(), 2u);
  ASSERT_EQ(versus->backgrounds.size(), 2u);
  for (auto& m : versus->masks) {
    EXPECT_NEAR(m->transform().localEulerAngles.z, theta, 1e-3f);
  }
  for (auto& b : versus->backgrounds) {
    EXPECT_NEAR(b->transform().localEulerAngles.z, -theta, 1e-3f);
    EXPECT_NEAR(b->transform().worldRotationZ(), 0, 1e-3f) << "the pictures stay upright";
  }
  EXPECT_EQ(versus->textBotName->text(), Battle::BotName());
  EXPECT_EQ(versus->textPlayerName->text(), gm->gameData().profile.name);
  EXPECT_EQ(versus->avatarBot->sprite(), UIMatch::Picture("UI", "Avatar_{0}", Battle::BotID()));
  test::RunFrames(static_cast<int>(UIVersus::kFaceOffTime * 60) - 5);
  EXPECT_TRUE(versus->IsShown());
  EXPECT_FALSE(GameUI::Get<UIBattle>()->IsShown());
  test::RunFrames(10);
  EXPECT_TRUE(GameUI::Get<UIBattle>()->IsShown()) << "the runway is set up beneath the faces";
  EXPECT_FALSE(GameUI::Get<UIBattle>()->Running());
  test::RunFrames(static_cast<int>((UIVersus::kFadeOutTime + 0.2f) * 60) - 10);
  EXPECT_FALSE(versus->IsShown()) << "gone after the face-off and the fade";
  EXPECT_TRUE(GameUI::Get<UIBattle>()->Running()) << "the show starts as the faces leave";
}

// The match screen settled: every control large enough for a finger and clear of a tall screen's
// edges, every text large enough to read. (Not in the shared layout table, whose rule that no two
// controls overlap does not hold here: a swap button lies on its card by design.)
TEST_F(BattleScreensTest, ControlsAndTextsFollowThePhoneRules) {
  struct Screen {
    int w, h;
  };
  for (const Screen& s : {Screen{720, 1280}, Screen{1080, 1920}, Screen{1080, 2340}, Screen{1440, 3200}, Screen{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    NewWorld(s.w, s.h);
    ASSERT_NE(MakeMatch(), nullptr);
    match->Show(false);
    ASSERT_TRUE(RunShow());
    engine::UpdateLayout();
    float unit = canvas->GetComponent<engine::Canvas>()->scaleFactor();
    bool tall = static_cast<float>(s.h) / static_cast<float>(s.w) > 1280.0f / 720.0f + 0.01f;
    std::vector<engine::Button*> buttons;
    match->context->GetComponentsInChildren(buttons);
    ASSERT_GE(buttons.size(), 10u);
    for (engine::Button* b : buttons) {
      if (!b->gameObject()->activeInHierarchy()) continue;
      const std::string& name = b->gameObject()->parent()->name() + "/" + b->gameObject()->name();
      engine::Rect r = engine::RectTransformUtility::ScreenRect(b->transform());
      EXPECT_GE(r.width / unit, 96 - 0.5f) << name;
      EXPECT_GE(r.height / unit, 96 - 0.5f) << name;
      EXPECT_GE(r.x, 0) << name;
      EXPECT_LE(r.x + r.width, s.w + 0.5f) << name;
      float edge = tall ? 60 : 0;
      EXPECT_GE(r.y / unit, edge - 0.5f) << name << " too close to the bottom edge";
      EXPECT_GE((s.h - r.y - r.height) / unit, edge - 0.5f) << name << " too close to the top edge";
    }
    std::vector<engine::Text*> texts;
    match->context->GetComponentsInChildren(texts);
    for (engine::Text* t : texts) {
      if (!t->gameObject()->activeInHierarchy()) continue;
      EXPECT_GE(t->fittedFontSize(), 26 - 0.01f) << t->gameObject()->name() << " \"" << t->text() << "\"";
    }
  }
}

}  // namespace
