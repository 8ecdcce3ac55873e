// The item button and the drop area: what a button shows for each way of obtaining an item, the
// first movement of a drag deciding between carrying the icon and scrolling the list, worn items
// that cannot be picked up, and the drop area taking only carried icons and passing everything
// else on to its swipe area.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dressup_widgets_fixture.h"
#include "engine/render/Graphic.h"
#include "ui/UIButton.h"

using namespace pinnet;
using engine::Vector2;

namespace {

class ItemButtonTest : public dressup::WidgetsTest {};

Vector2 AtDegreesFromUp(float degrees) {
  float r = degrees * 3.14159265f / 180;
  return {std::sin(r) * 40, std::cos(r) * 40};
}

TEST(ItemButtonAngle, LessThan45DegreesFromTheVerticalCarries) {
  struct Case {
    Vector2 delta;
    bool vertical;
  };
  const Case cases[] = {
      {{0, 40}, true},           {AtDegreesFromUp(44), true},   {{30, 30}, false},  // exactly 45 degrees
      {{40, 0}, false},          {{-30, -30}, false},           {AtDegreesFromUp(136), true},
      {{0, -40}, true},          {AtDegreesFromUp(-44), true},  {{-40, 1}, false},
      {{0, 0}, true},  // no movement at all
  };
  for (const Case& c : cases)
    EXPECT_EQ(UIButtonItem::IsMostlyVertical(c.delta), c.vertical) << c.delta.x << ", " << c.delta.y;
}

TEST_F(ItemButtonTest, PricePanelShowsCoinsOrAdsUntilOwned) {
  StartGame(0);
  BuildBench();
  struct Case {
    int button;
    bool owned;
    bool panel, coin, ads;
    const char* price;
  };
  const Case cases[] = {
      {1, false, true, true, false, "200"},  // hair 5: 200 coins
      {2, false, true, false, true, "ADS"},  // hair 7: a video
      {1, true, false, false, false, nullptr},
      {2, true, false, false, false, nullptr},
  };
  for (const Case& c : cases) {
    UIButtonItem* b = buttons[c.button];
    SCOPED_TRACE(b->gameObject()->name() + (c.owned ? " owned" : " not owned"));
    b->OnUpdate(c.owned);
    EXPECT_EQ(b->panelPrice->activeSelf(), c.panel);
    if (!c.panel) continue;
    EXPECT_EQ(b->iconCoin->activeSelf(), c.coin);
    EXPECT_EQ(b->iconAds->activeSelf(), c.ads);
    EXPECT_EQ(b->textPrice->text(), c.price);
  }
  EXPECT_EQ(buttons[1]->GetItemIcon(), UIButtonItem::Thumbnail(Modes::DressUp, *buttons[1]->Item));
  EXPECT_NE(buttons[1]->GetItemIcon(), nullptr);
}

TEST_F(ItemButtonTest, WornLookAndTakeOffButton) {
  StartGame(0);
  BuildBench();
  UIButtonItem* b = buttons[0];
  int unequipped = 0;
  b->onUnequip = [&] { ++unequipped; };
  EXPECT_FALSE(b->buttonUnequip->gameObject()->activeSelf());
  EXPECT_FALSE(b->iconSolid->gameObject()->activeSelf());
  b->SetUnequip(true);
  EXPECT_TRUE(b->lockDrag);
  EXPECT_TRUE(b->iconSolid->gameObject()->activeSelf());
  test::RunFrames(1);
  Tap(b->buttonUnequip->gameObject());
  EXPECT_EQ(unequipped, 1);
  EXPECT_FALSE(b->lockDrag);
  EXPECT_FALSE(b->buttonUnequip->gameObject()->activeSelf());
  EXPECT_FALSE(b->iconSolid->gameObject()->activeSelf());
}

// Drags played through the event system, one move a frame, as a finger would.
TEST_F(ItemButtonTest, FirstMovementDecidesBetweenCarryingAndScrolling) {
  struct Case {
    const char* name;
    bool worn;
    Vector2 to;  // where the drag ends, from the button's centre; screen pixels, y up
    bool delivered, scrolled;
  };
  const Case cases[] = {
      {"up onto the drop area", false, {60, 700}, true, false},
      {"sideways", false, {-260, 20}, false, true},
      // Every drag of a worn item goes to the list, which follows its sideways part.
      {"worn, up onto the drop area", true, {60, 700}, false, true},
      {"worn, sideways", true, {-260, 20}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame(0);
    BuildBench();
    UIButtonItem* b = buttons[1];
    b->SetUnequip(c.worn);
    std::vector<UIButtonItem*> dropped;
    int begun = 0;
    dropArea->dropEvent = [&](UIButtonItem& item) {
      dropped.push_back(&item);
      EXPECT_TRUE(item.CanDrop);  // the drop comes before the end of the drag
    };
    b->onBeginDrag = [&] { ++begun; };
    engine::GameObject* icon = b->pointer.get();
    engine::GameObject* home = icon->parent();
    const Vector2 rest = icon->transform().anchoredPosition;
    const float contentX = list->content()->anchoredPosition.x;
    const Vector2 from = CenterOf(b->gameObject());
    const Vector2 to = from + c.to;

    engine::Input::SimulatePointerDown(from);
    test::RunFrames(1);
    float largestScale = 1;
    bool leftTheList = false;
    for (int i = 1; i <= 8; ++i) {
      engine::Input::SimulatePointerMove(Vector2::Lerp(from, to, i / 8.0f));
      test::RunFrames(1);
      largestScale = std::max(largestScale, icon->transform().localScale.x);
      leftTheList |= icon->parent() != home;
    }
    bool carried = c.delivered;
    EXPECT_EQ(b->CanDrop, carried);
    EXPECT_EQ(largestScale, carried ? UIButtonItem::kCarryScale : 1.0f);
    // Carried, the icon leaves the clipped list and follows the finger.
    EXPECT_EQ(leftTheList, carried);
    if (carried) {
      Vector2 iconAt = CenterOf(icon);
      EXPECT_LT(std::fabs(iconAt.y - to.y), 40) << "the icon lags " << to.y - iconAt.y << " pixels behind";
    }
    engine::Input::SimulatePointerUp(to);
    test::RunFrames(1);

    EXPECT_EQ(begun, 1);
    EXPECT_EQ(dropped.size(), c.delivered ? 1u : 0u);
    if (!dropped.empty()) {
      EXPECT_EQ(dropped[0], b);
    }
    EXPECT_EQ(list->content()->anchoredPosition.x != contentX, c.scrolled);
    // Back at rest, whatever the drag did.
    EXPECT_EQ(icon->parent(), home);
    EXPECT_EQ(icon->transform().anchoredPosition, rest);
    EXPECT_EQ(icon->transform().localScale.x, 1.0f);
    EXPECT_FALSE(b->CanDrop);
    EXPECT_FALSE(b->canDragPointer);
    EXPECT_TRUE(b->checkDragAngle);
  }
}

TEST_F(ItemButtonTest, DropAreaTakesOnlyCarriedIconsAndPassesTheRestToItsSwipeArea) {
  StartGame(0);
  BuildBench();
  int dropped = 0, entered = 0;
  dropArea->dropEvent = [&](UIButtonItem&) { ++dropped; };
  dropArea->enterEvent = [&](UIButtonItem&) { ++entered; };
  std::vector<Vector2> swipes;
  ASSERT_TRUE(dropArea->swipeArea);
  dropArea->swipeArea->onSwipe.Add([&](Vector2 d) { swipes.push_back(d); });

  // A drag that starts on the area itself is a swipe, and no drop.
  Vector2 centre = CenterOf(dropArea->gameObject());
  Drag(centre, centre + Vector2{-200, 10});
  EXPECT_EQ(dropped, 0);
  ASSERT_EQ(swipes.size(), 1u);
  EXPECT_EQ(swipes[0], (Vector2{-1, 0}));

  // A sideways drag of an item that ends over the area delivers nothing either.
  Vector2 from = CenterOf(buttons[0]->gameObject());
  engine::Input::SimulatePointerDown(from);
  test::RunFrames(1);
  engine::Input::SimulatePointerMove(from + Vector2{-30, 2});
  test::RunFrames(1);
  engine::Input::SimulatePointerMove(centre);
  test::RunFrames(1);
  engine::Input::SimulatePointerUp(centre);
  test::RunFrames(1);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(entered, 0);

  // Carried up (from where the button has scrolled to), the icon is reported when it comes over the area and when it is let go there.
  test::RunFrames(120);
  from = CenterOf(buttons[0]->gameObject());
  Drag(from, centre);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(dropped, 1);
  EXPECT_EQ(swipes.size(), 1u);
}

}  // namespace
