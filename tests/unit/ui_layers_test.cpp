// The screen registry and stack: one instance per class from its template, drawing groups,
// showing twice, hiding with its callback, destroy-on-hide, the back key, the screen fade and the
// tall-screen scaling rule; the standard button.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"
#include "ui_fixture.h"
#include "util/Vibration.h"

using namespace pinnet;
using namespace uitest;
using engine::GameObject;

namespace {

// The inherited SetUp builds the content folder, registers the layer classes and calls
// GameUI::Initialise, so a test body can begin with GameUI::Get. Most tests compare two views of
// the same state: the stack, which follows the order of showing, and the object tree, which
// decides drawing and taps.
class LayersTest : public UiTest {
 protected:
  // The back key as the game manager answers it in its frame step.
  static void BackKey() { GameUI::HideOnTop(); }
  // Looked up afresh on each call, because Initialise can run again after a world reset and a
  // stored pointer would then be stale.
  static GameObject* FadeObject() { return GameUI::ScreenFade()->gameObject(); }
  // Lists the shown layers from the bottom up, so the last entry is the one GameUI::Get() returns.
  // The vector is a copy, so hiding a layer later does not change a list already taken.
  static std::vector<UILayer*> Stack() { return GameUI::ActiveLayers(); }
};

TEST_F(LayersTest, GetBuildsOneInstancePerClassFromItsTemplateInTheGroupOfItsOrder) {
  TestPopup* popup = GameUI::Get<TestPopup>();
  ASSERT_NE(popup, nullptr);
  // A second Get must return the same pointer. Were another instance built, state and callbacks
  // would be split between two copies.
  EXPECT_EQ(GameUI::Get<TestPopup>(), popup);
  EXPECT_FALSE(popup->IsActive()) << "made with its content off, not shown";
  EXPECT_EQ(GameUI::ActiveElementCount(), 0);
  ASSERT_NE(popup->context.get(), nullptr);
  EXPECT_FALSE(popup->context->activeSelf());
  EXPECT_EQ(popup->gameObject()->parent(), GameUI::GetLayer(1));

  // The sorting order is ten times the layer order, so order 3 sorts at 30.
  struct Case {
    int order;
    int sortingOrder;
  } cases[] = {{0, 0}, {1, 10}, {2, 20}, {3, 30}};
  for (const Case& c : cases) {
    GameObject* group = GameUI::GetLayer(c.order);
    EXPECT_EQ(group->name(), "Layer: " + std::to_string(c.order));
    EXPECT_EQ(group->parent(), GameUI::Canvas()->gameObject());
    auto* canvas = group->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The group's canvas sits inside the root canvas, so its own sortingOrder counts through this
    // flag.
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, c.sortingOrder);
    EXPECT_EQ(GameUI::GetLayer(c.order), group) << "made once";
  }
}

TEST_F(LayersTest, AHigherOrderDrawsAndTakesTapsAboveALowerOneWhateverTheShowingOrder) {
  TestCurtain* curtain = GameUI::Get<TestCurtain>();
  TestScreen* screen = GameUI::Get<TestScreen>();
  // Both layers fill the screen, so the corner lies inside each of them and the raycast has to
  // choose by group. The stack's top is the screen shown last, while the hit belongs to the
  // curtain in group 3.
  curtain->Show();
  screen->Show();  // shown later, but of a lower group
  EXPECT_EQ(GameUI::Get(), screen);
  GameObject* hit = engine::EventSystem::Raycast(Corner());
  ASSERT_NE(hit, nullptr);
  // The image that takes the hit is the "fill" child two levels below the layer root, so the path
  // is searched instead of comparing the object itself.
  EXPECT_TRUE(hit->Path().find("TestCurtain") != std::string::npos) << hit->Path();
}

