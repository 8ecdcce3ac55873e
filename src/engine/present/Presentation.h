#pragma once
// What puts drawing, canvases and the UI toolkit's input into the app: the frame-loop hooks
// (input to the UI, layout, drawing, presenting) and screenshots.
//
//   StartPresentation()      registers the drawing and UI component types, hooks into the frame
//                            loop (once), fonts and caches; call before the world is built. The
//                            quit step stops it again (App::onQuit).
//   StopPresentation()       frees textures, fonts and the off-screen surface
#include <string>

// UpdateLayout() (canvas scaling and layout groups, now) lives with the layout groups; whoever
// drives the presentation calls it too.
#include "engine/ui/Layout.h"

namespace engine {

class GameObject;

void StartPresentation();
void StopPresentation();
bool PresentationRunning();

// Draws the world into the renderer's target (the window, or the off-screen surface).
void DrawFrame();
// Whether a player sees `g` now: something of it or below it is drawn on the screen (active,
// enabled, not see-through, not clipped away, on a drawn canvas). Covering panels do not count.
bool IsShownOnScreen(const GameObject* g);
// Draws the current state of the world and writes it as a PNG of App::ScreenWidth() x
// ScreenHeight() pixels; works headless, also with --no-draw. Empty on success, else the error.
std::string Screenshot(const std::string& path);

}  // namespace engine
