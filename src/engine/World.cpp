/*
 * Owns the scene's root objects, drives the components' Start, Update and LateUpdate calls, and
 * carries out destroys that were put off. The functions share one static State. Enabled puts a
 * component on the update list and, until it has started, on the start queue as well; RunStarts
 * empties that queue, and the walks skip whatever has not started. QueueDestroy only flags and
 * records, and FlushDestroys does the work later. Disabled clears a component's entries in the
 * update list and the pending queues, so it has to run before the component is freed.
 */
#include "engine/World.h"

#include <algorithm>
#include <utility>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {
// The update list may contain nulls, counted by holes. A component's updateSlot_ is its index
// there, -2 while it waits in pendingAdds, and -1 when it is in neither.
struct State {
  std::vector<std::unique_ptr<GameObject>> roots;
  std::vector<Component*> updateList;   // enabled components, by execution order
  std::vector<Component*> pendingAdds;  // enabled while the update list was being walked
  std::vector<Component*> pendingStart;
  std::vector<Component*> startScratch;
  std::vector<Ref<GameObject>> destroyObjects;
  std::vector<Ref<Component>> destroyComponents;
  bool walking = false;
  size_t holes = 0;
  int batchDepth = 0;
  std::vector<Ref<GameObject>> batchRoots;
};
State& S() {
  static State s;
  return s;
}
// Reset runs these hooks but does not remove them, so one registration lasts for the whole
// process.
std::vector<std::pair<std::string, std::function<void()>>>& ResetHooks() {
  static std::vector<std::pair<std::string, std::function<void()>>> hooks;
  return hooks;
}

}  // namespace

struct WorldInternals {
// Keeps the update list in execution order: a component goes after every one of the same or a
// lower order (holes count as order 0), so most inserts are appends.
static void InsertSorted(Component* c) {
  auto& list = S().updateList;
  int order = c->ExecutionOrder();
  // Scans from the back and stops at the first entry of equal or lower order: with orders -10, 0,
  // 5, a new 0 passes the 5 and lands at index 2. Entries pushed back need a new updateSlot_,
  // hence the loop from pos.
  size_t pos = list.size();
  while (pos > 0 && (list[pos - 1] ? list[pos - 1]->ExecutionOrder() : 0) > order) --pos;
  list.insert(list.begin() + static_cast<long>(pos), c);
  for (size_t i = pos; i < list.size(); ++i)
    if (list[i]) list[i]->updateSlot_ = static_cast<int>(i);
}

// Erasing shifts entries, which would make a running walk skip components, so this waits until the
// walk is over.
static void CompactUpdateList() {
  auto& s = S();
  if (s.holes == 0) return;
  std::erase(s.updateList, nullptr);
  for (size_t i = 0; i < s.updateList.size(); ++i) s.updateList[i]->updateSlot_ = static_cast<int>(i);
  s.holes = 0;
}

static void MergePendingAdds() {
  auto& s = S();
  for (Component* c : s.pendingAdds)
    if (c) InsertSorted(c);
  s.pendingAdds.clear();
}

// Calls one phase on every started component, in execution order. Components enabled during the
// walk join after it.
static void WalkUpdateList(void (Component::*phase)()) {
  auto& s = S();
  s.walking = true;
  // While walking is set, Enabled diverts to pendingAdds and Disabled only nulls a slot, so
  // neither shifts the indices still to come. A component disabled by an earlier callback is found
  // as null and skipped.
  const size_t n = s.updateList.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = s.updateList[i];
    if (c && c->started_) (c->*phase)();
  }
  s.walking = false;
  MergePendingAdds();
  CompactUpdateList();
}

// Every component on an active object, held weakly: a notification may destroy others.
static std::vector<Ref<Component>> ActiveComponents() {
  std::vector<Ref<Component>> targets;
  std::vector<Component*> comps;
  for (auto& r : S().roots) r->GetComponentsInChildren<Component>(comps);
  for (auto* c : comps) targets.emplace_back(c);
  return targets;
}

// Appends the components of the object and then of its descendants, parents before children. It
// collects pointers and sets no flag.
static void MarkPending(GameObject* g, std::vector<Component*>& comps) {
  for (auto& c : g->components()) comps.push_back(c.get());
  for (auto& child : g->children()) MarkPending(child.get(), comps);
}
};

