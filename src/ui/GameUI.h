#pragma once
// Stand-in until the screen-layers issue brings the real registry (layers built from "UI/"
// templates, drawing groups by order, the screen fade): one instance per layer class, made on an
// object named after the class, and the stack of shown layers.
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "ui/UILayer.h"
#include "util/TypeName.h"

namespace pinnet {

class GameUI {
 public:
  static void Initialise();
  template <class T>
  static T* Get() {
    auto& layers = Registry();
    if (auto it = layers.find(std::type_index(typeid(T))); it != layers.end())
      if (T* t = dynamic_cast<T*>(it->second.get())) return t;
    T* made = engine::GameObject::Create(ShortTypeName<T>(), Root())->template AddComponent<T>();
    layers[std::type_index(typeid(T))] = made;
    return made;
  }
  // The top shown layer, or none.
  static UILayer* Get();
  static void HideOnTop();
  // Called by UILayer::Show and Hide only.
  static void Add(UILayer* layer);
  static void Remove(UILayer* layer);

 private:
  static engine::GameObject* Root();
  static std::unordered_map<std::type_index, engine::Ref<UILayer>>& Registry();
};

}  // namespace pinnet
