// The phone-in-the-hand layout rules, for every screen and pop-up in the table, on the screens of
// real phones: every control fits on the screen, is large enough for a finger, keeps clear of the
// notch and the gesture bar, and overlaps no other control of its screen; every text is large
// enough to read and is not cut off; what only points (the tutorial hand) blocks no touch. A
// screen adds a row: how to show it, the node whose controls are checked, and its own rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Widgets.h"
#include "battle/Battle.h"
#include "battle/UIBattle.h"
#include "battle/UIMatch.h"
#include "battle/UIVersus.h"
#include "home_fixture.h"
#include "ui/UITextNumber.h"
#include "story/GuideHand.h"
#include "story/UIGuide.h"
#include "ui/UIButton.h"

using namespace pinnet;

namespace {

constexpr float kFinger = 96;     // smallest tap area, canvas units
constexpr float kEdge = 60;       // clear of the top and bottom edges
constexpr float kSmallText = 26;  // smallest text

struct Phone {
  int w, h;
};

// A screen or pop-up under test: shows it and answers the node whose controls are checked.
struct ScreenRow {
  const char* name;
  std::function<engine::GameObject*()> show;
  size_t buttons;  // at least this many controls
  // Rules of its own, checked after the common ones.
  std::function<void(engine::GameObject* root, const Phone&)> own;
};

class LayoutRules : public home::HomeTest {
 protected:
  // The home screen on a saved game shaped by `edit`, after its first frames.
  UIHome* ShowHome(const std::function<void(GameData&)>& edit) {
    GameData d = Fresh();
    edit(d);
    Save(d);
    if (!MakeHome()) return nullptr;
    home->Show();
    test::RunFrames(40);  // past the overlay's zoom
    engine::UpdateLayout();
    return home;
  }
  static void Played(GameData& d) {
    d.guide.intro = true;
    d.guide.battle = true;
    d.guide.tasks = true;
    d.rooms.back().decorations = {1, 1, 1, 1, 1};  // the badge shows too
    d.currencies = {99999, 9999, 0, 0};             // the widest counters
  }
  static engine::Rect OnScreen(const engine::GameObject* g) { return engine::RectTransformUtility::ScreenRect(g->transform()); }

  void Check(const ScreenRow& row) {
    const Phone phones[] = {{720, 1280}, {1080, 1920}, {1080, 2340}, {1080, 2400}, {1440, 3200}, {1536, 2048}};
    for (const Phone& p : phones) {
      SCOPED_TRACE(std::string(row.name) + " on " + std::to_string(p.w) + "x" + std::to_string(p.h));
      NewWorld(p.w, p.h);
      engine::GameObject* root = row.show();
      ASSERT_NE(root, nullptr);
      ASSERT_TRUE(root->activeInHierarchy());
      float unit = canvas->GetComponent<engine::Canvas>()->scaleFactor();  // pixels per canvas unit
      ASSERT_GT(unit, 0);
      CheckControls(root, p, unit, row.buttons);
      CheckTexts(root, p);
      if (row.own) row.own(root, p);
    }
  }

  void CheckControls(engine::GameObject* root, const Phone& s, float unit, size_t least) {
    std::vector<engine::Button*> buttons;
    root->GetComponentsInChildren(buttons);
    EXPECT_GE(buttons.size(), least);
    std::vector<std::pair<std::string, engine::Rect>> placed;
    for (engine::Button* b : buttons) {
      const std::string& name = b->gameObject()->name();
      engine::Rect r = OnScreen(b->gameObject());
      EXPECT_GE(r.width / unit, kFinger - 0.5f) << name;
      EXPECT_GE(r.height / unit, kFinger - 0.5f) << name;
      EXPECT_GE(r.x, 0) << name << " off the left edge";
      EXPECT_LE(r.x + r.width, s.w + 0.5f) << name << " off the right edge";
      EXPECT_GE(r.y / unit, kEdge - 0.5f) << name << " too close to the bottom edge";
      EXPECT_GE((s.h - r.y - r.height) / unit, kEdge - 0.5f) << name << " too close to the top edge";
      for (auto& [other, o] : placed) {
        engine::Rect both = engine::Rect::Intersect(r, o);
        EXPECT_TRUE(both.width <= 0.5f || both.height <= 0.5f) << name << " overlaps " << other;
      }
      placed.emplace_back(name, r);
    }
  }

