/*
 * Wires input, UI, layout, drawing and presenting into the application's frame loop, and offers
 * the same steps to callers outside it. The hooks stay registered once added; g_running decides
 * whether they do their work, so stopping idles them instead of removing them. Layout has to run
 * before the draw list is built, which is why the visibility test and the screenshot both redo it
 * first.
 */
#include "engine/render/Presentation.h"

#include <SDL.h>

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Particles.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {
bool g_running = false;
bool g_hooked = false;

// Root canvases: the first canvas on each branch from the roots.
void ScaleCanvases(GameObject* g, int w, int h) {
  if (!g->activeSelf() || g->IsDestroyed()) return;
  if (auto* canvas = g->GetComponent<Canvas>()) {
    // A disabled canvas still ends its branch, so a canvas nested below it is not mistaken for a
    // root.
    if (!canvas->enabled()) return;
    if (auto* scaler = g->GetComponent<CanvasScaler>()) scaler->ApplyTo(*canvas, w, h);
    else canvas->ApplyScreen(w, h, 1);
    return;
  }
  for (auto& c : g->children()) ScaleCanvases(c.get(), w, h);
}
}  // namespace

void RegisterPresentation() {
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
  ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
  ComponentRegistry::Register<RectMask2D>("RectMask2D");
  ComponentRegistry::Register<Mask>("Mask");
  ComponentRegistry::Register<SortingGroup>("SortingGroup");
  ComponentRegistry::Register<Image>("Image");
  ComponentRegistry::Register<RawImage>("RawImage");
  ComponentRegistry::Register<Text>("Text");
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<EventSystem>("EventSystem");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<Toggle>("Toggle");
  ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
  ComponentRegistry::Register<Slider>("Slider");
  ComponentRegistry::Register<ScrollRect>("ScrollRect");
  ComponentRegistry::Register<InputField>("InputField");
  ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
  ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
  ComponentRegistry::Register<LayoutElement>("LayoutElement");
}

void StartPresentation() {
  RegisterPresentation();
  Input::Install();
  // Only the hooks are guarded: a start after a stop must not add them again, or each step would
  // run twice a frame.
  if (!g_hooked) {
    g_hooked = true;
    App::AddPhaseHook(Phase::Events, [] {
      if (g_running) Input::BeginFrame();
    });
    App::AddPhaseHook(Phase::Input, [] {
      if (g_running) EventSystem::ProcessFrame();
    });
    App::AddPhaseHook(Phase::Layout, [] {
      if (g_running) UpdateLayout();
    });
    App::AddPhaseHook(Phase::Draw, [] {
      if (g_running) {
        DrawFrame();
      } else if (SDL_Renderer* r = App::WindowRenderer()) {
        // The Present hook runs even while stopped, and SDL leaves the back buffer undefined after
        // a present, so the window is filled with a plain colour.
        SDL_SetRenderDrawColor(r, 0xFF, 0xF4, 0xEA, 0xFF);
        SDL_RenderClear(r);
      }
    });
    App::AddPhaseHook(Phase::Present, [] {
      if (SDL_Renderer* r = App::WindowRenderer()) SDL_RenderPresent(r);
    });
    World::AddResetHook("presentation", [] {
      DrawList::Clear();
      EventSystem::ResetAll();
      Input::Reset();
    });
    App::onQuit.Add([] { StopPresentation(); });
  }
  g_running = true;
}

void StopPresentation() {
  g_running = false;
  DrawList::Clear();
  // Frees the sprite textures before an owned renderer and raises the generation, so a later
  // DestroyTexture carrying an old generation does nothing. A window's renderer is only let go,
  // not destroyed.
  Renderer::Shutdown();
  fonts::Shutdown();
}

bool PresentationRunning() { return g_running; }

void UpdateLayout() {
  NextCanvasScaleEpoch();
  int w = App::ScreenWidth(), h = App::ScreenHeight();
  for (size_t i = 0; i < World::Roots().size(); ++i) ScaleCanvases(World::Roots()[i].get(), w, h);
  LayoutSystem::Run();
}

void DrawFrame() {
  // With a window this may correct the App's screen size; the layout keeps the old size until the
  // next UpdateLayout.
  if (!Renderer::EnsureTarget()) return;
  DrawList::Build();
  Renderer::BeginFrame(DrawList::ClearColor());
  DrawList::Draw();
  // Flushes the last batch, which would otherwise not reach the target.
  Renderer::EndFrame();
}

// Lays out and rebuilds the draw list on each call for an active object, so changes since the last
// frame count, at the cost of a pass over the world.
bool IsShownOnScreen(const GameObject* g) {
  if (!g || !g->activeInHierarchy()) return false;
  UpdateLayout();
  DrawList::Build();
  return DrawList::Draws(g);
}

std::string Screenshot(const std::string& path) {
  UpdateLayout();
  DrawFrame();
  // DrawFrame returns silently when EnsureTarget fails; that failure leaves Target() null and is
  // caught here.
  if (!Renderer::Target()) return "no renderer to take a screenshot with";
  std::string error = Renderer::SavePng(path);
  if (error.empty()) Log::Info("screenshot " + path);
  return error;
}

}  // namespace engine
