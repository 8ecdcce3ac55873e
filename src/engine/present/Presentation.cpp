/*
 * Ties layout, input and drawing to the app's frame loop through phase hooks that stay installed
 * and check one running flag. A frame passes from input to layout, then a draw list is built from
 * the world and drawn to the renderer's target, then presented. Visibility checks and screenshots
 * run the same steps on demand, outside the loop.
 */
#include "engine/present/Presentation.h"

#include <SDL.h>

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Register.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Register.h"

namespace engine {

namespace {
bool g_running = false;
bool g_hooked = false;
}  // namespace

void StartPresentation() {
  RegisterRenderComponents();
  RegisterUiComponents();
  Input::Install();
  // Hooks are added once; a later start only sets the flag again, so no phase runs twice per
  // frame.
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
        SDL_SetRenderDrawColor(r, 0xFF, 0xF4, 0xEA, 0xFF);
        SDL_RenderClear(r);
      }
    });
    // Not tied to the flag: the plain clear made while stopped is presented too.
    App::AddPhaseHook(Phase::Present, [] { Renderer::Present(); });
    World::AddResetHook("presentation", [] {
      // The list holds raw pointers to the world's objects and components, so it must not outlive
      // them.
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
  Renderer::Shutdown();
  fonts::Shutdown();
}

bool PresentationRunning() { return g_running; }

void DrawFrame() {
  if (!Renderer::EnsureTarget()) return;
  DrawList::Build();
  Renderer::BeginFrame(DrawList::ClearColor());
  DrawList::Draw();
  Renderer::EndFrame();
}

bool IsShownOnScreen(const GameObject* g) {
  if (!g || !g->activeInHierarchy()) return false;
  // Layout comes before the build, because item bounds are taken from the laid-out rectangles.
  UpdateLayout();
  DrawList::Build();
  return DrawList::Draws(g);
}

std::string Screenshot(const std::string& path) {
  UpdateLayout();
  DrawFrame();
  // DrawFrame returns silently without a target, so that case is caught here.
  if (!Renderer::Target()) return "no renderer to take a screenshot with";
  std::string error = Renderer::SavePng(path);
  if (error.empty()) Log::Info("screenshot " + path);
  return error;
}

}  // namespace engine
