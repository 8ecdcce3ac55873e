// The phone-in-the-hand layout rules, for every screen and pop-up in the table, on the screens of
// real phones: every control fits on the screen, is large enough for a finger, keeps clear of the
// notch and the gesture bar, and overlaps no other control of its screen; every text is large
// enough to read and is not cut off (a wrapped one neither at its sides nor at its bottom); what
// only points (the tutorial hand) blocks no touch. A screen adds a row: how to show it, the node
// whose controls are checked, and its own rules.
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
#include "battle/UIResult.h"
#include "battle/UIVersus.h"
#include "core/UIPopupSettings.h"
#include "core/UIPopupRating.h"
#include "decoration/UIButtonDecoration.h"
#include "decoration/UIDecoration.h"
#include "dressup/Pinnet.h"
#include "dressup/UIDressUp.h"
#include "config/GameResources.h"
#include "config/ItemConfig.h"
#include "rewards/UIPopupDailyReward.h"
#include "rewards/UIPopupFreeCoin.h"
#include "rewards/UIPopupNES.h"
#include "rewards/UIPopupTask.h"
#include "home_fixture.h"
#include "sdk/AdNetwork.h"
#include "sdk/LocalAdNetwork.h"
#include "services/UIAdBreak.h"
#include "ui/UITextNumber.h"
#include "story/GuideHand.h"
#include "story/UIGuide.h"
#include "ui/UIButton.h"
#include "util/GameHelper.h"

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
  size_t buttons;  // at least this many controls (buttons and switches)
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
  // The part of the node its clipping parents (the viewports of scroll views) let show.
  static engine::Rect Shown(const engine::GameObject* g) {
    engine::Rect r = OnScreen(g);
    for (const engine::GameObject* p = g->parent(); p; p = p->parent())
      if (p->GetComponent<engine::RectMask2D>()) r = engine::Rect::Intersect(r, OnScreen(p));
    return r;
  }
  // The node stands whole on the screen.
  static void ExpectWhole(const engine::GameObject* g, const Phone& s) {
    ASSERT_NE(g, nullptr);
    engine::Rect r = OnScreen(g);
    EXPECT_GE(r.x, -0.5f) << g->name() << " off the left edge";
    EXPECT_LE(r.x + r.width, s.w + 0.5f) << g->name() << " off the right edge";
    EXPECT_GE(r.y, -0.5f) << g->name() << " off the bottom edge";
    EXPECT_LE(r.y + r.height, s.h + 0.5f) << g->name() << " off the top edge";
  }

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
    std::vector<engine::Toggle*> toggles;
    root->GetComponentsInChildren(toggles);
    std::vector<engine::Selectable*> controls(buttons.begin(), buttons.end());
    controls.insert(controls.end(), toggles.begin(), toggles.end());
    EXPECT_GE(controls.size(), least);
    std::vector<std::pair<std::string, engine::Rect>> placed;
    for (engine::Selectable* b : controls) {
      const std::string& name = b->gameObject()->name();
      engine::Rect whole = OnScreen(b->gameObject());
      EXPECT_GE(whole.width / unit, kFinger - 0.5f) << name;
      EXPECT_GE(whole.height / unit, kFinger - 0.5f) << name;
      // Where it stands, it is what its scroll views let show; scrolled out of them, nothing.
      engine::Rect r = Shown(b->gameObject());
      if (r.width <= 0.5f || r.height <= 0.5f) continue;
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
      engine::Rect box = t->transform().rect();
      if (t->wrap) {
        // Wrapped at its width: no line (a long word) is wider, and more lines than one stay
        // within its height.
        for (int i = 0; i < t->lineCount(); ++i) {
          EXPECT_LE(t->LineWidth(i), box.width + 1) << name << " \"" << t->text() << "\" is cut off";
        }
        if (t->lineCount() > 1) {
          EXPECT_LE(t->preferredHeight(), box.height + 1) << name << " \"" << t->text() << "\" runs out at the bottom";
        }
      } else {
        float needed = t->preferredWidth() * t->fittedFontSize() / t->fontSize;  // at the size it is drawn
        EXPECT_LE(needed, box.width + 1) << name << " \"" << t->text() << "\" is cut off";
      }
      engine::Rect r = Shown(t->gameObject());
      if (r.width <= 0.5f || r.height <= 0.5f) continue;  // scrolled out of its list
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
           for (const char* name : {"avatarPlayer", "avatarBot"}) ExpectWhole(root->FindDeep(name), s);
         }});
}