TEST_F(LayersTest, ShowingALayerAlreadyShownKeepsTheStackAndBringsItToTheFrontOfItsGroup) {
  TestPopup* a = GameUI::Get<TestPopup>();
  TestRebuilt* b = GameUI::Get<TestRebuilt>();
  a->Show();
  b->Show();
  GameObject* group = GameUI::GetLayer(1);
  // The last sibling is drawn last, so being in front within a group means being the last child.
  EXPECT_EQ(group->transform().GetChild(group->transform().childCount() - 1)->gameObject(), b->gameObject());
  a->Show();
  // Showing a again neither adds a second entry nor moves the first, so b stays on top of the
  // stack although a is now drawn over it. Hiding the top layer would therefore still take b.
  EXPECT_EQ(Stack(), (std::vector<UILayer*>{a, b})) << "the stack keeps its order";
  EXPECT_EQ(group->transform().GetChild(group->transform().childCount() - 1)->gameObject(), a->gameObject())
      << "drawn above the other pop-up now";
  EXPECT_EQ(GameUI::Get(), b);
}

TEST_F(LayersTest, HideLeavesTheStackThenRunsItsCallbackOnceAndKeepsTheLayer) {
  TestPopup* popup = GameUI::Get<TestPopup>();
  TestOverlay* overlay = GameUI::Get<TestOverlay>();
  int calls = 0;
  bool wasInStack = true;
  popup->Show([&] {
    ++calls;
    wasInStack = GameUI::Get() == popup;
    overlay->Show();  // a callback that shows another layer puts it on top
  });
  // Hide takes the popup off the stack before it runs the callback. The overlay shown inside the
  // callback therefore lands on a stack without the popup and is still there when Hide returns.
  popup->Hide();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(wasInStack);
  EXPECT_EQ(GameUI::Get(), overlay);
  EXPECT_FALSE(popup->IsActive());
  // Shown without a callback this time. If the first one had been kept, the second Hide would
  // raise calls to 2.
  popup->Show();
  popup->Hide();
  EXPECT_EQ(calls, 1) << "the callback was cleared";
  // A destroyed object goes away with the frame, so the lookup after it would show a layer that
  // had been dropped.
  test::RunFrames(1);
  EXPECT_EQ(GameUI::Get<TestPopup>(), popup) << "kept for the next visit";
}

TEST_F(LayersTest, ADestroyOnHideLayerComesBackAsAFreshInstance) {
  TestRebuilt* first = GameUI::Get<TestRebuilt>();
  // Copied now because the first instance must not be read after the frame below. The number also
  // tells the two apart if the new object happens to get the old address.
  int serial = first->serial;
  first->Show();
  first->Hide();
  EXPECT_TRUE(first->gameObject()->IsDestroyed());
  test::RunFrames(1);
  TestRebuilt* second = GameUI::Get<TestRebuilt>();
  ASSERT_NE(second, nullptr);
  EXPECT_GT(second->serial, serial);
  EXPECT_FALSE(second->IsActive());
  EXPECT_EQ(GameUI::ActiveElementCount(), 0);
}

TEST_F(LayersTest, TheBackKeyClosesTheTopLayerUnlessItClosesItself) {
  TestScreen* home = GameUI::Get<TestScreen>();
  TestPopup* popup = GameUI::Get<TestPopup>();
  TestCurtain* curtain = GameUI::Get<TestCurtain>();
  home->Show();
  popup->Show();
  curtain->Show();
  BackKey();
  EXPECT_EQ(Stack(), (std::vector<UILayer*>{home, popup, curtain})) << "a manual-hide top blocks the key for all below";
  curtain->Hide();
  // With the curtain gone the popup is on top and has no manual hide, so the key closes it and
  // leaves the home screen.
  BackKey();
  EXPECT_EQ(Stack(), (std::vector<UILayer*>{home}));
  BackKey();
  EXPECT_EQ(Stack(), (std::vector<UILayer*>{home})) << "the home screen closes itself";
  home->Hide();
  BackKey();  // nothing shown: nothing happens
  EXPECT_EQ(GameUI::Get(), nullptr);
}

