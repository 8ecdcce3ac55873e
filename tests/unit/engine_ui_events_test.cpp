// Pointer events: what a raycast hits, clicks, drags past the threshold, drops, bubbling,
// enter/exit, a switched-off event system, scroll views and the back key.
#include <SDL.h>

#include <functional>

#include "support/PresentationWorld.h"

#include "engine/Input.h"
#include "engine/render/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Widgets.h"

using namespace engine;

namespace {

// Exercises pointer and back-key handling, from simulated input to the handlers that receive it. A
// typical test places boxes on a canvas, adds recording components, feeds presses and moves
// through Input, and runs frames so that the events are delivered. The recorders append to this
// one shared log, which the fixture empties before each test and Count reads back. The raycast
// tests need no handlers: they ask EventSystem directly what lies under a point.
std::vector<std::string> g_log;

// Logs every pointer event it receives as "object:event".
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerEnterHandler,
                  IPointerExitHandler, IBeginDragHandler, IDragHandler, IEndDragHandler, IDropHandler {
  Vector2 dragged;
  std::string dropFrom;
  void Note(const char* e) { g_log.push_back(gameObject()->name() + ":" + e); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData& e) override {
    dragged += e.delta;
    Note("drag");
  }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnDrop(PointerEventData& e) override {
    dropFrom = e.pointerDrag ? e.pointerDrag->name() : "";
    Note("drop");
  }
};

// Logs only presses and releases (it takes no drags).
struct PressRecorder : Component, IPointerDownHandler, IPointerUpHandler {
  void OnPointerDown(PointerEventData&) override { g_log.push_back(gameObject()->name() + ":down"); }
  void OnPointerUp(PointerEventData&) override { g_log.push_back(gameObject()->name() + ":up"); }
};

// Passes drags on to the scroll view above it, as item buttons do.
struct Forwarder : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
  // Not owned, and used without a null check by all three handlers, so it must be set before the
  // first drag reaches this object.
  ScrollRect* scroll = nullptr;
  // Begin, drag and end must all be passed on: this object handles the drag itself, so the
  // ScrollRect above gets none of them by bubbling.
  void OnBeginDrag(PointerEventData& e) override { scroll->OnBeginDrag(e); }
  void OnDrag(PointerEventData& e) override { scroll->OnDrag(e); }
  void OnEndDrag(PointerEventData& e) override { scroll->OnEndDrag(e); }
};

// Compares whole entries and counts everything since the log was last cleared, so a repeated event
// shows up as 2.
int Count(const std::string& entry) { return static_cast<int>(std::count(g_log.begin(), g_log.end(), entry)); }

class EventsTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    // The log is a global and outlives each test, so entries left by the previous one would spoil
    // the counts.
    g_log.clear();
    canvas = MakeCanvas();
  }
  // Canvas units equal pixels on the 720 x 1280 screen; (0, 0) is the screen's centre.
  static Vector2 At(float x, float y) { return {360 + x, 640 + y}; }
  // A null parent stands for the canvas. The Image is what a ray can hit; an object made with
  // MakeRect alone is only a rectangle.
  GameObject* Box(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* g = MakeRect(name, parent ? parent : canvas, pos, size);
    g->AddComponent<Image>();
    return g;
  }
  GameObject* canvas = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- raycasts

struct RaycastCase {
  const char* what;
  // Changes the scene after both boxes exist and before the ray is cast. Without a change the box
  // made second is on top.
  std::function<void(GameObject* canvas, GameObject* under, GameObject* over)> setup;
  const char* expected;  // name of the topmost hit, "" for none
};

class RaycastTest : public EventsTest, public ::testing::WithParamInterface<RaycastCase> {};