TEST_F(LayoutRules, TheSettingsPopUp) {
  Check({"UIPopupSettings",
         [this]() -> engine::GameObject* {
           UIHome* h = ShowHome(Played);
           if (!h) return nullptr;
           Tap(h->buttonSettings->gameObject());
           test::RunFrames(40);  // grown in
           engine::UpdateLayout();
           UIPopupSettings* settings = GameUI::Get<UIPopupSettings>();
           return settings->IsShown() ? settings->context.get() : nullptr;
         },
         5,
         [](engine::GameObject* root, const Phone& s) {
           // The panel stands whole on the screen, its corner stickers too.
           for (const char* name : {"panel", "badge", "buttonClose"}) ExpectWhole(root->FindDeep(name), s);
         }});
}

TEST_F(LayoutRules, TheHouseAd) {
  for (sdk::AdFormat format : {sdk::AdFormat::Rewarded, sdk::AdFormat::Interstitial}) {
    SCOPED_TRACE(sdk::AdFormatName(format));
    Check({"HouseAd",
           [this, format]() -> engine::GameObject* {
             if (!ShowHome(Played)) return nullptr;
             auto* ads = dynamic_cast<sdk::LocalAdNetwork*>(&sdk::Ads());
             if (!ads) return nullptr;
             ads->Initialise("key", "player");
             test::RunFrames(10);
             ads->Load(format);
             test::RunFrames(30);
             ads->Show(format, "layout");
             // An interstitial's close button comes once its countdown ends.
             test::RunFrames(format == sdk::AdFormat::Interstitial ? 60 * 4 : 10);
             engine::UpdateLayout();
             return ads->View();
           },
           1,
           [](engine::GameObject* root, const Phone& s) {
             // The card stands whole on the screen, and the close button is not on its picture.
             ExpectWhole(root->FindDeep("panel"), s);
             engine::Rect close = OnScreen(root->FindDeep("buttonClose"));
             for (const auto& card : root->FindDeep("cards")->children()) {
               if (!card->activeSelf()) continue;
               engine::Rect both = engine::Rect::Intersect(close, OnScreen(card->FindDeep("picture")));
               EXPECT_TRUE(both.width <= 0.5f || both.height <= 0.5f) << "the close button covers the picture";
             }
           }});
  }
}

// The dress-up screen in both modes, framed as each frames the doll: the tabs, Done and the
// side buttons stand clear of one another, and the side buttons (free coins, preview) and the
// counters keep off the doll's hair, whichever hair she wears.
TEST_F(LayoutRules, TheDressUpScreen) {
  for (Modes mode : {Modes::DressUp, Modes::MakeUp}) {
    Check({mode == Modes::MakeUp ? "UIDressUp make-up" : "UIDressUp clothes",
           [this, mode]() -> engine::GameObject* {
             if (!ShowHome(Played)) return nullptr;
             Battle::FindOpponent();
             UIDressUp* screen = GameUI::Get<UIDressUp>();
             screen->Show();
             screen->SetMode(mode);
             test::RunFrames(40);  // the framing has arrived
             engine::UpdateLayout();
             return screen->context.get();
           },
           9,
           [](engine::GameObject* root, const Phone&) {
             UIDressUp* screen = root->parent()->GetComponent<UIDressUp>();
             ASSERT_NE(screen, nullptr);
             auto table = GameResources::Config<OutfitConfig>();
             ASSERT_TRUE(table);
             std::vector<ItemRef> hairs = table->GetItems(Outfits::Hair);
             ASSERT_FALSE(hairs.empty());
             for (const ItemRef& hair : hairs) {
               screen->pinnet->Equip(Outfits::Hair, hair);
               engine::UpdateLayout();
               std::vector<engine::Image*> pieces;
               screen->pinnet->GetSlot(Outfits::Hair)->gameObject()->GetComponentsInChildren(pieces);
               for (const char* side : {"buttonFreeCoin", "buttonPreview", "buttonCoin", "starCounter", "buttonExit"}) {
                 engine::Rect control = OnScreen(root->FindDeep(side));
                 for (engine::Image* piece : pieces) {
                   if (!piece->isActiveAndEnabled() || !piece->sprite()) continue;
                   engine::Rect both = engine::Rect::Intersect(control, OnScreen(piece->gameObject()));
                   EXPECT_TRUE(both.width <= 0.5f || both.height <= 0.5f) << side << " covers Hair " << hair->ItemID();
                 }
               }
             }
           }});
  }
}

