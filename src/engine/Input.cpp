/*
 * Gathers SDL events and injected ones into one queue, along with a little pointer and back-key
 * state. Both sources go through Push, which updates the pointer at once and appends the event for
 * TakeEvents, so position and pressed flag can run ahead of the events the game has handled. The
 * back key skips the queue: it waits in a pending flag until BeginFrame turns it into one frame's
 * key-down.
 */
#include "engine/Input.h"

#include <SDL.h>

#include "engine/App.h"

namespace engine {

Event<> Input::onBackKey;

namespace {
struct State {
  bool installed = false;
  bool backPending = false;
  bool backDown = false;
  Vector2 position;
  bool pressed = false;
  std::vector<InputEvent> queue;
};
State& S() {
  static State s;
  return s;
}

// Window points -> screen pixels (y up); on high-density displays the two differ.
Vector2 ToScreen(int x, int y) {
  float sx = 1, sy = 1;
  if (SDL_Window* w = App::Window()) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0 && wh > 0) {
      sx = static_cast<float>(App::ScreenWidth()) / ww;
      sy = static_cast<float>(App::ScreenHeight()) / wh;
    }
  }
  // The half aims at the centre of a window point and the subtraction flips y: with a 400x300
  // window on an 800x600 screen, (0, 0) becomes (1, 599).
  return {(x + 0.5f) * sx, App::ScreenHeight() - (y + 0.5f) * sy};
}

int ButtonOf(Uint8 b) { return b == SDL_BUTTON_RIGHT ? 1 : (b == SDL_BUTTON_MIDDLE ? 2 : 0); }

void Push(InputEvent e) {
  auto& s = S();
  if (e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::PointerMove || e.kind == InputEvent::Kind::PointerUp) {
    s.position = e.position;
    if (e.kind == InputEvent::Kind::PointerDown) s.pressed = true;
    if (e.kind == InputEvent::Kind::PointerUp) s.pressed = false;
  }
  s.queue.push_back(std::move(e));
}

void OnPlatform(const SDL_Event& e) {
  auto& s = S();
  switch (e.type) {
    // Touches arrive as mouse events too (SDL's default), so the pointer is one.
    case SDL_MOUSEBUTTONDOWN:
      Push({InputEvent::Kind::PointerDown, ToScreen(e.button.x, e.button.y), {}, ButtonOf(e.button.button), 0, {},
            e.button.which == SDL_TOUCH_MOUSEID});
      break;
    case SDL_MOUSEBUTTONUP:
      Push({InputEvent::Kind::PointerUp, ToScreen(e.button.x, e.button.y), {}, ButtonOf(e.button.button), 0, {},
            e.button.which == SDL_TOUCH_MOUSEID});
      break;
    case SDL_MOUSEMOTION:
      Push({InputEvent::Kind::PointerMove, ToScreen(e.motion.x, e.motion.y), {}, 0, 0, {}});
      break;
    case SDL_MOUSEWHEEL: {
      float dy = e.wheel.preciseY, dx = e.wheel.preciseX;
      // SDL reports a flipped wheel with its signs reversed; negating both axes gives the steps
      // one meaning in either mode.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        dx = -dx;
        dy = -dy;
      }
      Push({InputEvent::Kind::Scroll, s.position, {dx, dy}, 0, 0, {}});
      break;
    }
    case SDL_TEXTINPUT:
      Push({InputEvent::Kind::Text, s.position, {}, 0, 0, e.text.text});
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        // Repeats from holding the back key are dropped, while other keys pass theirs on to the
        // queue.
        if (!e.key.repeat) s.backPending = true;
      } else {
        Push({InputEvent::Kind::Key, s.position, {}, 0, e.key.keysym.sym, {}});
      }
      break;
    default:
      break;
  }
}
}  // namespace

bool Input::GetBackKeyDown() { return S().backDown; }
Vector2 Input::pointerPosition() { return S().position; }
bool Input::pointerPressed() { return S().pressed; }

void Input::SimulatePointerDown(Vector2 p, int button, bool touch) { Push({InputEvent::Kind::PointerDown, p, {}, button, 0, {}, touch}); }
void Input::SimulatePointerMove(Vector2 p) { Push({InputEvent::Kind::PointerMove, p, {}, 0, 0, {}}); }
void Input::SimulatePointerUp(Vector2 p, int button, bool touch) { Push({InputEvent::Kind::PointerUp, p, {}, button, 0, {}, touch}); }
void Input::SimulateScroll(Vector2 p, Vector2 steps) { Push({InputEvent::Kind::Scroll, p, steps, 0, 0, {}}); }
void Input::SimulateText(const std::string& utf8) { Push({InputEvent::Kind::Text, S().position, {}, 0, 0, utf8}); }
void Input::SimulateKey(int key) { Push({InputEvent::Kind::Key, S().position, {}, 0, key, {}}); }
void Input::SimulateBackKey() { S().backPending = true; }

void Input::Install() {
  auto& s = S();
  if (s.installed) return;
  s.installed = true;
  App::onPlatformEvent.Add(OnPlatform);
}

void Input::BeginFrame() {
  auto& s = S();
  s.backDown = s.backPending;
  // Cleared before the listeners run, so a back key simulated by one of them counts for the next
  // frame. Two presses between frames merge into one.
  s.backPending = false;
  if (s.backDown) onBackKey.Raise();
}

void Input::TakeEvents(std::vector<InputEvent>& out) {
  auto& s = S();
  out.clear();
  // The swap leaves the caller's emptied buffer as the new queue, reusing its capacity. Events
  // pushed while the caller works through the list wait for the next call.
  out.swap(s.queue);
}

void Input::Reset() {
  auto& s = S();
  // The pointer position and the installed flag stay: without the flag, Install would add a second
  // listener and each event would be queued twice.
  s.backPending = s.backDown = false;
  s.pressed = false;
  s.queue.clear();
}

}  // namespace engine