namespace {
using W = WorldInternals;
}  // namespace

const std::vector<std::unique_ptr<GameObject>>& World::Roots() { return S().roots; }

void World::AddRoot(std::unique_ptr<GameObject> object) { S().roots.push_back(std::move(object)); }

std::unique_ptr<GameObject> World::TakeRoot(GameObject* object) {
  auto& roots = S().roots;
  auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == object; });
  if (it == roots.end()) return nullptr;
  auto holder = std::move(*it);
  roots.erase(it);
  return holder;
}

int World::RootIndex(const GameObject* object) {
  auto& roots = S().roots;
  for (size_t i = 0; i < roots.size(); ++i)
    if (roots[i].get() == object) return static_cast<int>(i);
  return -1;
}

void World::MoveRoot(GameObject* object, int index) {
  // The index counts positions after the removal: with roots A, B, C, moving A to 1 gives B, A, C.
  // An index out of range is clamped, and an object that is not a root is left where it is.
  auto holder = TakeRoot(object);
  if (!holder) return;
  auto& roots = S().roots;
  size_t to = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(roots.size())));
  roots.insert(roots.begin() + static_cast<long>(to), std::move(holder));
}

void World::Enabled(Component* c) {
  auto& s = S();
  if (!c->started_) s.pendingStart.push_back(c);
  if (s.walking) {
    c->updateSlot_ = -2;
    s.pendingAdds.push_back(c);
  } else {
    W::InsertSorted(c);
  }
}

void World::Disabled(Component* c) {
  auto& s = S();
  // Checks that the slot really holds this component, so a repeated call for one already removed
  // changes nothing.
  if (c->updateSlot_ >= 0 && c->updateSlot_ < static_cast<int>(s.updateList.size()) &&
      s.updateList[c->updateSlot_] == c) {
    s.updateList[c->updateSlot_] = nullptr;
    ++s.holes;
  } else if (c->updateSlot_ == -2) {
    for (auto& p : s.pendingAdds)
      if (p == c) p = nullptr;
  }
  c->updateSlot_ = -1;
  for (auto& p : s.pendingStart)
    if (p == c) p = nullptr;
}

void World::RunStarts() {
  auto& s = S();
  // Starts may enable more components; those start on the next frame.
  s.startScratch.swap(s.pendingStart);
  for (Component* c : s.startScratch) {
    // An earlier Start may have disabled this component. It is dropped here, and Enabled queues it
    // again later because it has not started.
    if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
    // Set before the call, so a Start that disables and re-enables its own component does not
    // queue a second Start.
    c->started_ = true;
    c->Start();
  }
  s.startScratch.clear();
}

void World::RunUpdates() { W::WalkUpdateList(&Component::Update); }

void World::RunLateUpdates() { W::WalkUpdateList(&Component::LateUpdate); }

void World::Step() {
  RunStarts();
  RunUpdates();
}

void World::SendApplicationPause(bool paused) {
  // Checked again at each turn, because an earlier callback may have destroyed or disabled this
  // component.
  for (auto& t : W::ActiveComponents())
    if (t && t->enabled()) t->OnApplicationPause(paused);
}

void World::SendApplicationQuit() {
  for (auto& t : W::ActiveComponents())
    if (t && t->enabled()) t->OnApplicationQuit();
}

void World::BeginBatch() { ++S().batchDepth; }

void World::QueueAwake(GameObject* object) {
  if (object) S().batchRoots.emplace_back(object);
}

void World::EndBatch() {
  auto& s = S();
  // Batches nest, and only the outermost end delivers: with two open, the depth goes from 2 to 1
  // and returns here.
  if (--s.batchDepth > 0) return;
  // Takes the queue first, because the callbacks may open a batch of their own and add to it.
  auto roots = std::move(s.batchRoots);
  s.batchRoots.clear();
  for (auto& r : roots)
    if (r && r->activeInHierarchy()) r->SetActiveInHierarchy(true);
}

bool World::InBatch() { return S().batchDepth > 0; }