// The boxes are centred and reach 100 and 50 units from the middle, so the point (10, 10) lies
// inside both. Which one is hit depends only on what the case's setup changed.
TEST_P(RaycastTest, HitsTheTopmostTargetInDrawingOrder) {
  GameObject* under = Box("under", nullptr, {0, 0}, {200, 200});
  GameObject* over = Box("over", nullptr, {0, 0}, {100, 100});
  GetParam().setup(canvas, under, over);
  GameObject* hit = EventSystem::Raycast(At(10, 10));
  // A miss becomes an empty string. The conditional yields a std::string, so it is compared with
  // the expected C string by content and not by address.
  EXPECT_EQ(hit ? hit->name() : "", GetParam().expected) << GetParam().what;
}

// Tests are named by index, as in "case0", because GoogleTest does not allow the spaces of the
// descriptions in a name. A failing case prints its description instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTest,
    ::testing::Values(
        RaycastCase{"later sibling on top", [](GameObject*, GameObject*, GameObject*) {}, "over"},
        RaycastCase{"earlier sibling below", [](GameObject*, GameObject*, GameObject* o) { o->transform().SetAsFirstSibling(); }, "under"},
        RaycastCase{"not a raycast target", [](GameObject*, GameObject*, GameObject* o) { o->GetComponent<Image>()->raycastTarget = false; }, "under"},
        RaycastCase{"switched off", [](GameObject*, GameObject*, GameObject* o) { o->SetActive(false); }, "under"},
        RaycastCase{"disabled graphic", [](GameObject*, GameObject*, GameObject* o) { o->GetComponent<Image>()->SetEnabled(false); }, "under"},
        RaycastCase{"group that lets rays through",
                    [](GameObject*, GameObject*, GameObject* o) { o->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "under"},
        RaycastCase{"transparent group still blocks", [](GameObject*, GameObject*, GameObject* o) { o->AddComponent<CanvasGroup>()->alpha = 0; }, "over"},
        RaycastCase{"nested canvas with a higher order, earlier in the hierarchy",
                    [](GameObject*, GameObject* u, GameObject*) {
                      // under is the earlier sibling, so only its own canvas with order 10 can
                      // lift it above over.
                      auto* c = u->AddComponent<Canvas>();
                      c->overrideSorting = true;
                      c->sortingOrder = 10;
                    },
                    "under"},
        RaycastCase{"nested canvas with a lower order",
                    [](GameObject*, GameObject*, GameObject* o) {
                      auto* c = o->AddComponent<Canvas>();
                      c->overrideSorting = true;
                      c->sortingOrder = -1;
                    },
                    "under"},
        RaycastCase{"clipped by a rect mask",
                    [](GameObject* canvas, GameObject*, GameObject* o) {
                      GameObject* mask = GameObject::Create("mask", canvas);
                      mask->transform().anchoredPosition = {-50, -50};
                      mask->transform().sizeDelta = {40, 40};  // ends at (-30, -30): the point is outside
                      mask->AddComponent<RectMask2D>();
                      // The mask spans -70 to -30 on both axes. Once over is its child, the ray at
                      // (10, 10) cannot hit it and goes on to under.
                      o->SetParent(mask, true);
                    },
                    "under"},
        RaycastCase{"inside a rect mask",
                    [](GameObject* canvas, GameObject*, GameObject* o) {
                      GameObject* mask = GameObject::Create("mask", canvas);
                      // Centred, so it spans -20 to 20 and contains the point (10, 10).
                      mask->transform().sizeDelta = {40, 40};
                      mask->AddComponent<RectMask2D>();
                      o->SetParent(mask, true);
                    },
                    "over"},
        RaycastCase{"cut-out hole lets the tap through",
                    [](GameObject* canvas, GameObject*, GameObject* o) {
                      GameObject* mask = GameObject::Create("hole", canvas);
                      mask->transform().sizeDelta = {60, 60};
                      mask->AddComponent<Mask>()->showMaskGraphic = false;
                      auto* mi = mask->AddComponent<Image>();
                      // The mask's own image covers the point and comes after under, so as a
                      // raycast target it would be hit itself and hide the result being tested.
                      mi->raycastTarget = false;
                      o->SetParent(mask, true);
                      // Large enough to surround the 60-unit hole: over covers the point by its
                      // rectangle, and cutout is what lets the ray through inside the mask.
                      o->transform().sizeDelta = {600, 600};
                      o->GetComponent<Image>()->cutout = true;
                    },
                    "under"},
        RaycastCase{"rotated flat about the vertical axis", [](GameObject*, GameObject*, GameObject* o) { o->transform().localEulerAngles = {0, 90, 0}; }, "under"},
        RaycastCase{"switched-off canvas", [](GameObject* canvas, GameObject*, GameObject*) { canvas->GetComponent<Canvas>()->SetEnabled(false); }, ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EventsTest, RaycastAllListsEveryTargetTopmostFirst) {
  Box("a", nullptr, {0, 0}, {300, 300});
  Box("b", nullptr, {0, 0}, {200, 200});
  Box("c", nullptr, {0, 0}, {100, 100});
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll(At(0, 0), hits);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->name(), "c");
  EXPECT_EQ(hits[2].gameObject->name(), "a");
  // 120 units is inside a, which reaches 150, but outside b, which reaches 100. The vector is
  // reused, so a size of 1 also shows that old hits are dropped.
  EventSystem::RaycastAll(At(120, 0), hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject->name(), "a");
}

TEST_F(EventsTest, RaycastFollowsTheCanvasScaleOnATallScreen) {
  App::SetScreenSize(1080, 2340);  // expand: 1.5 pixels per unit, canvas 720 x 1560
  // 300 units at 1.5 pixels each put the box 450 pixels from the screen's centre. At() would not
  // fit here, since it assumes 720 x 1280.
  GameObject* b = Box("b", nullptr, {0, 300}, {100, 100});
  UpdateLayout();
  // The half width of 50 units is 75 pixels, so an offset of 60 hits and 80 misses. With the scale
  // ignored, the edge would lie at 50 and both would miss.
  EXPECT_EQ(EventSystem::Raycast({540 + 60, 1170 + 450}), b);   // 40 units in from its right edge
  EXPECT_EQ(EventSystem::Raycast({540 + 80, 1170 + 450}), nullptr);  // 53 units: outside
  Vector2 c = EventSystem::ScreenCenter(b);
  EXPECT_NEAR(c.x, 540, 0.01);
  EXPECT_NEAR(c.y, 1170 + 450, 0.01);
}

// ---------------------------------------------------------------- clicks and bubbling

TEST_F(EventsTest, ClickNeedsDownAndUpOnTheSameHandler) {
  GameObject* a = Box("a", nullptr, {-150, 0}, {100, 100});
  GameObject* b = Box("b", nullptr, {150, 0}, {100, 100});
  a->AddComponent<Recorder>();
  b->AddComponent<Recorder>();
  Tap(a);
  EXPECT_EQ(Count("a:click"), 1);
  g_log.clear();
  Input::SimulatePointerDown(CenterOf(a));
  Input::SimulatePointerUp(CenterOf(b));
  test::RunFrames(1);
  EXPECT_EQ(Count("a:down"), 1);
  EXPECT_EQ(Count("a:up"), 1);
  EXPECT_EQ(Count("a:click") + Count("b:click"), 0);
}

TEST_F(EventsTest, EventsBubbleToTheNearestParentWithAHandler) {
  GameObject* parent = Box("parent", nullptr, {0, 0}, {300, 300});
  parent->AddComponent<Recorder>();
  GameObject* mid = Box("mid", parent, {0, 0}, {200, 200});
  Box("leaf", mid, {0, 0}, {100, 100});
  Tap(At(0, 0));
  EXPECT_EQ(Count("parent:down"), 1);
  EXPECT_EQ(Count("parent:click"), 1);
}

TEST_F(EventsTest, ButtonClicksOnlyWhenInteractable) {
  GameObject* g = Box("button", nullptr, {0, 0}, {200, 100});
  auto* button = g->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Tap(g);
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  Tap(g);
  EXPECT_EQ(clicks, 1);
  // Switched on again so that the canvas's group alone is what stops the next tap.
  button->SetInteractable(true);
  canvas->AddComponent<CanvasGroup>()->interactable = false;
  Tap(g);
  EXPECT_EQ(clicks, 1) << "a parent group switches interaction off";
}

TEST_F(EventsTest, PressedButtonTintsItsTargetGraphic) {
  GameObject* g = Box("button", nullptr, {0, 0}, {200, 100});
  auto* button = g->AddComponent<Button>();
  auto* image = g->GetComponent<Image>();
  Input::SimulatePointerDown(CenterOf(g));
  test::RunFrames(12);  // past the fade
  EXPECT_NEAR(image->CanvasColor().r, button->colors.pressed.r, 0.01);
  Input::SimulatePointerUp(CenterOf(g));
  test::RunFrames(12);
  EXPECT_NEAR(image->CanvasColor().r, button->colors.highlighted.r, 0.01) << "the pointer still hovers";
}

TEST_F(EventsTest, LiftedFingerLeavesNoHighlight) {
  GameObject* g = Box("button", nullptr, {0, 0}, {200, 100});
  g->AddComponent<Button>();
  g->AddComponent<Recorder>();
  // The third argument makes this a touch. A lifted finger hovers over nothing, so the release
  // also raises exit, unlike the mouse pointer in the previous test.
  Input::SimulatePointerDown(CenterOf(g), 0, true);
  Input::SimulatePointerUp(CenterOf(g), 0, true);
  test::RunFrames(12);
  EXPECT_EQ(Count("button:click"), 1);
  EXPECT_EQ(Count("button:exit"), 1);
  EXPECT_EQ(g->GetComponent<Image>()->CanvasColor(), Color::White()) << "back to normal";
}

TEST_F(EventsTest, EnterAndExitFollowThePointerThroughTheHierarchy) {
  GameObject* parent = Box("parent", nullptr, {0, 0}, {300, 300});
  parent->AddComponent<Recorder>();
  GameObject* child = Box("child", parent, {0, 0}, {100, 100});
  child->AddComponent<Recorder>();
  // 100 units from the centre is inside parent, which reaches 150, and outside child, which
  // reaches 50.
  Input::SimulatePointerMove(At(100, 100));
  test::RunFrames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"parent:enter"}));
  Input::SimulatePointerMove(At(0, 0));
  test::RunFrames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"parent:enter", "child:enter"})) << "the parent is not left for its child";
  Input::SimulatePointerMove(At(500, 0));
  test::RunFrames(1);
  EXPECT_EQ(Count("child:exit"), 1);
  EXPECT_EQ(Count("parent:exit"), 1);
}

