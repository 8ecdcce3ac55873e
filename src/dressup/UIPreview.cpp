/*
 * Plays a queue of framings on one node: a request copies a preset onto a deque, and a single
 * coroutine moves the node's anchor and scale to the front entry, pops it and goes on until the
 * deque is empty. A non-empty deque therefore also means that a coroutine is running, so whatever
 * ends the coroutine early has to empty the deque too. Both the animated and the immediate path
 * shrink a preset against the parent's current size before using it.
 */
#include "dressup/UIPreview.h"

#include <algorithm>
#include <string>

#include "engine/Template.h"
#include "engine/Time.h"

namespace pinnet {

const UIPreview::Preset* UIPreview::Find(int32_t id) const {
  auto it = std::find_if(presets.begin(), presets.end(), [id](const Preset& p) { return p.id == id; });
  return it == presets.end() ? nullptr : &*it;
}

// With a parent 720 wide, fitClear 60, fitHalfWidth 200 and a scale of 2, the sides allow (360 -
// 60) / 200 = 1.5. With fitFocusY 100 the anchor then rises by (2 - 1.5) * 100 = 50.
UIPreview::Preset UIPreview::Fitted(const Preset& preset) const {
  engine::GameObject* g = root.get();
  engine::GameObject* area = g ? g->parent() : nullptr;
  if (!area || preset.fitHalfWidth <= 0 || preset.targetScale.x <= 0) return preset;
  engine::Rect space = area->transform().rect();
  float fits = (space.width / 2 - preset.fitClear) / preset.fitHalfWidth;
  if (preset.fitTop > preset.fitFocusY) {
    // Her focus stays at its height over the bottom; above it her top has this much room.
    float focus = preset.targetAnchor.y + preset.targetScale.y * preset.fitFocusY;
    // For a height of 1280, fitTopClear 80, a focus at 400 and 500 units from focus to top this
    // gives 800 / 500 = 1.6; the tighter limit wins.
    fits = std::min(fits, (space.height - preset.fitTopClear - focus) / (preset.fitTop - preset.fitFocusY));
  }
  // A preset is never enlarged. A limit of zero or less, when the margins use up the space, would
  // flip or erase the doll.
  if (fits >= preset.targetScale.x || fits <= 0) return preset;
  Preset fitted = preset;
  fitted.targetScale = preset.targetScale * (fits / preset.targetScale.x);
  // The multiplication scaled all three axes; depth is put back.
  fitted.targetScale.z = preset.targetScale.z;
  // Scaled about her own focus height rather than her feet.
  fitted.targetAnchor.y += (preset.targetScale.y - fitted.targetScale.y) * preset.fitFocusY;
  return fitted;
}

void UIPreview::Apply(const Preset& preset) {
  engine::GameObject* g = root.get();
  if (!g) return;
  const Preset fitted = Fitted(preset);
  g->transform().anchoredPosition = fitted.targetAnchor;
  g->transform().localScale = fitted.targetScale;
}

// The routine must stop before the deque is emptied, since it pops the front entry when it
// resumes. Its end event is dropped with it.
void UIPreview::Restart() {
  StopAllRoutines();
  targetPresets.clear();
  if (!presets.empty()) Apply(presets.front());
}

void UIPreview::Preview(int32_t id, std::function<void()> endEvent) {
  const Preset* preset = Find(id);
  if (!preset) return;
  targetPresets.push_back(*preset);
  // A size of 1 means the deque was empty before, so no routine is running yet.
  if (targetPresets.size() == 1) StartRoutine(Transition(std::move(endEvent)));
}

engine::Routine UIPreview::Transition(std::function<void()> endEvent) {
  while (!targetPresets.empty()) {
    const Preset target = Fitted(targetPresets.front());
    engine::GameObject* g = root.get();
    engine::Vector2 startAnchor = g ? g->transform().anchoredPosition : engine::Vector2{};
    engine::Vector3 startScale = g ? g->transform().localScale : engine::Vector3{1, 1, 1};
    float elapsed = 0;
    // With 0.3 s and frames of 0.15 s the fractions are 0 and 0.5, and Apply then sets the exact
    // end. A time of 0 skips the loop and its division.
    while (elapsed < transitionTime) {
      float fraction = std::clamp(elapsed / transitionTime, 0.0f, 1.0f);
      if (engine::GameObject* r = root.get()) {
        r->transform().anchoredPosition = startAnchor + (target.targetAnchor - startAnchor) * fraction;
        r->transform().localScale = startScale + (target.targetScale - startScale) * fraction;
      }
      co_await engine::NextFrame();
      elapsed += engine::Time::deltaTime;
    }
    Apply(target);
    // Popped after arrival, so a preset asked for during the move joins this loop instead of
    // starting a second routine.
    targetPresets.pop_front();
  }
  // The deque is empty by now, so the end event can call Preview and start a new transition.
  if (endEvent) endEvent();
}

// Switched off in the middle (its screen hidden), the routine is gone: the doll takes the last
// framing asked for, and nothing stays queued to block the next call.
void UIPreview::OnDisable() {
  if (targetPresets.empty()) return;
  Apply(targetPresets.back());
  targetPresets.clear();
}

void UIPreview::Deserialize(engine::PropertyReader& props) {
  engine::GameObject* g = nullptr;
  if (props.ReadNode("root", g)) root = g;
  props.Read("transitionTime", transitionTime);
  const engine::Json* list = props.Raw("presets");
  if (!list) return;
  if (!list->is_array()) {
    props.Fail("presets", "is not a list of presets");
    return;
  }
  // A missing or malformed list has returned above and keeps the old presets; a valid one replaces
  // them all.
  presets.clear();
  for (size_t i = 0; i < list->size(); ++i) {
    const engine::Json& p = (*list)[i];
    const std::string where = "presets[" + std::to_string(i) + "]";
    auto number = [](const engine::Json& v) { return v.is_number(); };
    Preset preset;
    const engine::Json* id = p.is_object() && p.contains("id") ? &p["id"] : nullptr;
    const engine::Json* anchor = p.is_object() && p.contains("targetAnchor") ? &p["targetAnchor"] : nullptr;
    const engine::Json* scale = p.is_object() && p.contains("targetScale") ? &p["targetScale"] : nullptr;
    bool ok = id && id->is_number_integer() && anchor && anchor->is_array() && anchor->size() == 2 &&
              std::all_of(anchor->begin(), anchor->end(), number) && scale && scale->is_array() && scale->size() == 3 &&
              std::all_of(scale->begin(), scale->end(), number);
    if (!ok) {
      props.Fail("presets", where + " needs an integer \"id\", \"targetAnchor\": [x, y] and \"targetScale\": [x, y, z]; left out");
      continue;
    }
    preset.id = id->get<int32_t>();
    preset.targetAnchor = {(*anchor)[0].get<float>(), (*anchor)[1].get<float>()};
    preset.targetScale = {(*scale)[0].get<float>(), (*scale)[1].get<float>(), (*scale)[2].get<float>()};
    if (const engine::Json* fit = p.contains("fit") ? &p["fit"] : nullptr) {
      bool sound = true;
      auto read = [&](const char* key, float& out) {
        if (fit->is_object() && fit->contains(key) && (*fit)[key].is_number()) out = (*fit)[key].get<float>();
        else sound = false;
      };
      read("halfWidth", preset.fitHalfWidth);
      read("clear", preset.fitClear);
      read("top", preset.fitTop);
      read("topClear", preset.fitTopClear);
      read("focusY", preset.fitFocusY);
      if (!sound || preset.fitHalfWidth <= 0) {
        props.Fail("presets", where +
                                  ".fit needs the numbers \"halfWidth\" (above 0), \"clear\", \"top\", \"topClear\" and "
                                  "\"focusY\"; the preset is not fitted");
        // Zero is what Fitted takes as "no fitting", so the framing itself stays usable.
        preset.fitHalfWidth = 0;
      }
    }
    presets.push_back(preset);
  }
}

}  // namespace pinnet