TEST_F(LayersTest, TheFadeFollowsTheTopmostDimmedLayer) {
  TestPopup* first = GameUI::Get<TestPopup>();
  TestRebuilt* second = GameUI::Get<TestRebuilt>();
  EXPECT_FALSE(FadeObject()->activeSelf());
  first->Show();
  EXPECT_TRUE(FadeObject()->activeSelf());
  EXPECT_EQ(FadeObject()->parent(), first->gameObject());
  EXPECT_EQ(FadeObject()->transform().GetSiblingIndex(), 0) << "drawn right behind the layer's content";
  second->Show();
  EXPECT_EQ(FadeObject()->parent(), second->gameObject());
  GameUI::Get<TestOverlay>()->Show();  // no fade of its own: the fade stays behind the pop-up
  EXPECT_EQ(FadeObject()->parent(), second->gameObject());
  GameUI::Get<TestOverlay>()->Hide();
  // This layer is destroyed on hide while the fade is its child, so the fade has to be moved out
  // to the first popup or it would be destroyed as well.
  second->Hide();
  EXPECT_EQ(FadeObject()->parent(), first->gameObject());
  first->Hide();
  EXPECT_FALSE(FadeObject()->activeSelf());
  // With no dimmed layer left the fade is parked on the root canvas, switched off, so it outlives
  // the layers that borrowed it.
  EXPECT_EQ(FadeObject()->parent(), GameUI::Canvas()->gameObject());
}

TEST_F(LayersTest, ATapOnTheFadeClosesTheTopLayerEvenWhenTheFadeIsNotBehindIt) {
  TestScreen* home = GameUI::Get<TestScreen>();
  TestPopup* popup = GameUI::Get<TestPopup>();
  TestOverlay* overlay = GameUI::Get<TestOverlay>();
  home->Show();
  popup->Show();
  overlay->Show();
  test::RunFrames(12);  // the fade has eased in
  EXPECT_NEAR(GameUI::ScreenFade()->GetCanvasAlpha(), GameUI::kScreenFadeAlpha, 1e-5);
  // At 720 units of width the centred 300-unit panel spans 210 to 510, so x = 80 misses it. The
  // overlay's strip is 120 high and misses y = 200, which leaves the fade above the home screen.
  ASSERT_EQ(engine::EventSystem::Raycast(Corner()), FadeObject());
  Tap(Corner());
  EXPECT_EQ(Stack(), (std::vector<UILayer*>{home, popup})) << "the overlay on top went, not the pop-up behind the fade";
  Tap(Corner());
  EXPECT_EQ(Stack(), (std::vector<UILayer*>{home}));
  TestCurtain* curtain = GameUI::Get<TestCurtain>();
  popup->Show();
  curtain->Show();  // manual hide on top: a tap on the fade does nothing
  GameObject* hit = engine::EventSystem::Raycast(Corner());
  ASSERT_NE(hit, nullptr);
  // Switching the content off directly skips Hide, so the curtain stays on the stack. The tap then
  // reaches the fade, which asks the top layer to close, and that layer refuses.
  curtain->context->SetActive(false);  // let the tap through to the fade
  Tap(Corner());
  curtain->context->SetActive(true);
  EXPECT_EQ(Stack(), (std::vector<UILayer*>{home, popup, curtain}));
}

TEST_F(LayersTest, HideAllSkipsLayersThatCloseThemselvesUnlessAskedNotTo) {
  TestScreen* home = GameUI::Get<TestScreen>();
  TestPopup* popup = GameUI::Get<TestPopup>();
  TestRebuilt* rebuilt = GameUI::Get<TestRebuilt>();
  TestCurtain* curtain = GameUI::Get<TestCurtain>();
  std::vector<std::string> order;
  home->Show();
  popup->Show([&] { order.push_back("popup"); });
  curtain->Show();
  rebuilt->Show([&] { order.push_back("rebuilt"); });
  // The stack is home, popup, curtain, rebuilt. The walk hides rebuilt, passes over the curtain,
  // hides popup and passes over home. Unlike the back key, it does not stop at a layer that closes
  // itself.
  GameUI::HideAll();
  EXPECT_EQ(order, (std::vector<std::string>{"rebuilt", "popup"})) << "from the top down";
  EXPECT_EQ(Stack(), (std::vector<UILayer*>{home, curtain}));
  GameUI::HideAll(true);
  EXPECT_EQ(GameUI::ActiveElementCount(), 0);
}