// ---------------------------------------------------------------- drags and drops

TEST_F(EventsTest, DragBeginsPastTheThresholdAndCarriesItsDeltas) {
  GameObject* g = Box("item", nullptr, {0, 0}, {200, 200});
  auto* rec = g->AddComponent<Recorder>();
  Input::SimulatePointerDown(At(0, 0));
  Input::SimulatePointerMove(At(4, 0));  // under the 10-pixel threshold
  test::RunFrames(1);
  EXPECT_EQ(Count("item:begin"), 0);
  // This move raises both begin and the first drag, so two moves past the threshold give two
  // drags. Their deltas, (26, 5) and (20, 15), add up to (46, 20).
  Input::SimulatePointerMove(At(30, 5));
  test::RunFrames(1);
  Input::SimulatePointerMove(At(50, 20));
  test::RunFrames(1);
  Input::SimulatePointerUp(At(50, 20));
  test::RunFrames(1);
  EXPECT_EQ(Count("item:begin"), 1);
  EXPECT_EQ(Count("item:drag"), 2);
  EXPECT_EQ(Count("item:end"), 1);
  EXPECT_EQ(Count("item:click"), 0) << "a drag is not a click";
  EXPECT_NEAR(rec->dragged.x, 46, 1e-3);  // from (4, 0), where the threshold was not yet passed
  EXPECT_NEAR(rec->dragged.y, 20, 1e-3);
}

