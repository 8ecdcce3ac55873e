#pragma once
// What puts the presentation into the app: the component types, the frame-loop hooks (input to
// the UI, layout, drawing, presenting), and screenshots.
//
//   RegisterPresentation()   component types for templates (idempotent)
//   StartPresentation()      hooks into the frame loop (once), fonts and caches; call before the
//                            world is built. The quit step stops it again (App::onQuit).
//   StopPresentation()       frees textures, fonts and the off-screen surface
#include <string>

namespace engine {

class GameObject;

void RegisterPresentation();
void StartPresentation();
void StopPresentation();
bool PresentationRunning();

// Canvas scaling and layout groups, now (the layout phase runs it every frame).
void UpdateLayout();
// Draws the world into the renderer's target (the window, or the off-screen surface).
void DrawFrame();
// Whether a player sees `g` now: something of it or below it is drawn on the screen (active,
// enabled, not see-through, not clipped away, on a drawn canvas). Covering panels do not count.
bool IsShownOnScreen(const GameObject* g);
// Draws the current state of the world and writes it as a PNG of App::ScreenWidth() x
// ScreenHeight() pixels; works headless, also with --no-draw. Empty on success, else the error.
std::string Screenshot(const std::string& path);

}  // namespace engine
