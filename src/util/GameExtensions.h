#pragma once
// Small helpers used all over the game: delayed actions on an owner, the short form of large
// amounts, the shuffle with its own generator, reuse of list views, transform reset, camera
// masks and scroll snapping.
#include <array>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Template.h"

namespace engine {
class Camera;
class ScrollRect;
}  // namespace engine

namespace pinnet {

class GameExtensions {
 public:
  // Suffixes for thousands, millions, billions and trillions.
  static constexpr std::array<std::string_view, 5> currencyFormats{"", "K", "M", "B", "T"};

  // Runs `task` after `seconds` of game time (or real time) on `owner`; if the owner is
  // destroyed or switched off first, the task never runs.
  static engine::RoutineHandle Schedule(engine::Component* owner, float seconds, std::function<void()> task);
  static engine::RoutineHandle Schedule(engine::Component* owner, float seconds, bool unscaledTime, std::function<void()> task);

  // 999 -> "999", 1500 -> "1.5K", 123456 -> "123.5K", 2345678 -> "2.35M". Two decimals below 100,
  // one from 100, halves to even; below 1000 or past the last suffix the whole number, halves
  // away from zero.
  static std::string ToCurrencyFormats(double number);
  static std::string ToCurrencyFormats(double number, std::span<const std::string_view> customFormats);

  // The generator behind Shuffle, apart from the shared one; seeded by --seed when given.
  static std::mt19937& ShuffleGenerator();

  // An unbiased shuffle in place, from the end of the list.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    size_t n = list.size();
    std::mt19937& gen = ShuffleGenerator();
    while (n > 1) {
      size_t k = engine::Random::Below(gen, n);
      --n;
      using std::swap;
      swap(list[k], list[n]);
    }
  }

  // Reuse-or-create for lists of views made from one template: the first switched-off view of
  // the list, moved under `parent` and switched on; else a new copy of `tmpl` under `parent`,
  // named like the template and appended to the list. T is GameObject or a component kind.
  template <class T>
  static T* CloneObjectInList(std::vector<T*>& listObject, T* tmpl, engine::GameObject* parent) {
    for (T* view : listObject) {
      engine::GameObject* g = ObjectOf(view);
      if (!g || g->IsDestroyed() || g->activeSelf()) continue;
      g->SetParent(parent, false);
      g->SetActive(true);
      return view;
    }
    engine::GameObject* source = ObjectOf(tmpl);
    if (!source) return nullptr;
    engine::GameObject* copy = engine::Instantiate(source, parent);
    if (!copy) return nullptr;
    copy->SetName(source->name());
    copy->SetActive(true);
    T* view = ViewOf<T>(copy);
    if (view) listObject.push_back(view);
    return view;
  }

  template <class T>
  static void DeactivateObjectInList(const std::vector<T*>& listObject) {
    for (T* view : listObject)
      if (engine::GameObject* g = ObjectOf(view)) g->SetActive(false);
  }

  template <class T>
  static T* TryAddComponent(engine::GameObject* object) {
    if (!object) return nullptr;
    if (T* existing = object->GetComponent<T>()) return existing;
    return object->AddComponent<T>();
  }

  // Local: position 0, no rotation, scale 1. World: world position 0, no world rotation and a
  // world scale of 1. Any other space value leaves the transform alone.
  static void Reset(engine::RectTransform& transform, engine::Space space);

  // What a camera draws: `value` 1 adds the drawing layer, 0 removes it, anything else toggles
  // it. Layers outside 0..31 change nothing. (Layers go by number: the engine names none yet.)
  static void SetCullingMask(engine::Camera& camera, int layer, int value);
  static void SetCullingMask(uint32_t& cullingMask, int layer, int value);

  // Where to put a scroll view's content so that `target` comes to the viewport's origin; an axis
  // on which the content fits inside the viewport stays at 0. Lays out the canvases first.
  static engine::Vector2 GetSnapPositionIntoView(engine::ScrollRect& scrollRect, const engine::RectTransform& target);
  static engine::Vector2 GetSnapPositionIntoView(const engine::RectTransform& content, const engine::RectTransform& viewport,
                                                 const engine::RectTransform& target);

 private:
  static engine::GameObject* ObjectOf(engine::GameObject* g) { return g; }
  static engine::GameObject* ObjectOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }
  template <class T>
  static T* ViewOf(engine::GameObject* g) {
    if constexpr (std::is_same_v<T, engine::GameObject>) return g;
    else return g->GetComponent<T>();
  }
};

}  // namespace pinnet