  void CheckTexts(engine::GameObject* root, const Phone& s) {
    std::vector<engine::Text*> texts;
    root->GetComponentsInChildren(texts);
    for (engine::Text* t : texts) {
      const std::string& name = t->gameObject()->name();
      EXPECT_GE(t->fittedFontSize(), kSmallText - 0.01f) << name << " \"" << t->text() << "\"";
      float needed = t->preferredWidth() * t->fittedFontSize() / t->fontSize;  // at the size it is drawn
      EXPECT_LE(needed, t->transform().rect().width + 1) << name << " \"" << t->text() << "\" is cut off";
      engine::Rect r = OnScreen(t->gameObject());
      EXPECT_GE(r.x, -0.5f) << name;
      EXPECT_LE(r.x + r.width, s.w + 0.5f) << name;
    }
  }

  // A hand shows on the screen and takes no touch: none of its pictures is a raycast target.
  // (Its ripple may grow past the edge as it fades.)
  void CheckPointsOnly(const GuideHand* hand, const Phone& s) {
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->gameObject()->activeInHierarchy());
    std::vector<engine::Graphic*> pictures;
    hand->gameObject()->GetComponentsInChildren(pictures);
    EXPECT_FALSE(pictures.empty());
    for (engine::Graphic* g : pictures) {
      EXPECT_FALSE(g->raycastTarget) << g->gameObject()->name() << " of the hand would take touches";
      if (!g->gameObject()->activeInHierarchy() || g->gameObject()->parent() == hand->touchFX.get()) continue;
      engine::Rect r = OnScreen(g->gameObject());
      EXPECT_GE(r.x, -0.5f) << g->gameObject()->name() << " off the left edge";
      EXPECT_LE(r.x + r.width, s.w + 0.5f) << g->gameObject()->name() << " off the right edge";
      EXPECT_GE(r.y, -0.5f) << g->gameObject()->name() << " off the bottom edge";
      EXPECT_LE(r.y + r.height, s.h + 0.5f) << g->gameObject()->name() << " off the top edge";
    }
  }
};

TEST_F(LayoutRules, TheHomeScreen) {
  Check({"UIHome",
         [this]() -> engine::GameObject* {
           UIHome* h = ShowHome(Played);
           return h ? h->mainLayout.get() : nullptr;
         },
         9,
         [](engine::GameObject* root, const Phone& s) {
           // The doll stands on the screen, between the side buttons' columns.
           engine::GameObject* body = root->parent()->FindDeep("body");
           ASSERT_NE(body, nullptr);
           engine::Rect doll = OnScreen(body);
           EXPECT_GE(doll.y, 0);
           EXPECT_LE(doll.y + doll.height, s.h);
           for (const char* side : {"buttonDailyReward", "buttonShop"}) {
             engine::Rect both = engine::Rect::Intersect(OnScreen(root->FindDeep(side)), doll);
             EXPECT_TRUE(both.width <= 0 || both.height <= 0) << side << " covers the doll";
           }
         }});
}

TEST_F(LayoutRules, TheIntroOverlayOnTheHomeBattleButton) {
  Check({"UIGuide",
         [this]() -> engine::GameObject* {
           if (!ShowHome([](GameData&) {})) return nullptr;
           UIGuide* guide = GameUI::Get<UIGuide>();
           return guide->Answering() ? guide->context.get() : nullptr;
         },
         1,
         [this](engine::GameObject*, const Phone& s) {
           UIGuide* guide = GameUI::Get<UIGuide>();
           // The tap target stands over the battle button and leads the finger there.
           engine::Rect target = OnScreen(guide->buttonHandle->gameObject());
           engine::Vector2 battle = CenterOf(home->buttonBattle->gameObject());
           EXPECT_TRUE(target.Contains(battle));
           CheckPointsOnly(guide->hand.get(), s);
         }});
}

