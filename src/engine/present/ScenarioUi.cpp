#include "engine/present/ScenarioUi.h"

#include <deque>

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Scenario.h"
#include "engine/Time.h"
#include "engine/present/Presentation.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#endif

namespace engine {

namespace {
// Pointer input spread over frames, one step per frame, so drags have speed and inertia.
struct Step {
  enum Kind { Down, Move, Up } kind;
  Vector2 at;
};
std::deque<Step> g_steps;
bool g_hooked = false;
int64_t g_pumpedIn = -1;  // the frame that last got a step

void PumpSteps() {
  if (g_steps.empty()) return;
  Step s = g_steps.front();
  g_steps.pop_front();
  g_pumpedIn = Time::frameCount;
  switch (s.kind) {
    case Step::Down: Input::SimulatePointerDown(s.at); break;
    case Step::Move: Input::SimulatePointerMove(s.at); break;
    case Step::Up: Input::SimulatePointerUp(s.at); break;
  }
}

bool IsUnder(const GameObject* g, const GameObject* ancestor) {
  for (const GameObject* p = g; p; p = p->parent())
    if (p == ancestor) return true;
  return false;
}

Rect ScreenBounds() { return {0, 0, static_cast<float>(App::ScreenWidth()), static_cast<float>(App::ScreenHeight())}; }

// The nearest parent above `g` that clips what is below it (a scroll view's viewport).
const GameObject* ClippingParent(const GameObject* g) {
  for (const GameObject* p = g ? g->parent() : nullptr; p; p = p->parent()) {
    const Component* mask = p->GetComponent<RectMask2D>();
    if (!mask) mask = p->GetComponent<Mask>();
    if (mask && mask->enabled()) return p;
  }
  return nullptr;
}

// Checks that a player could press this node: switched on, on screen, and the object a press
// at its centre would reach (not covered by a panel, not clipped away).
std::string Reachable(GameObject* target, Vector2& at) {
  if (!target->activeInHierarchy()) return target->Path() + " is switched off";
  UpdateLayout();
  at = EventSystem::ScreenCenter(target);
  if (!ScreenBounds().Contains(at)) return target->Path() + " is off the screen";
  for (const GameObject* p = ClippingParent(target); p; p = ClippingParent(p))
    if (!RectTransformUtility::ScreenRect(p->transform()).Contains(at)) return target->Path() + " is clipped away by " + p->Path();
  GameObject* hit = EventSystem::Raycast(at);
  if (!hit) return "nothing can be pressed at the centre of " + target->Path();
  if (!IsUnder(hit, target) && !IsUnder(target, hit)) return target->Path() + " is covered by " + hit->Path();
  return {};
}

float GroupAlpha(const GameObject* g) {
  float alpha = 1;
  for (const GameObject* p = g; p; p = p->parent()) {
    if (auto* group = p->GetComponent<CanvasGroup>()) {
      alpha *= group->alpha;
      if (group->ignoreParentGroups) break;
    }
  }
  return alpha;
}

bool Visible(GameObject* g) {
  if (!g || !g->activeInHierarchy() || DrawList::OutOfSight(g)) return false;
  if (GroupAlpha(g) <= 0.01f) return false;
  if (auto* graphic = g->GetComponent<Graphic>(); graphic && graphic->enabled() && graphic->color.a <= 0.01f &&
                                                   g->children().empty())
    return false;
  UpdateLayout();
  Rect r = RectTransformUtility::ScreenRect(g->transform());
  if (r.width <= 0 && r.height <= 0) return ScreenBounds().Contains(r.center());
  Rect on = Rect::Intersect(r, ScreenBounds());
  // A row scrolled out of its list is out of sight.
  for (const GameObject* p = ClippingParent(g); p; p = ClippingParent(p)) on = Rect::Intersect(on, RectTransformUtility::ScreenRect(p->transform()));
  return on.width > 0 && on.height > 0;
}

std::optional<std::string> ShownText(GameObject* g) {
  if (auto* field = g->GetComponent<InputField>()) return field->text();
  if (auto* t = g->GetComponent<Text>()) return t->text();
  if (auto* t = g->GetComponentInChildren<Text>()) return t->text();
  return std::nullopt;
}
}  // namespace

void InstallScenarioUi() {
  if (!g_hooked) {
    App::AddPhaseHook(Phase::Events, PumpSteps);
    g_hooked = true;
  }
  Scenario::Host host;
  host.tap = [](GameObject* target) -> std::string {
    Vector2 at;
    if (std::string why = Reachable(target, at); !why.empty()) return why;
    g_steps.push_back({Step::Down, at});
    g_steps.push_back({Step::Up, at});
    return {};
  };
  host.drag = [](GameObject* from, GameObject* to) -> std::string {
    Vector2 a;
    if (std::string why = Reachable(from, a); !why.empty()) return why;
    if (!to->activeInHierarchy()) return to->Path() + " is switched off";
    Vector2 b = EventSystem::ScreenCenter(to);
    g_steps.push_back({Step::Down, a});
    for (int i = 1; i <= 12; ++i) g_steps.push_back({Step::Move, Vector2::Lerp(a, b, i / 12.0f)});
    g_steps.push_back({Step::Up, b});
    return {};
  };
  host.swipe = [](GameObject* target, float dx, float dy) -> std::string {
    Vector2 a;
    if (std::string why = Reachable(target, a); !why.empty()) return why;
    // The motion is given in canvas units, like every other length in the game.
    Vector2 b = a + Vector2{dx, dy} * CanvasLayoutScale(target);
    g_steps.push_back({Step::Down, a});
    for (int i = 1; i <= 6; ++i) g_steps.push_back({Step::Move, Vector2::Lerp(a, b, i / 6.0f)});
    g_steps.push_back({Step::Up, b});
    return {};
  };
  host.back = [] { Input::SimulateBackKey(); };
  host.visible = Visible;
  host.text = ShownText;
  host.screenshot = [](const std::string& file) { return Screenshot(file); };
  // The frame that got the last step still has to deliver it to the UI before the next command.
  host.busy = [] { return !g_steps.empty() || g_pumpedIn == Time::frameCount; };
  Scenario::SetHost(std::move(host));
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
// The browser smoke test (web/smoke.mjs) asks where a player would press a node, and presses
// there with the browser's own input: "x y" in the window's pixels from its top left, or why it
// cannot be pressed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pinnet_press_point(const char* path) {
  static std::string answer;
  engine::GameObject* target = engine::Scenario::FindPath(path);
  engine::Vector2 at;
  if (!target) answer = std::string("no ") + path;
  else if (std::string why = engine::Reachable(target, at); !why.empty()) answer = why;
  else answer = std::to_string(at.x) + " " + std::to_string(engine::App::ScreenHeight() - at.y);  // the game's y runs up
  return answer.c_str();
}

// What the test reads of a node: its text, or empty.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pinnet_text(const char* path) {
  static std::string answer;
  engine::GameObject* target = engine::Scenario::FindPath(path);
  answer = target && engine::Visible(target) ? engine::ShownText(target).value_or("") : "";
  return answer.c_str();
}
#endif