TEST_F(LayersTest, RegisterKeepsTheFirstInstanceOfAClass) {
  TestPopup* first = GameUI::Get<TestPopup>();
  // Instantiating the template directly goes round Get, so a second component of the class comes
  // to life while the first is registered.
  GameObject* copy = engine::Instantiate(engine::LoadTemplate("UI/TestPopup"), GameUI::GetLayer(1));
  auto* second = copy->GetComponent<TestPopup>();
  ASSERT_NE(second, first);
  EXPECT_EQ(GameUI::Get<TestPopup>(), first);
  GameUI::Unregister(second);  // not the registered one: nothing changes
  EXPECT_EQ(GameUI::Get<TestPopup>(), first);
  // The counter is static and shared by all tests in the process, so serials are compared with
  // each other and not with fixed values.
  int serial = first->serial;
  GameUI::Unregister(first);
  engine::Destroy(first->gameObject());
  test::RunFrames(1);
  // If first has serial n, the copy has n + 1 and the new instance n + 2. Handing out the copy
  // would give n + 1 and fail the comparison.
  EXPECT_GT(GameUI::Get<TestPopup>()->serial, second->serial) << "a new one, not the unregistered copy";
  EXPECT_GT(second->serial, serial);
}

TEST_F(LayersTest, AClassWithoutTemplateIsReportedAndStillWorks) {
  // Capturing has to start before Get, since the message is logged while the layer is being built.
  engine::Log::Capture log;
  TestNoTemplate* layer = GameUI::Get<TestNoTemplate>();
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(log.Contains("UI/TestNoTemplate is missing")) << "named with its path";
  EXPECT_EQ(GameUI::Get<TestNoTemplate>(), layer);
  layer->Show();
  EXPECT_TRUE(layer->IsActive());
  layer->Hide();
  EXPECT_FALSE(layer->IsActive());
}

// ---------------------------------------------------------------- scaling

TEST_F(LayersTest, TheScalerKeepsAbout640UnitsOfWidthOnTallScreensAndExpandsOtherwise) {
  auto* scaler = GameUI::Canvas()->GetComponent<engine::CanvasScaler>();
  // The three weights fit 0.0625 / (0.5625 - aspect), where 0.5625 is 9 : 16. For 1080 x 2400 the
  // aspect is 0.45, and 0.0625 / 0.1125 gives 0.5556. In expand mode the smaller ratio sets the
  // scale: 1536 x 2048 gives min(2.133, 1.6) = 1.6, and 1536 / 1.6 is 960 units.
  struct Case {
    int w, h;
    bool match;
    float weight;
    float visibleWidth;  // canvas units across the screen
  } cases[] = {
      {900, 1800, true, 1.0f, 640},         // 9 : 18, aspect 0.5: exactly 640 units
      {720, 1280, false, 0, 720},           // 9 : 16, the reference: expand
      {1080, 2340, true, 0.6190f, 637.4f},  // 9 : 19.5
      {1080, 2400, true, 0.5556f, 636.0f},  // 9 : 20
      {1536, 2048, false, 0, 960},          // a tablet, wider than the reference
  };
  for (const Case& c : cases) {
    engine::App::SetScreenSize(c.w, c.h);
    // The scaler's mode, weight and canvas size are read after this layout pass, which applies the
    // new screen size.
    engine::UpdateLayout();
    EXPECT_EQ(scaler->screenMatchMode == engine::CanvasScaler::MatchMode::MatchWidthOrHeight, c.match) << c.w << "x" << c.h;
    // The weight has no effect in expand mode, so the zeros in the table are fillers and are not
    // compared.
    if (c.match) {
      EXPECT_NEAR(scaler->matchWidthOrHeight, c.weight, 1e-4) << c.w << "x" << c.h;
    }
    EXPECT_NEAR(GameUI::Canvas()->transform().size().x, c.visibleWidth, 0.5f) << c.w << "x" << c.h;
    // The scale factor is screen pixels per canvas unit, for example 900 / 640 = 1.40625.
    EXPECT_NEAR(GameUI::CanvasScaleFactor(), c.w / GameUI::Canvas()->transform().size().x, 1e-3) << c.w << "x" << c.h;
  }
  // The screen size is set through a static call, so the reference size is put back for whatever
  // runs next.
  engine::App::SetScreenSize(720, 1280);
}

