/*
 * Keeps one Pool per template name and one holder object per group name in two static maps. A
 * spawn finds or makes the pool, takes a parked instance or copies the template, then places it. A
 * despawn goes the other way: the object's name leads back to its pool, which parks it under the
 * group's holder and switches it off. Pools and holders hold Refs, which turn empty when an object
 * is destroyed elsewhere, so they are tested before use.
 */
#include "util/ObjectPool.h"

#include <algorithm>
#include <cctype>

#include "engine/Template.h"
#include "engine/World.h"

using engine::GameObject;
using engine::Ref;

namespace {
std::map<std::string, std::unique_ptr<Pool>, std::less<>>& Pools() {
  static std::map<std::string, std::unique_ptr<Pool>, std::less<>> pools;
  return pools;
}
std::map<std::string, Ref<GameObject>, std::less<>>& Holders() {
  static std::map<std::string, Ref<GameObject>, std::less<>> holders;
  return holders;
}
// Empty text counts as blank too, since all_of is true for an empty range. The unsigned char
// matters: isspace is undefined for negative values.
bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
const bool g_resetHook = [] {
  engine::World::AddResetHook("ObjectPool", [] { ObjectPool::Reset(); });
  return true;
}();
}  // namespace

std::string PoolTemplate::Name() const {
  if (resource) return resource->name();
  if (GameObject* o = object.get()) return o->name();
  return {};
}

GameObject* PoolTemplate::Instantiate() const {
  if (resource) return engine::Instantiate(resource, nullptr);
  if (GameObject* o = object.get()) return engine::Instantiate(o, nullptr);
  return nullptr;
}

// ---------------------------------------------------------------- Pool

Pool::Pool(PoolTemplate tmpl, std::string_view group) : template_(std::move(tmpl)) {
  group_ = IsBlank(group) ? template_.Name() : std::string(group);
}

GameObject* Pool::Spawn() {
  // Instances destroyed from outside (the doll's pieces go with the doll) are forgotten here:
  // each one left behind would hold its life token, and a long session spawns thousands.
  auto gone = [](const Ref<GameObject>& r) { return !r; };
  std::erase_if(active_, gone);
  std::erase_if(inactive_, gone);
  GameObject* object = nullptr;
  // The purge above guarantees that the front entry is alive. Parked objects are taken from the
  // front and added at the back, so the one parked longest is reused first.
  if (!inactive_.empty()) {
    object = inactive_.front().get();
    inactive_.pop_front();
  }
  if (object) {
    object->SetActive(true);
    object->SetParent(nullptr, true);
  } else {
    object = template_.Instantiate();
    if (!object) return nullptr;
    // Despawn finds the pool by the object's name, so a copy must carry the template's name.
    object->SetName(template_.Name());
    object->SetActive(true);
  }
  active_.emplace_back(object);
  return object;
}

// Leaves active_ alone so that DespawnAll can call it while looping over that list; the callers
// remove the entry themselves.
void Pool::Park(GameObject* object) {
  if (GameObject* holder = ObjectPool::GetHolder(group_)) object->SetParent(holder, true);
  object->SetActive(false);
  inactive_.emplace_back(object);
}

void Pool::Despawn(GameObject* object) {
  if (!object) return;
  Park(object);
  // An object adopted by ObjectPool::Despawn was never listed as active, so finding no entry is
  // normal.
  auto it = std::find_if(active_.begin(), active_.end(), [&](const Ref<GameObject>& r) { return r.get() == object; });
  if (it != active_.end()) active_.erase(it);
}

void Pool::DespawnAll() {
  for (auto& r : active_)
    if (GameObject* o = r.get()) Park(o);
  active_.clear();
}

void Pool::Destroy() {
  // Parking the active instances first puts them all in inactive_, so one loop destroys everything
  // the pool holds.
  DespawnAll();
  for (auto& r : inactive_)
    if (GameObject* o = r.get()) engine::Destroy(o);
  template_ = PoolTemplate{};
  inactive_.clear();
}

// ---------------------------------------------------------------- ObjectPool

Pool* ObjectPool::GetPool(const PoolTemplate& tmpl, std::string_view group) {
  if (tmpl.IsNone()) return nullptr;
  std::string name = tmpl.Name();
  auto& pools = Pools();
  auto it = pools.find(name);
  if (it == pools.end()) it = pools.emplace(name, std::make_unique<Pool>(tmpl, group)).first;
  return it->second.get();
}

GameObject* ObjectPool::GetHolder(std::string_view groupName) {
  if (IsBlank(groupName)) return nullptr;
  auto& holders = Holders();
  auto it = holders.find(groupName);
  // A holder destroyed from outside leaves an empty Ref here; a new one is then made and stored
  // under the same key.
  if (it != holders.end() && it->second) return it->second.get();
  GameObject* holder = GameObject::Create(std::string(groupName));
  holders[std::string(groupName)] = holder;
  return holder;
}