// The icon must be left out when the drop target is sought. It lies under the pointer at the
// release, and its parent item has a drop handler too, so bubbling from the icon would give the
// drop to item instead of area.
TEST_F(EventsTest, DropGoesToTheObjectUnderThePointerWithTheDraggedObject) {
  GameObject* area = Box("area", nullptr, {0, 300}, {300, 300});
  auto* areaRec = area->AddComponent<Recorder>();
  GameObject* item = Box("item", nullptr, {0, -300}, {100, 100});
  item->AddComponent<Recorder>();
  // The carried icon follows the pointer, so it lies under it at the release.
  struct Follow : Component, IDragHandler {
    // The delta is in pixels and can be added to the position as it stands only because this
    // screen has one pixel per canvas unit.
    void OnDrag(PointerEventData& e) override { transform().anchoredPosition += e.delta; }
  };
  GameObject* icon = Box("icon", item, {0, 0}, {80, 80});
  // This is the nearest drag handler to the press, so the dragged object is icon and not item,
  // although item handles drags too.
  icon->AddComponent<Follow>();
  Drag(CenterOf(icon), At(0, 300), 10);
  EXPECT_EQ(Count("area:drop"), 1);
  EXPECT_EQ(areaRec->dropFrom, "icon") << "the receiver sees what was dragged";
  EXPECT_EQ(Count("item:drop"), 0);
  EXPECT_EQ(Count("area:enter"), 1) << "the area learns the pointer came over it during the drag";
}