TEST_F(LayersTest, TheSceneCanvasIsTakenWhenThereIsOne) {
  // Clears the canvas that the fixture's own Initialise made, so the second Initialise finds the
  // one built here.
  engine::World::Reset();
  GameObject* cam = GameObject::Create("Cam");
  auto* camera = cam->AddComponent<engine::Camera>();
  GameObject* root = GameObject::Create("SceneCanvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->worldCamera = camera;
  root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<UICanvas>();
  GameUI::Initialise();
  EXPECT_EQ(GameUI::Canvas(), canvas);
  EXPECT_EQ(GameUI::RenderCamera(), camera);
  EXPECT_EQ(FadeObject()->parent(), root);

  engine::World::Reset();  // no canvas: one is made, with its camera and an event system
  GameUI::Initialise();
  ASSERT_NE(GameUI::Canvas(), nullptr);
  EXPECT_EQ(GameUI::Canvas()->gameObject()->name(), "UICanvas");
  EXPECT_EQ(GameUI::Canvas()->gameObject()->layer, UICanvas::kUiLayer);
  ASSERT_NE(GameUI::RenderCamera(), nullptr);
  EXPECT_EQ(GameUI::RenderCamera()->clearFlags, engine::Camera::Clear::Depth);
  // The mask has a single bit set, so this camera draws the UI layer and nothing else.
  EXPECT_EQ(GameUI::RenderCamera()->cullingMask, 1u << UICanvas::kUiLayer);
  EXPECT_NE(engine::World::FindObjectOfType<engine::EventSystem>(), nullptr);
}

TEST_F(LayersTest, InteractableSwitchesAllInputAndRendererAllDrawing) {
  TestPopup* popup = GameUI::Get<TestPopup>();
  popup->Show();
  // Gives the fade time to ease in, which the brightness check below relies on.
  test::RunFrames(12);
  GameUI::Interactable(false);
  Tap(Corner());
  EXPECT_TRUE(popup->IsActive()) << "no tap reaches the fade while input is off";
  GameUI::Interactable(true);
  GameUI::Renderer(false);
  EnableDrawing();
  DrawNow();
  // The sum is 255 + 244 + 234 = 733, far above the limit of 200 used once the fade is drawn
  // again.
  EXPECT_EQ(PixelAt(Corner()).sum(), 0xFF + 0xF4 + 0xEA) << "only the clear colour";
  GameUI::Renderer(true);
  DrawNow();
  EXPECT_LT(PixelAt(Corner()).sum(), 200) << "the fade dims the screen";
  Tap(Corner());
  EXPECT_FALSE(popup->IsActive());
}

// ---------------------------------------------------------------- the standard button

class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the button needs the registered components, the content
    // folder and the layer group it is placed in.
    UiTest::SetUp();
    MakeAudio();
    Vibration::Initialise();
    // Switched on explicitly, so that a count of zero pulses in the disabled case is due to the
    // button and not to this setting.
    Vibration::SetEnabled(true);
    // Label and icon do not take raycasts, so a press in the middle lands on the button's own
    // image. The icon starts inactive to cover graphics that are switched off.
    GameObject* g = engine::Instantiate(*Parse(R"({"name":"button","rect":{"size":[240,120]},"components":[
        {"type":"Image","sprite":"art/ui/button_pink","imageType":"sliced"},{"type":"UIButton"}],"children":[
        {"name":"label","rect":{"anchor":"stretch"},"components":[{"type":"Text","text":"Play","raycastTarget":false}]},
        {"name":"icon","active":false,"components":[{"type":"Image","raycastTarget":false}]}]})"),
                                          GameUI::GetLayer(0));
    button = g->GetComponent<UIButton>();
    button->onClick.Add([this] { ++clicks; });
    // Lays the new button out at once, so CenterOf has a real rectangle to aim at.
    engine::UpdateLayout();
  }
  // Builds a template in memory instead of loading a file. The caller dereferences the temporary
  // pointer, which lives until the Instantiate call has finished.
  static std::shared_ptr<engine::Template> Parse(const std::string& json) {
    auto t = std::make_shared<engine::Template>();
    t->path = "test/button";
    t->root = engine::Json::parse(json);
    return t;
  }
  // Reads the canvas alpha, which is separate from the graphic's own colour. The search also has
  // to find the inactive icon.
  float ChildAlpha(const char* name) { return button->gameObject()->FindDeep(name)->GetComponent<engine::Graphic>()->GetCanvasAlpha(); }
  // Presses, checks the scale while held, releases.
  engine::Vector3 ScaleWhilePressed() {
    engine::Vector2 at = CenterOf(button->gameObject());
    engine::Input::SimulatePointerDown(at);
    // Press and release need a frame each, otherwise the held state could not be observed between
    // them.
    test::RunFrames(1);
    // Copied before the release, which puts the scale back to 1. At 0.85 the 240 x 120 button is
    // still 204 x 102, so the release point stays inside it.
    engine::Vector3 held = button->transform().localScale;
    engine::Input::SimulatePointerUp(at);
    test::RunFrames(1);
    return held;
  }
  UIButton* button = nullptr;
  int clicks = 0;
  // A member is constructed before SetUp runs, so recording is in place by the time MakeAudio
  // creates the manager.
  test::RecordAudio audio;
};

