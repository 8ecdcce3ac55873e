// The home screen's layout on the screens of real phones: every control fits on the screen, is
// large enough for a finger, keeps clear of the notch and the gesture bar, and overlaps no other;
// every text is large enough to read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Widgets.h"
#include "home_fixture.h"
#include "ui/UIButton.h"

using namespace pinnet;

namespace {

class HomeLayoutTest : public home::HomeTest {};

struct Screen {
  int w, h;
};

TEST_F(HomeLayoutTest, ControlsAndTextsFitEveryScreen) {
  const Screen screens[] = {{720, 1280}, {1080, 1920}, {1080, 2340}, {1080, 2400}, {1440, 3200}, {1536, 2048}};
  for (const Screen& s : screens) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    NewWorld(s.w, s.h);
    GameData d = Fresh();
    d.guide.intro = true;
    d.guide.battle = true;
    d.guide.tasks = true;
    d.rooms.back().decorations = {1, 1, 1, 1, 1};  // the badge shows too
    d.currencies = {99999, 9999, 0, 0};             // the widest counters
    Save(d);
    ASSERT_NE(MakeHome(), nullptr);
    home->Show();
    test::RunFrames(2);
    engine::UpdateLayout();
    float unit = canvas->GetComponent<engine::Canvas>()->scaleFactor();  // pixels per canvas unit
    ASSERT_GT(unit, 0);

    std::vector<engine::Button*> buttons;
    home->mainLayout->GetComponentsInChildren(buttons);
    ASSERT_GE(buttons.size(), 9u);
    std::vector<std::pair<std::string, engine::Rect>> placed;
    for (engine::Button* b : buttons) {
      const std::string& name = b->gameObject()->name();
      engine::Rect r = engine::RectTransformUtility::ScreenRect(b->transform());
      EXPECT_GE(r.width / unit, 96 - 0.5f) << name;
      EXPECT_GE(r.height / unit, 96 - 0.5f) << name;
      EXPECT_GE(r.x, 0) << name << " off the left edge";
      EXPECT_LE(r.x + r.width, s.w + 0.5f) << name << " off the right edge";
      EXPECT_GE(r.y / unit, 60 - 0.5f) << name << " too close to the bottom edge";
      EXPECT_GE((s.h - r.y - r.height) / unit, 60 - 0.5f) << name << " too close to the top edge";
      for (auto& [other, o] : placed) {
        engine::Rect both = engine::Rect::Intersect(r, o);
        EXPECT_TRUE(both.width <= 0.5f || both.height <= 0.5f) << name << " overlaps " << other;
      }
      placed.emplace_back(name, r);
    }

    std::vector<engine::Text*> texts;
    home->mainLayout->GetComponentsInChildren(texts);
    for (engine::Text* t : texts) {
      const std::string& name = t->gameObject()->name();
      EXPECT_GE(t->fittedFontSize(), 26 - 0.01f) << name << " \"" << t->text() << "\"";
      float needed = t->preferredWidth() * t->fittedFontSize() / t->fontSize;  // at the size it is drawn
      EXPECT_LE(needed, t->transform().rect().width + 1) << name << " \"" << t->text() << "\" is cut off";
      engine::Rect r = engine::RectTransformUtility::ScreenRect(t->transform());
      EXPECT_GE(r.x, -0.5f) << name;
      EXPECT_LE(r.x + r.width, s.w + 0.5f) << name;
    }

    // The doll stands on the screen, between the side buttons' columns.
    engine::Rect doll = engine::RectTransformUtility::ScreenRect(canvas->FindDeep("body")->transform());
    EXPECT_GE(doll.y, 0);
    EXPECT_LE(doll.y + doll.height, s.h);
    for (const char* side : {"buttonDailyReward", "buttonShop"}) {
      engine::Rect r = engine::RectTransformUtility::ScreenRect(home->mainLayout->FindDeep(side)->transform());
      engine::Rect both = engine::Rect::Intersect(r, doll);
      EXPECT_TRUE(both.width <= 0 || both.height <= 0) << side << " covers the doll";
    }
  }
}

}  // namespace
