#pragma once
// Base of the long-lived services. Instance() finds the one in the scene, or makes one on an
// object named after the class. A second instance gives way: it switches itself off and
// destroys its object with everything on it, so keep each service on its own object.
//
// A derived service's Awake starts with `if (!AwakeSingleton()) return;`, and its
// OnApplicationQuit and OnDestroy end with the base step.
#include "engine/Object.h"
#include "engine/World.h"
#include "util/TypeName.h"

namespace pinnet {

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    HookReset();
    if (!instance_) {
      if (T* found = engine::World::FindObjectOfType<T>()) {
        if (!found->IsDestroyed() && found->enabled()) instance_ = found;
      }
    }
    if (!instance_) {
      engine::GameObject* g = engine::GameObject::Create(ShortTypeName<T>());
      T* made = g->AddComponent<T>();  // its Awake makes it the instance
      if (!instance_) instance_ = made;
    }
    return instance_;
  }
  // The instance if there is one; never creates.
  static T* Existing() { return instance_; }

  void Awake() override { AwakeSingleton(); }
  void OnDestroy() override { ClearIfThis(); }
  void OnApplicationQuit() override { ClearIfThis(); }

 protected:
  // The creation step: false when this one gives way to an existing instance.
  bool AwakeSingleton() {
    HookReset();
    T* self = static_cast<T*>(this);
    if (!instance_) {
      instance_ = self;
      return true;
    }
    if (instance_ == self) return true;
    SetEnabled(false);
    engine::Destroy(gameObject());
    return false;
  }
  void ClearIfThis() {
    if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
  }

 private:
  static void HookReset() {
    static bool hooked = [] {
      engine::World::AddResetHook("Singleton<" + ShortTypeName<T>() + ">", [] { instance_ = nullptr; });
      return true;
    }();
    (void)hooked;
  }
  static inline T* instance_ = nullptr;
};

}  // namespace pinnet
