#pragma once
// How a screen finds its controls. Each control is a node of the screen's template named exactly
// like the field that holds it (`buttonBattle`, `textCoin`), bound once, in Awake:
//
//   ControlBinder bind(*this);
//   bind(buttonBattle, "buttonBattle");  // engine::Ref<UIButton>: the component on that node
//   bind(mainLayout, "mainLayout");      // engine::Ref<engine::GameObject>: the node itself
//
// A name finds the first node of that name anywhere under the screen; a name with a slash
// ("header/title") is a path from the screen's root, for templates that repeat a node name.
// Fields are weak handles, so a control destroyed under the screen reads as none instead of
// dangling. A control the template lacks is logged once per template and name, and stays none:
// the screen goes on without it.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Object.h"
#include "util/TypeName.h"

namespace pinnet {

class ControlBinder {
 public:
  explicit ControlBinder(const engine::Component& screen);

  template <class T>
  void operator()(engine::Ref<T>& field, std::string_view name) const {
    field = Find<T>(name);
  }

  // A control the screen does without when its template lacks it: none, and nothing logged.
  template <class T>
  void Optional(engine::Ref<T>& field, std::string_view name) const {
    engine::GameObject* node = Node(name);
    if constexpr (std::is_same_v<T, engine::GameObject>) field = node;
    else field = node ? node->GetComponent<T>() : nullptr;
  }

  // The control, or none (logged once).
  template <class T>
  T* Find(std::string_view name) const {
    engine::GameObject* node = Node(name);
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      if (!node) Missing(name, {});
      return node;
    } else {
      T* control = node ? node->GetComponent<T>() : nullptr;
      if (!control) Missing(name, node ? ShortTypeName<T>() : std::string());
      return control;
    }
  }

  // Where the screen was built from ("UI/UIHome"), or its object path when made in code.
  const std::string& Source() const { return source_; }

 private:
  engine::GameObject* Node(std::string_view name) const;
  // `component` empty: no node of that name at all.
  void Missing(std::string_view name, const std::string& component) const;

  engine::GameObject* root_;
  std::string source_;
};

}  // namespace pinnet