// The ad-break notice half way through its break: the card stands whole on the screen and its
// bar is half full; a second notice starts the break over, and only its own end runs.
TEST_F(LayoutRules, TheAdBreakNotice) {
  int firstEnded = 0, secondEnded = 0;
  Check({"UIAdBreak",
         [&]() -> engine::GameObject* {
           if (!ShowHome(Played)) return nullptr;
           firstEnded = secondEnded = 0;
           UIAdBreak* notice = GameUI::Get<UIAdBreak>();
           notice->Show(1.5f, [&] { ++firstEnded; });
           test::RunFrames(30);
           notice->Show(1.5f, [&] { ++secondEnded; });
           test::RunFrames(45);
           engine::UpdateLayout();
           return notice->IsShown() ? notice->context.get() : nullptr;
         },
         0,
         [&](engine::GameObject* root, const Phone& s) {
           ExpectWhole(root->FindDeep("card"), s);
           UIAdBreak* notice = GameUI::Get<UIAdBreak>();
           ASSERT_TRUE(notice->progress);
           EXPECT_NEAR(notice->progress->fillAmount, 0.5f, 0.02f);
           test::RunFrames(50);
           EXPECT_FALSE(notice->IsShown());
           EXPECT_FLOAT_EQ(notice->progress->fillAmount, 1.0f);
           EXPECT_EQ(firstEnded, 0);
           EXPECT_EQ(secondEnded, 1);
         }});
}

// The task pop-up with two cards and the hand on the first, and on a finished room its banner.
TEST_F(LayoutRules, TheTaskPopUp) {
  for (bool finished : {false, true}) {
    Check({finished ? "UIPopupTask finished" : "UIPopupTask",
           [this, finished]() -> engine::GameObject* {
             if (!ShowHome([finished](GameData& d) {
                   Played(d);
                   d.rooms.back().decorations = finished ? std::vector<int32_t>{1, 1, 1, 1, 1} : std::vector<int32_t>{0, 0, 0, 0, 0};
                 }))
               return nullptr;
             UIPopupTask* task = GameUI::Get<UIPopupTask>();
             task->Show();
             test::RunFrames(45);  // the pop and the hand's delay
             engine::UpdateLayout();
             return task->context.get();
           },
           finished ? 2u : 4u,
           [this, finished](engine::GameObject*, const Phone& s) {
             if (!finished) CheckPointsOnly(GameUI::Get<UIPopupTask>()->guideHand.get(), s);
           }});
  }
}

TEST_F(LayoutRules, TheNotEnoughStarsAndRatingPopUps) {
  Check({"UIPopupNES",
         [this]() -> engine::GameObject* {
           if (!ShowHome(Played)) return nullptr;
           GameUI::Get<UIPopupNES>()->Show();
           test::RunFrames(30);
           engine::UpdateLayout();
           return GameUI::Get<UIPopupNES>()->context.get();
         },
         2, nullptr});
  Check({"UIPopupRating",
         [this]() -> engine::GameObject* {
           if (!ShowHome(Played)) return nullptr;
           GameUI::Get<UIPopupRating>()->Show();
           test::RunFrames(30);
           engine::UpdateLayout();
           return GameUI::Get<UIPopupRating>()->context.get();
         },
         2, nullptr});
}

