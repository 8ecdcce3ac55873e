// The purchase pop-up and the item buttons on the screens of real phones: every control is large
// enough for a finger and keeps clear of a tall screen's notch and gesture bar, every text is
// large enough to read and fits its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dressup/UIOrderConfirm.h"
#include "dressup_widgets_fixture.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Widgets.h"

using namespace pinnet;

namespace {

class WidgetsLayoutTest : public dressup::WidgetsTest {
 protected:
  // The layout rules for everything under `root` that is switched on.
  void CheckControls(engine::GameObject* root, int w, int h) {
    float unit = canvas->GetComponent<engine::Canvas>()->scaleFactor();
    ASSERT_GT(unit, 0);
    std::vector<engine::Button*> buttons;
    root->GetComponentsInChildren(buttons);
    for (engine::Button* b : buttons) {
      if (!b->gameObject()->activeInHierarchy()) continue;
      const std::string& name = b->gameObject()->name();
      engine::Rect r = engine::RectTransformUtility::ScreenRect(b->transform());
      EXPECT_GE(r.width / unit, 96 - 0.5f) << name;
      EXPECT_GE(r.height / unit, 96 - 0.5f) << name;
      EXPECT_GE(r.x, 0) << name << " off the left edge";
      EXPECT_LE(r.x + r.width, w + 0.5f) << name << " off the right edge";
      EXPECT_GE(r.y / unit, 60 - 0.5f) << name << " too close to the bottom edge";
      EXPECT_GE((h - r.y - r.height) / unit, 60 - 0.5f) << name << " too close to the top edge";
      ++controls;
    }
    std::vector<engine::Text*> texts;
    root->GetComponentsInChildren(texts);
    for (engine::Text* t : texts) {
      if (!t->gameObject()->activeInHierarchy()) continue;
      const std::string& name = t->gameObject()->name();
      EXPECT_GE(t->fittedFontSize(), 26 - 0.01f) << name << " \"" << t->text() << "\"";
      float needed = t->preferredWidth() * t->fittedFontSize() / t->fontSize;
      EXPECT_LE(needed, t->transform().rect().width + 1) << name << " \"" << t->text() << "\" is cut off";
    }
  }
  int controls = 0;
};

TEST_F(WidgetsLayoutTest, PopUpAndItemButtonsFitEveryScreen) {
  struct Screen {
    int w, h;
  };
  const Screen screens[] = {{720, 1280}, {1080, 1920}, {1080, 2340}, {1440, 3200}, {1536, 2048}};
  for (const Screen& s : screens) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    controls = 0;
    StartGame(0, s.w, s.h);
    BuildBench();
    // The widest price, and the worn look with its take-off button.
    ItemRef dear = std::make_shared<ItemBase>(99, 1, 12, PaymentTypes::Coin, 99999, 1);
    buttons[1]->OnStart(dear, false, nullptr, list);
    buttons[0]->SetUnequip(true);
    for (Modes mode : {Modes::DressUp, Modes::MakeUp}) {
      UIOrderConfirm* popup = GameUI::Get<UIOrderConfirm>();
      popup->Show(dear, mode, nullptr, nullptr);
      test::RunFrames(40);
      engine::UpdateLayout();
      CheckControls(popup->gameObject(), s.w, s.h);
      // The panel stays on the screen.
      engine::Rect panel = engine::RectTransformUtility::ScreenRect(popup->context->Find("panel")->transform());
      EXPECT_GE(panel.y, 0);
      EXPECT_LE(panel.y + panel.height, s.h);
      popup->Hide();
    }
    EXPECT_EQ(controls, 6);  // buy, watch-ad and close, twice
    engine::UpdateLayout();
    for (UIButtonItem* b : buttons) CheckControls(b->gameObject(), s.w, s.h);
    EXPECT_EQ(controls, 7);  // and the take-off button
  }
}

}  // namespace