GameObject* ObjectPool::Spawn(const PoolTemplate& tmpl, engine::Vector3 position, engine::Vector3 rotation, GameObject* parent,
                              std::string_view group) {
  Pool* pool = GetPool(tmpl, group);
  if (!pool) return nullptr;
  GameObject* object = pool->Spawn();
  if (!object) return nullptr;
  // Set on every spawn because a reused instance still stands where it was parked. The parent
  // comes afterwards, with the world placement kept, so position and rotation are world values.
  object->transform().SetPosition(position);
  object->transform().SetEulerAngles(rotation);
  if (parent) object->SetParent(parent, true);
  return object;
}

GameObject* ObjectPool::SpawnEffect(const PoolTemplate& tmpl, engine::Vector3 position, GameObject* parent,
                                    std::string_view group) {
  GameObject* object = Spawn(tmpl, position, {0, 0, 0}, parent, group);
  // Has to follow the parenting in Spawn, which changes the local scale in order to keep the world
  // size.
  if (object) object->transform().localScale = {1, 1, 1};
  return object;
}

GameObject* ObjectPool::Spawn(const PoolTemplate& tmpl, GameObject* parent, std::string_view group) {
  return Spawn(tmpl, {}, {}, parent, group);
}

GameObject* ObjectPool::Spawn(const PoolTemplate& tmpl, std::string_view group) { return Spawn(tmpl, {}, {}, nullptr, group); }

GameObject* ObjectPool::Spawn(const PoolTemplate& tmpl, engine::Vector3 position, engine::Vector3 rotation, std::string_view group) {
  return Spawn(tmpl, position, rotation, nullptr, group);
}

// An instance must keep its name while it is out: renamed, it would be parked in the pool of the
// new name.
void ObjectPool::Despawn(GameObject* object) {
  if (!object) return;
  // An object no pool made gets a pool of its own, with itself as the template.
  Pool* pool = GetPool(PoolTemplate(object), {});
  pool->Despawn(object);
}

void ObjectPool::DespawnAll() {
  for (auto& [name, pool] : Pools()) pool->DespawnAll();
}

void ObjectPool::DespawnPool(GameObject* object) {
  if (!object) return;
  // The object only supplies the name here; the whole pool is parked, whether or not this object
  // belongs to it.
  auto it = Pools().find(object->name());
  if (it == Pools().end()) {
    Despawn(object);
    return;
  }
  it->second->DespawnAll();
}

void ObjectPool::DespawnPoolGroup(std::string_view group) {
  for (auto& [name, pool] : Pools())
    if (pool->Group() == group) pool->DespawnAll();
}

void ObjectPool::DestroyPool(GameObject* object) {
  if (!object) return;
  auto& pools = Pools();
  auto it = pools.find(object->name());
  if (it == pools.end()) {
    engine::Destroy(object);
    return;
  }
  // Copied, because the pool that owns the string is erased before the comparison.
  std::string group = it->second->Group();
  it->second->Destroy();
  pools.erase(it);
  // A holder named after the template belongs to this pool's own default group. Under another
  // group name other pools may still park there, so that holder stays.
  if (group == object->name()) {
    auto h = Holders().find(group);
    if (h != Holders().end()) {
      if (GameObject* holder = h->second.get()) engine::Destroy(holder);
      Holders().erase(h);
    }
  }
}

void ObjectPool::DestroyPoolGroup(std::string_view group) {
  auto h = Holders().find(group);
  if (h == Holders().end()) return;
  auto& pools = Pools();
  for (auto it = pools.begin(); it != pools.end();) {
    if (it->second->Group() == group) {
      it->second->Destroy();
      it = pools.erase(it);
    } else {
      ++it;
    }
  }
  // Read only now: destroying the pools parks their active objects, which may have put a new
  // holder in this entry. The map iterator stays valid through that.
  if (GameObject* holder = h->second.get()) engine::Destroy(holder);
  Holders().erase(h);
}

void ObjectPool::DestroyAll() {
  // Pools go before holders, since parking during Destroy can still create a holder, which the
  // loop below then removes.
  for (auto& [name, pool] : Pools()) pool->Destroy();
  Pools().clear();
  for (auto& [name, holder] : Holders())
    if (GameObject* h = holder.get()) engine::Destroy(h);
  Holders().clear();
}

// The Pool objects are freed here, so a pointer obtained from GetPool must not be kept across a
// reset.
void ObjectPool::Reset() {
  Pools().clear();
  Holders().clear();
}