// The daily reward fresh, its hand on the first day; the free-coin pop-up ready and cooling down.
TEST_F(LayoutRules, TheDailyRewardAndFreeCoinPopUps) {
  Check({"UIPopupDailyReward",
         [this]() -> engine::GameObject* {
           if (!ShowHome(Played)) return nullptr;
           GameUI::Get<UIPopupDailyReward>()->Show();
           test::RunFrames(30);
           engine::UpdateLayout();
           return GameUI::Get<UIPopupDailyReward>()->context.get();
         },
         8,  // seven days and the close button
         [this](engine::GameObject*, const Phone& s) { CheckPointsOnly(GameUI::Get<UIPopupDailyReward>()->guideHand.get(), s); }});
  for (bool ready : {true, false}) {
    Check({ready ? "UIPopupFreeCoin ready" : "UIPopupFreeCoin cooling down",
           [this, ready]() -> engine::GameObject* {
             if (!ShowHome([ready](GameData& d) {
                   Played(d);
                   d.freeCoinTime = ready ? 0 : GameHelper::NowSeconds();
                 }))
               return nullptr;
             GameUI::Get<UIPopupFreeCoin>()->Show();
             test::RunFrames(30);
             engine::UpdateLayout();
             return GameUI::Get<UIPopupFreeCoin>()->context.get();
           },
           ready ? 2u : 1u, nullptr});
  }
}

// The decoration screen with the panel at the top (the bed, low in the room) and at the bottom
// (the curtains, high), a look pressed so the save button shows, and the tutorial hand on it.
TEST_F(LayoutRules, TheDecorationScreen) {
  for (int32_t type : {1, 4}) {
    Check({type == 1 ? "UIDecoration at the top" : "UIDecoration at the bottom",
           [this, type]() -> engine::GameObject* {
             if (!ShowHome(Played)) return nullptr;
             UIDecoration* screen = GameUI::Get<UIDecoration>();
             screen->Show(type);
             test::RunFrames(30);
             screen->ShownButtons().back()->button->onClick.Raise();
             test::RunFrames(5);
             engine::UpdateLayout();
             return screen->context.get();
           },
           3,
           [this, type](engine::GameObject*, const Phone& s) {
             UIDecoration* screen = GameUI::Get<UIDecoration>();
             EXPECT_EQ(screen->PanelAtTop(), type == 1);
             CheckPointsOnly(screen->guideHand.get(), s);
           }});
  }
}

// The result screen of a loss with the offer open and, after it, with the navigation: the doll
// stands on the screen from the top of her head, under the reaction's banner.
void CheckDollUnderReaction(UIResult* result, const Phone& s) {
  engine::GameObject* body = result->pinnet->gameObject()->FindDeep("body");
  ASSERT_NE(body, nullptr);
  engine::Rect doll = engine::RectTransformUtility::ScreenRect(body->transform());
  engine::Rect ribbon = engine::RectTransformUtility::ScreenRect(result->reactionLose->FindDeep("ribbon")->transform());
  EXPECT_GE(doll.x, 0);
  EXPECT_LE(doll.x + doll.width, s.w);
  EXPECT_LE(doll.y + doll.height, ribbon.y + ribbon.height / 2) << "the doll's head reaches into the banner";
  EXPECT_GE(doll.y, 0) << "her feet are off the screen";
}

TEST_F(LayoutRules, TheResultScreen) {
  for (bool answered : {false, true}) {
    Check({answered ? "UIResult navigation" : "UIResult offer",
           [this, answered]() -> engine::GameObject* {
             if (!ShowHome(Played)) return nullptr;
             Battle::FindOpponent();
             Battle::Submit({}, {});
             UIResult* result = GameUI::Get<UIResult>();
             result->Show(false, 1);
             if (answered) {
               result->ButtonNoThankClick();
               test::RunFrames(6 * 60);  // the pieces have landed
             }
             test::RunFrames(40);
             engine::UpdateLayout();
             return result->context.get();
           },
           2,
           [](engine::GameObject* root, const Phone& s) {
             UIResult* result = root->parent()->GetComponent<UIResult>();
             ASSERT_NE(result, nullptr);
             CheckDollUnderReaction(result, s);
           }});
  }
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
