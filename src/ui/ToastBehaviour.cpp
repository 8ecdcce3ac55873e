/*
 * Show() fills in the text and icon, then starts one routine that fades the panel in, holds it,
 * fades it out and switches the content off. Each fade starts from the alpha the panel has at that
 * moment, so a message that replaces another carries on from there instead of blinking.
 */
#include "ui/ToastBehaviour.h"

#include <algorithm>
#include <string>

#include "ui/ControlBinder.h"
#include "engine/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"

namespace pinnet {

void ToastBehaviour::Awake() {
  ControlBinder bind(*this);
  bind(icon, "icon");
  bind(textMessage, "textMessage");
  bind(context, "context");
  bind(canvasGroup, "panel");
  if (engine::Image* i = icon.get()) i->preserveAspect = true;
  SetAlpha(0);
  if (engine::GameObject* c = context.get()) c->SetActive(false);
}

bool ToastBehaviour::IsShowing() const { return context && context->activeSelf(); }

float ToastBehaviour::Alpha() const { return canvasGroup ? canvasGroup->alpha : 0.0f; }

void ToastBehaviour::SetAlpha(float alpha) {
  if (engine::CanvasGroup* g = canvasGroup.get()) {
    g->alpha = alpha;
    // A gentle pop in step with the fade.
    float s = kPopScale + (1 - kPopScale) * alpha;
    // At alpha 0 the scale is 0.9, at 0.5 it is 0.95 and at 1 the full size.
    g->transform().localScale = {s, s, 1};
  }
}

void ToastBehaviour::Show(std::string_view message, float duration, std::shared_ptr<engine::Sprite> iconSprite) {
  if (message.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) return;
  if (engine::Image* i = icon.get()) {
    i->gameObject()->SetActive(iconSprite != nullptr);
    if (iconSprite) i->SetSprite(std::move(iconSprite));
  }
  if (engine::Text* t = textMessage.get()) t->SetText(std::string(message));
  // The earlier run has to stop, or its last step would switch the content off under the new
  // message.
  if (IsShowing()) StopRoutine(routine_);
  else if (engine::GameObject* c = context.get()) c->SetActive(true);
  routine_ = StartRoutine(Showing(duration > 0 ? duration : kDefaultDuration));
}

engine::Routine ToastBehaviour::Showing(float duration) {
  co_await Fading(1);
  co_await engine::RealSeconds(duration);
  co_await Fading(0);
  if (engine::GameObject* c = context.get()) c->SetActive(false);
}

engine::Routine ToastBehaviour::Fading(float target) {
  const float start = Alpha();
  const double began = engine::Time::realtimeSinceStartup;
  for (;;) {
    float e = static_cast<float>(engine::Time::realtimeSinceStartup - began);
    if (e >= kFadeSeconds) break;
    // The factor 4 belongs to kFadeSeconds: e * 4 reaches 1 at 0.25 s. Fading from 0 to 1, the
    // alpha after 0.1 s is 0.4.
    SetAlpha(start + (target - start) * std::min(1.0f, e * 4));
    co_await engine::NextFrame();
  }
  SetAlpha(target);
}

}  // namespace pinnet