TEST_F(LayoutRules, TheTaskHintOnHome) {
  Check({"GuideHand",
         [this]() -> engine::GameObject* {
           UIHome* h = ShowHome([](GameData& d) {
             Played(d);
             d.guide.tasks = false;
           });
           return h && h->guideHand ? h->guideHand->gameObject() : nullptr;
         },
         0, [this](engine::GameObject*, const Phone& s) { CheckPointsOnly(home->guideHand.get(), s); }});
}

TEST_F(LayoutRules, TheFirstBattlesOverlayOnThePlayButton) {
  Check({"UIGuide",
         [this]() -> engine::GameObject* {
           if (!ShowHome([](GameData& d) { d.guide.intro = true; })) return nullptr;
           UIMatch* match = GameUI::Get<UIMatch>();
           match->Show(false);
           for (int i = 0; i < 60 * 8 && !GameUI::Get<UIGuide>()->Answering(); ++i) test::RunFrames(1);
           engine::UpdateLayout();
           UIGuide* guide = GameUI::Get<UIGuide>();
           return guide->Answering() ? guide->context.get() : nullptr;
         },
         1,
         [this](engine::GameObject*, const Phone& s) {
           UIGuide* guide = GameUI::Get<UIGuide>();
           engine::Rect target = OnScreen(guide->buttonHandle->gameObject());
           EXPECT_TRUE(target.Contains(CenterOf(GameUI::Get<UIMatch>()->buttonPlay->gameObject())));
           CheckPointsOnly(guide->hand.get(), s);
         }});
}

TEST_F(LayoutRules, TheVersusScreen) {
  Check({"UIVersus",
         [this]() -> engine::GameObject* {
           if (!ShowHome(Played)) return nullptr;
           Battle::FindOpponent();
           UIVersus* versus = GameUI::Get<UIVersus>();
           versus->Show();
           test::RunFrames(90);  // both halves in
           engine::UpdateLayout();
           return versus->context.get();
         },
         0,
         [](engine::GameObject* root, const Phone& s) {
           // Both avatars stand whole on the screen.
           for (const char* name : {"avatarPlayer", "avatarBot"}) {
             engine::Rect r = OnScreen(root->FindDeep(name));
             EXPECT_GE(r.x, 0) << name;
             EXPECT_GE(r.y, 0) << name;
             EXPECT_LE(r.x + r.width, s.w + 0.5f) << name;
             EXPECT_LE(r.y + r.height, s.h + 0.5f) << name;
           }
         }});
}

TEST_F(LayoutRules, TheRunway) {
  Check({"UIBattle",
         [this]() -> engine::GameObject* {
           if (!ShowHome(Played)) return nullptr;
           Battle::FindOpponent();
           UIBattle* battle = GameUI::Get<UIBattle>();
           battle->Show();
           // The widest totals a battle reaches.
           battle->textPlayerScore->UpdateDirectNumber(99999);
           battle->textBotScore->UpdateDirectNumber(99999);
           test::RunFrames(2);
           engine::UpdateLayout();
           return battle->context.get();
         },
         0,
         [](engine::GameObject* root, const Phone& s) {
           // Plates, avatars, score panels and both dolls stand whole on the screen; the panels
           // stay below the plates.
           for (const char* name : {"stage/player/namePlate", "stage/bot/namePlate", "avatarPlayer", "avatarBot",
                                    "stage/player/scorePanel", "stage/bot/scorePanel", "playerPinnet", "botPinnet"}) {
             engine::GameObject* g = std::string_view(name).find('/') == std::string_view::npos ? root->FindDeep(name)
                                                                                              : root->Find(name);
             ASSERT_NE(g, nullptr) << name;
             engine::Rect r = OnScreen(g);
             EXPECT_GE(r.x, -0.5f) << name;
             EXPECT_GE(r.y, -0.5f) << name;
             EXPECT_LE(r.x + r.width, s.w + 0.5f) << name;
             EXPECT_LE(r.y + r.height, s.h + 0.5f) << name;
           }
           for (const char* side : {"player", "bot"}) {
             engine::Rect plate = OnScreen(root->Find(std::string("stage/") + side + "/namePlate"));
             engine::Rect panel = OnScreen(root->Find(std::string("stage/") + side + "/scorePanel"));
             EXPECT_LT(panel.y + panel.height, plate.y) << side << ": the score panel runs into the name plate";
           }
         }});
}

}  // namespace
