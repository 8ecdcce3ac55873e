#pragma once
// The player's input as the game sees it: one pointer (mouse and touch alike, pixels from the
// lower-left corner of the screen, y up), the back key (Escape, Android's back button), the
// mouse wheel and typed text. Platform events are collected as they arrive and handed to the
// event system in the pointer phase of the frame; tests and scenarios inject the same events.
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Scroll, Text, Key };
  Kind kind = Kind::PointerMove;
  Vector2 position;  // pointer events: screen pixels, y up
  Vector2 delta;     // scroll: wheel steps (y positive away from the player)
  int button = 0;    // 0 left (and touch), 1 right, 2 middle
  int key = 0;       // SDL keycode for Key
  std::string text;  // UTF-8 for Text
  bool touch = false;  // from a finger: the pointer leaves the screen with the release
};

class Input {
 public:
  // True during the frame in which the back key went down.
  static bool GetBackKeyDown();
  // Raised in the frame's event phase when the back key goes down.
  static Event<> onBackKey;

  static Vector2 pointerPosition();
  static bool pointerPressed();

  // Injected input, delivered in the next pointer phase exactly like the platform's.
  // touch: as from a finger, which leaves the screen with the release (a mouse stays over it).
  static void SimulatePointerDown(Vector2 screen, int button = 0, bool touch = false);
  static void SimulatePointerMove(Vector2 screen);
  static void SimulatePointerUp(Vector2 screen, int button = 0, bool touch = false);
  static void SimulateScroll(Vector2 screen, Vector2 steps);
  static void SimulateText(const std::string& utf8);
  static void SimulateKey(int sdlKeycode);
  // Counts for the next frame's GetBackKeyDown.
  static void SimulateBackKey();

  // Engine side: starts listening to platform events (once).
  static void Install();
  // Called at the start of each frame (event phase): latches the back key.
  static void BeginFrame();
  // Takes the events gathered since the last call.
  static void TakeEvents(std::vector<InputEvent>& out);
  static void Reset();
};

}  // namespace engine
