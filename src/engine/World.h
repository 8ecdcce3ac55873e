#pragma once
// The one scene: root objects, the frame phases that call components, deferred destroys, and
// the reset point that gives every test a clean world in the same process.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class World {
 public:
  static const std::vector<std::unique_ptr<GameObject>>& Roots();

  // Frame phases, in the order the app loop calls them.
  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();
  static void FlushDestroys();
  // Update phase including pending Starts.
  static void Step();

  static void SendApplicationPause(bool paused);
  static void SendApplicationQuit();

  // Holds Awake/OnEnable while a template tree is being built, then delivers them in tree order.
  static void BeginBatch();
  static void EndBatch();
  static bool InBatch();

  // Destroys every object and routine at once, then runs the registered reset hooks
  // (process-wide facades clear their state there).
  static void Reset();
  static void AddResetHook(std::string name, std::function<void()> hook);

  // The root object whose name starts the path, then the rest of the path below it.
  static GameObject* Find(std::string_view path);
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false) {
    for (auto& r : Roots())
      if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  static void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
    for (auto& r : Roots()) r->GetComponentsInChildren<T>(out, includeInactive);
  }

  static size_t ObjectCount();

  // Internal bookkeeping used by GameObject and Component.
  static void AddRoot(std::unique_ptr<GameObject> object);
  static std::unique_ptr<GameObject> TakeRoot(GameObject* object);
  static void MoveRoot(GameObject* object, int index);
  static int RootIndex(const GameObject* object);
  static void Enabled(Component* c);
  static void Disabled(Component* c);
  static void QueueDestroy(GameObject* object);
  static void QueueDestroy(Component* component);
  static void QueueAwake(GameObject* object);

 private:
  friend void DestroyImmediate(GameObject* object);
  static void DestroyObjectNow(GameObject* g);
  static void DestroyComponentNow(Component* c);
};

}  // namespace engine
