/*
 * The Show() overloads all end in the four-argument one, which drops blank text, logs the message
 * and hands it to a single ToastBehaviour. Ensure() builds that view when a message first needs it
 * and returns the same one until its object is destroyed. What they share sits in one State, which
 * a world reset clears, so the next message after a reset builds a new view.
 */
#include "ui/Toast.h"

#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/Canvas.h"
#include "ui/GameUI.h"
#include "ui/ToastBehaviour.h"
#include "util/GameExtensions.h"

namespace pinnet {

namespace {
struct State {
  engine::Ref<ToastBehaviour> behaviour;
  bool missingReported = false;
};
State& S() {
  static State s;
  static bool hooked = [] {
    // A function-local static is initialised once, so the hook is added a single time however
    // often S() is called.
    engine::World::AddResetHook("Toast", [] { s = State{}; });
    return true;
  }();
  (void)hooked;
  return s;
}

bool Blank(std::string_view s) { return s.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

ToastBehaviour* Ensure() {
  State& s = S();
  if (ToastBehaviour* b = s.behaviour.get(); b && !b->gameObject()->IsDestroyed()) return b;
  auto tmpl = engine::LoadTemplate(Toast::kTemplate);
  if (!tmpl) {
    // Logged once until the next reset, while the load itself is tried again with each message.
    if (!s.missingReported) engine::Log::Error(std::string("the toast view's template '") + Toast::kTemplate + "' is missing");
    s.missingReported = true;
    return nullptr;
  }
  // Above every screen, under the root canvas when there is one.
  engine::Canvas* canvas = GameUI::Canvas();
  engine::GameObject* g = engine::Instantiate(tmpl, canvas ? canvas->gameObject() : nullptr);
  if (!g) return nullptr;
  if (canvas) {
    g->layer = canvas->gameObject()->layer;
    GameExtensions::Reset(g->transform(), engine::Space::Self);
  }
  ToastBehaviour* b = g->GetComponent<ToastBehaviour>();
  if (!b) {
    engine::Log::Error(std::string("the template '") + Toast::kTemplate + "' has no ToastBehaviour on its root node");
    // Without this, each further message would leave another unusable copy under the canvas.
    engine::DestroyImmediate(g);
    s.missingReported = true;
    return nullptr;
  }
  s.behaviour = b;
  return b;
}
}  // namespace

void Toast::Show(std::string_view message) { Show(message, 0, nullptr); }
void Toast::Show(std::string_view message, std::shared_ptr<engine::Sprite> icon) { Show(message, 0, std::move(icon)); }
void Toast::Show(std::string_view message, float duration) { Show(message, duration, nullptr); }

void Toast::Show(std::string_view message, float duration, std::shared_ptr<engine::Sprite> icon) {
  if (Blank(message)) return;
  engine::Log::Info("toast: " + std::string(message));
  if (ToastBehaviour* b = Ensure()) b->Show(message, duration, std::move(icon));
}

ToastBehaviour* Toast::Behaviour() { return S().behaviour.get(); }

}  // namespace pinnet