TEST_F(EventsTest, ButtonInsideAScrollViewLetsTheDragScroll) {
  GameObject* view = Box("view", nullptr, {0, 0}, {400, 400});
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->inertia = false;
  GameObject* content = MakeRect("content", view, {0, 0}, {400, 1200});
  // Pinned by its top edge: y = 0 shows the top of the list, larger values scroll down, and the
  // furthest is 1200 - 400 = 800.
  content->transform().anchorMin = content->transform().anchorMax = content->transform().pivot = {0.5f, 1};
  scroll->SetContent(&content->transform());
  GameObject* b = Box("button", content, {0, -100}, {300, 100});
  b->transform().anchorMin = b->transform().anchorMax = {0.5f, 1};
  // PressRecorder and not Recorder: a drag handler on the button would take the drag before it
  // could bubble to the ScrollRect.
  b->AddComponent<PressRecorder>();
  auto* button = b->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Vector2 start = CenterOf(b);
  Drag(start, start + Vector2{0, 150}, 6);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Count("button:up"), 1) << "the press lets go when the drag begins";
  EXPECT_NEAR(content->transform().anchoredPosition.y, 150, 1) << "content follows the pointer";
  test::RunFrames(120);
  EXPECT_NEAR(content->transform().anchoredPosition.y, 150, 1) << "inside the bounds it stays";
  // From 150, a drag of -300 aims at -150, past the limit of 0. Only the sign is checked until the
  // content comes to rest.
  Drag(At(0, 0), At(0, -300), 6);
  EXPECT_LT(content->transform().anchoredPosition.y, 0) << "past the top it stretches";
  test::RunFrames(120);
  EXPECT_NEAR(content->transform().anchoredPosition.y, 0, 0.5) << "and springs back";
}

TEST_F(EventsTest, ChildForwardsItsDragToTheScrollView) {
  GameObject* view = Box("view", nullptr, {0, 0}, {400, 200});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->vertical = false;
  scroll->inertia = false;
  GameObject* content = MakeRect("content", view, {0, 0}, {1600, 200});
  content->transform().anchorMin = content->transform().anchorMax = content->transform().pivot = {0, 0.5f};
  // The 1600-unit content may move between 0 and 400 - 1600 = -1200. Starting at -200, a drag of
  // -300 ends at -500, so no limit affects the result.
  content->transform().anchoredPosition = {-200, 0};
  scroll->SetContent(&content->transform());
  GameObject* item = Box("item", content, {0, 0}, {100, 100});
  item->AddComponent<Forwarder>()->scroll = scroll;
  Drag(CenterOf(item), CenterOf(item) + Vector2{-300, 0}, 6);
  EXPECT_NEAR(content->transform().anchoredPosition.x, -500, 1);
}

