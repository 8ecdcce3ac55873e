#pragma once
// Pools of views that come and go again and again: spawned from a pool, despawned back into it
// (switched off and parked under a holder object per group) instead of being destroyed.
// A pool is keyed by its template's name; every instance it makes carries exactly that name.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Math.h"
#include "engine/Object.h"

// What a pool makes instances from: a template resource or a live object (copied).
struct PoolTemplate {
  std::shared_ptr<const engine::Template> resource;
  engine::Ref<engine::GameObject> object;

  PoolTemplate() = default;
  PoolTemplate(std::shared_ptr<const engine::Template> t) : resource(std::move(t)) {}
  PoolTemplate(engine::GameObject* o) : object(o) {}
  bool IsNone() const { return !resource && !object; }
  std::string Name() const;
  engine::GameObject* Instantiate() const;
};

class Pool {
 public:
  Pool(PoolTemplate tmpl, std::string_view group);

  engine::GameObject* Spawn();
  void Despawn(engine::GameObject* object);
  void DespawnAll();
  void Destroy();

  const std::string& Group() const { return group_; }
  const PoolTemplate& Template() const { return template_; }
  const std::vector<engine::Ref<engine::GameObject>>& Active() const { return active_; }
  const std::deque<engine::Ref<engine::GameObject>>& Inactive() const { return inactive_; }

 private:
  void Park(engine::GameObject* object);
  PoolTemplate template_;
  std::vector<engine::Ref<engine::GameObject>> active_;
  std::deque<engine::Ref<engine::GameObject>> inactive_;
  std::string group_;
};

class ObjectPool {
 public:
  // `group` empty means none: the pool's group is then the template's name.
  static engine::GameObject* Spawn(const PoolTemplate& tmpl, engine::GameObject* parent, std::string_view group = {});
  static engine::GameObject* Spawn(const PoolTemplate& tmpl, std::string_view group = {});
  static engine::GameObject* Spawn(const PoolTemplate& tmpl, engine::Vector3 position, engine::Vector3 rotation,
                                   std::string_view group = {});
  static engine::GameObject* Spawn(const PoolTemplate& tmpl, engine::Vector3 position, engine::Vector3 rotation,
                                   engine::GameObject* parent, std::string_view group = {});

  template <typename T>
  static T* Spawn(const PoolTemplate& tmpl, engine::GameObject* parent, std::string_view group = {}) {
    engine::GameObject* g = Spawn(tmpl, parent, group);
    return g ? g->GetComponent<T>() : nullptr;
  }
  template <typename T>
  static T* Spawn(const PoolTemplate& tmpl, std::string_view group = {}) {
    engine::GameObject* g = Spawn(tmpl, group);
    return g ? g->GetComponent<T>() : nullptr;
  }
  template <typename T>
  static T* Spawn(const PoolTemplate& tmpl, engine::Vector3 position, engine::Vector3 rotation, std::string_view group = {}) {
    engine::GameObject* g = Spawn(tmpl, position, rotation, group);
    return g ? g->GetComponent<T>() : nullptr;
  }
  template <typename T>
  static T* Spawn(const PoolTemplate& tmpl, engine::Vector3 position, engine::Vector3 rotation, engine::GameObject* parent,
                  std::string_view group = {}) {
    engine::GameObject* g = Spawn(tmpl, position, rotation, parent, group);
    return g ? g->GetComponent<T>() : nullptr;
  }

  // An effect at a world position under `parent`, at its template's own scale. (Moved under a
  // canvas with its world placement kept, a root object would keep its world size, which is a
  // hundred canvas units to the unit: effects sized in local units would come out huge.)
  static engine::GameObject* SpawnEffect(const PoolTemplate& tmpl, engine::Vector3 position, engine::GameObject* parent,
                                         std::string_view group = {});

  static void Despawn(engine::GameObject* object);

  static Pool* GetPool(const PoolTemplate& tmpl, std::string_view group = {});
  static engine::GameObject* GetHolder(std::string_view groupName);

  static void DespawnAll();
  static void DespawnPool(engine::GameObject* object);
  static void DespawnPoolGroup(std::string_view group);
  static void DestroyPool(engine::GameObject* object);
  static void DestroyPoolGroup(std::string_view group);
  static void DestroyAll();

  // Forgets every pool and holder without touching objects (a fresh world).
  static void Reset();
};