TEST_F(ButtonTest, AnEnabledButtonShrinksWhilePressedAndClicksWithSoundAndVibration) {
  EXPECT_EQ(button->graphics->size(), 2u) << "label and the switched-off icon, not the button's own image";
  engine::Vector3 held = ScaleWhilePressed();
  EXPECT_NEAR(held.x, 0.85f, 1e-6);
  EXPECT_NEAR(held.y, 0.85f, 1e-6);
  EXPECT_EQ(button->transform().localScale, (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(audio->Count(engine::AudioEvent::Kind::OneShot), 1);
  EXPECT_EQ(Vibration::Pulses(), 1);
  Vibration::SetEnabled(false);  // the player switched vibration off
  ScaleWhilePressed();
  EXPECT_EQ(clicks, 2);
  // The pulse count is cumulative, so staying at 1 while clicks reaches 2 shows that the second
  // click did not vibrate.
  EXPECT_EQ(Vibration::Pulses(), 1);
}

TEST_F(ButtonTest, ADisabledButtonShowsHalfAlphaAndNeitherShrinksNorSoundsNorVibrates) {
  button->SetInteractable(false);
  // Read with no frame in between, so the alpha has to change inside SetInteractable itself.
  EXPECT_FLOAT_EQ(ChildAlpha("label"), 0.5f);
  EXPECT_FLOAT_EQ(ChildAlpha("icon"), 0.5f) << "switched-off graphics too";
  engine::Vector3 held = ScaleWhilePressed();
  EXPECT_EQ(held, (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(audio->Count(engine::AudioEvent::Kind::OneShot), 0);
  EXPECT_EQ(Vibration::Pulses(), 0);
  // With the clock stopped, a fade driven by scaled time would stay at 0.5.
  engine::Time::timeScale = 0;  // set at once, whatever the clock does
  button->SetInteractable(true);
  EXPECT_FLOAT_EQ(ChildAlpha("label"), 1.0f);
  // The time scale is static, so it is restored before the press below and for later tests.
  engine::Time::timeScale = 1;
  ScaleWhilePressed();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