TEST_F(EventsTest, MouseWheelScrollsTheViewUnderThePointer) {
  GameObject* view = Box("view", nullptr, {0, 0}, {400, 400});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  GameObject* content = MakeRect("content", view, {0, 0}, {400, 1200});
  content->transform().anchorMin = content->transform().anchorMax = content->transform().pivot = {0.5f, 1};
  content->transform().anchoredPosition = {0, 200};
  scroll->SetContent(&content->transform());
  test::RunFrames(1);
  // One step of the wheel moves the content 60 units, here from 200 to 260.
  Input::SimulateScroll(At(0, 0), {0, -1});  // towards the player: further down the list
  test::RunFrames(1);
  EXPECT_NEAR(content->transform().anchoredPosition.y, 260, 0.01);
  // Ten steps back would move it 600 units, to -340, so this runs into the limit at 0.
  Input::SimulateScroll(At(0, 0), {0, 10});
  test::RunFrames(1);
  EXPECT_NEAR(content->transform().anchoredPosition.y, 0, 0.01) << "clamped at the top";
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
  // 0 is the bottom: 1200 units of content in a 400-unit view leave 800 to scroll.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->transform().anchoredPosition.y, 800, 0.01);
}

// ---------------------------------------------------------------- switching input off

TEST_F(EventsTest, SwitchedOffEventSystemBlocksInputAndCancelsThePress) {
  GameObject* g = Box("a", nullptr, {0, 0}, {200, 200});
  g->AddComponent<Recorder>();
  Input::SimulatePointerDown(CenterOf(g));
  test::RunFrames(1);
  // Kept in a variable because current() returns null while the system is off, and the test has to
  // switch it on again.
  EventSystem* es = EventSystem::current();
  ASSERT_NE(es, nullptr);
  // No frame runs between this call and the check below, so the press must be let go inside
  // SetEnabled itself.
  es->SetEnabled(false);
  EXPECT_EQ(Count("a:up"), 1) << "the press in progress is let go";
  // The release and a whole tap arrive while the system is off. Neither may become a click later:
  // the final count of 1 belongs to the last tap.
  Input::SimulatePointerUp(CenterOf(g));
  Tap(g);
  EXPECT_EQ(Count("a:click"), 0);
  EXPECT_EQ(EventSystem::current(), nullptr);
  es->SetEnabled(true);
  Tap(g);
  EXPECT_EQ(Count("a:click"), 1);
}

// ---------------------------------------------------------------- back key

TEST_F(EventsTest, BackKeyIsDownForOneFrame) {
  int raised = 0;
  // The token is kept so the listener can be removed at the end: onBackKey outlives this test, and
  // the lambda refers to a local counter.
  EventToken t = Input::onBackKey.Add([&] { ++raised; });
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  App::onPlatformEvent.Raise(e);
  EXPECT_FALSE(Input::GetBackKeyDown()) << "it counts from the next frame's start";
  test::RunFrames(1);
  EXPECT_TRUE(Input::GetBackKeyDown());
  test::RunFrames(1);
  EXPECT_FALSE(Input::GetBackKeyDown());
  e.key.keysym.sym = SDLK_AC_BACK;  // Android's back button
  App::onPlatformEvent.Raise(e);
  test::RunFrames(1);
  EXPECT_TRUE(Input::GetBackKeyDown());
  // The Android press expires in the coming frame, so the flag seen after it comes from this
  // simulated key.
  Input::SimulateBackKey();
  test::RunFrames(1);
  EXPECT_TRUE(Input::GetBackKeyDown());
  EXPECT_EQ(raised, 3);
  Input::onBackKey.Remove(t);
}