void World::QueueDestroy(GameObject* object) {
  object->destroyPending_ = true;
  S().destroyObjects.emplace_back(object);
}

void World::QueueDestroy(Component* component) {
  component->destroyed_ = true;  // GetComponent no longer sees it
  S().destroyComponents.emplace_back(component);
}

// Runs the shutdown callbacks without freeing the component; the caller deletes it. OnDisable
// comes before OnDestroy, and OnDestroy is skipped for a component that never awoke.
void World::DestroyComponentNow(Component* c) {
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    World::Disabled(c);
    c->OnDisable();
  }
  Routines::StopAll(c);
  if (c->awoken_) c->OnDestroy();
  // Repeats the removal in case a callback put the component back on a list.
  World::Disabled(c);
  c->destroyed_ = true;
  c->life_->alive = false;
}

void DestroyImmediate(GameObject* g) { World::DestroyObjectNow(g); }

void World::DestroyObjectNow(GameObject* g) {
  if (!g) return;
  g->destroyPending_ = true;
  if (g->activeInHierarchy()) g->SetActiveInHierarchy(false);
  std::vector<Component*> comps;
  W::MarkPending(g, comps);
  // The whole subtree is shut down before its memory is released below, so an OnDestroy can still
  // reach its neighbours.
  for (Component* c : comps) DestroyComponentNow(c);
  // Detach; the unique_ptr going out of scope deletes the subtree.
  std::unique_ptr<GameObject> holder;
  if (GameObject* p = g->parent_) {
    auto& sib = p->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [&](auto& q) { return q.get() == g; });
    if (it != sib.end()) {
      holder = std::move(*it);
      sib.erase(it);
    }
  } else {
    holder = World::TakeRoot(g);
  }
}

void World::FlushDestroys() {
  auto& s = S();
  // Destroy callbacks may queue more; loop until the queues are empty.
  while (!s.destroyComponents.empty() || !s.destroyObjects.empty()) {
    // Moved out so that callbacks can queue more without disturbing this loop. The refs are weak,
    // so an entry queued twice is handled once.
    auto comps = std::move(s.destroyComponents);
    s.destroyComponents.clear();
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (!c) continue;
      GameObject* owner = c->owner_;
      DestroyComponentNow(c);
      // Searched only after the callbacks, which may have changed the owner's component list. The
      // erase frees the component.
      auto& list = owner->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](auto& q) { return q.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    auto objects = std::move(s.destroyObjects);
    s.destroyObjects.clear();
    for (auto& ref : objects)
      if (GameObject* g = ref.get()) DestroyObjectNow(g);
  }
}

void World::Reset() {
  auto& s = S();
  Routines::Clear();
  while (!s.roots.empty()) DestroyObjectNow(s.roots.back().get());
  // Drops whatever the destroy callbacks queued during the loop above.
  s.destroyObjects.clear();
  s.destroyComponents.clear();
  s.updateList.clear();
  s.pendingAdds.clear();
  s.pendingStart.clear();
  s.holes = 0;
  s.batchDepth = 0;
  s.batchRoots.clear();
  Time::Reset();
  for (auto& [name, hook] : ResetHooks()) hook();
  ClearAssetCaches();
}

void World::AddResetHook(std::string name, std::function<void()> hook) {
  // A hook with a known name replaces the old one, so repeated setup does not run it twice.
  for (auto& [n, h] : ResetHooks()) {
    if (n == name) {
      h = std::move(hook);
      return;
    }
  }
  ResetHooks().emplace_back(std::move(name), std::move(hook));
}

GameObject* World::Find(std::string_view path) {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& r : S().roots) {
    // Root names may repeat. For "a/b", a root "a" without a "b" below it does not end the search;
    // the next root "a" is tried.
    if (r->IsDestroyed() || r->name() != head) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

// Inactive objects count too, as do those queued for destruction but not yet flushed.
size_t World::ObjectCount() {
  size_t n = 0;
  std::function<void(const GameObject*)> count = [&](const GameObject* g) {
    ++n;
    for (auto& c : g->children()) count(c.get());
  };
  for (auto& r : S().roots) count(r.get());
  return n;
}

}  // namespace engine
