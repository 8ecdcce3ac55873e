#include "ui/GameUI.h"

#include <algorithm>

#include "engine/World.h"

namespace pinnet {

namespace {
struct State {
  engine::Ref<engine::GameObject> root;
  std::unordered_map<std::type_index, engine::Ref<UILayer>> layers;
  std::vector<engine::Ref<UILayer>> active;
};
State& S() {
  static State s;
  static bool hooked = [] {
    engine::World::AddResetHook("GameUI", [] { s = State{}; });
    return true;
  }();
  (void)hooked;
  return s;
}
}  // namespace

void GameUI::Initialise() { Root(); }

engine::GameObject* GameUI::Root() {
  State& s = S();
  if (!s.root) s.root = engine::GameObject::Create("GameUI");
  return s.root.get();
}

std::unordered_map<std::type_index, engine::Ref<UILayer>>& GameUI::Registry() { return S().layers; }

UILayer* GameUI::Get() {
  auto& active = S().active;
  std::erase_if(active, [](const engine::Ref<UILayer>& l) { return !l; });
  return active.empty() ? nullptr : active.back().get();
}

void GameUI::HideOnTop() {
  UILayer* top = Get();
  if (top && !top->UseManualHide()) top->Hide();
}

void GameUI::Add(UILayer* layer) {
  Remove(layer);
  S().active.emplace_back(layer);
}

void GameUI::Remove(UILayer* layer) {
  std::erase_if(S().active, [&](const engine::Ref<UILayer>& l) { return !l || l.get() == layer; });
}

}  // namespace pinnet
