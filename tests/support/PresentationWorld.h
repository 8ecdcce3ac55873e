#pragma once
// A clean world with the presentation running: a 720 x 1280 headless screen, canvases, pointer
// input and drawing into the off-screen surface (drawing only when a test asks for it).
#include <SDL.h>

#include "support/TestWorld.h"

#include "engine/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/present/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

namespace test {

struct Rgb {
  int r = 0, g = 0, b = 0;
  int sum() const { return r + g + b; }
};

class PresentationTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::App::SetScreenSize(720, 1280);
    engine::StartPresentation();
  }
  void TearDown() override {
    engine::World::Reset();
    engine::StopPresentation();
    WorldTest::TearDown();
  }

  // Frames draw into the off-screen surface from now on.
  static void EnableDrawing(bool on = true) {
    engine::AppOptions o = engine::App::Options();
    o.noDraw = !on;
    engine::App::SetOptions(o);
  }

  // A root canvas (camera space, 720 x 1280 reference, expand) with its camera and an event system.
  static engine::GameObject* MakeCanvas(engine::Vector2 reference = {720, 1280}) {
    using namespace engine;
    GameObject* camObj = GameObject::Create("UICamera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->isMain = true;
    GameObject* root = GameObject::Create("UICanvas");
    root->layer = 5;
    auto* canvas = root->AddComponent<Canvas>();
    canvas->worldCamera = cam;
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = reference;
    GameObject* es = GameObject::Create("EventSystem");
    es->AddComponent<EventSystem>();
    UpdateLayout();
    return root;
  }

  // A child rectangle of `size` at `pos` (anchored at the parent's centre).
  static engine::GameObject* MakeRect(const char* name, engine::GameObject* parent, engine::Vector2 pos,
                                      engine::Vector2 size) {
    engine::GameObject* g = engine::GameObject::Create(name, parent);
    g->transform().anchoredPosition = pos;
    g->transform().sizeDelta = size;
    return g;
  }

  using Rgb = test::Rgb;
  // The drawn colour of the off-screen surface at a screen point (pixels, y up).
  static Rgb PixelAt(engine::Vector2 screen) {
    SDL_Surface* s = engine::Renderer::OffscreenSurface();
    if (!s) return {};
    int x = std::clamp(static_cast<int>(screen.x), 0, s->w - 1);
    int y = std::clamp(s->h - 1 - static_cast<int>(screen.y), 0, s->h - 1);
    Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r, g, b};
  }
  // Draws the world as it stands into the off-screen surface.
  static void DrawNow() {
    engine::UpdateLayout();
    engine::DrawFrame();
  }

  static engine::Vector2 CenterOf(const engine::GameObject* g) { return engine::EventSystem::ScreenCenter(g); }

  // A tap: down and up at the same point, delivered in the next frame.
  static void Tap(engine::Vector2 p) {
    engine::Input::SimulatePointerDown(p);
    engine::Input::SimulatePointerUp(p);
    RunFrames(1);
  }
  static void Tap(const engine::GameObject* g) { Tap(CenterOf(g)); }

  // A press, `steps` moves (one per frame) and a release.
  static void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8) {
    engine::Input::SimulatePointerDown(from);
    RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
      engine::Input::SimulatePointerMove(engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps));
      RunFrames(1);
    }
    engine::Input::SimulatePointerUp(to);
    RunFrames(1);
  }
};

}  // namespace test
