/*
 * Implements the scene tree: placing objects within their parents, moving them between owners, and
 * delivering lifecycle callbacks to components. Placement is not cached; sizes and matrices are
 * recomputed through the parent chain on each query, so a changed anchor shows at the next read.
 * Activation runs down the tree, a component's Awake coming before its OnEnable, and World is told
 * of each switch just before the callback. While World::InBatch() holds, flags still change but
 * these callbacks are held back. Ownership moves as a unique_ptr between a parent's children_ and
 * World's roots.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace engine {


// ---------------------------------------------------------------- RectTransform

RectTransform* RectTransform::parent() const {
  return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

Vector2 RectTransform::ParentSize() const {
  RectTransform* p = parent();
  // Without a parent the anchors contribute nothing, so size() equals sizeDelta.
  return p ? p->size() : Vector2{0, 0};
}

Vector2 RectTransform::ParentRectMin() const {
  RectTransform* p = parent();
  return p ? p->rect().min() : Vector2{0, 0};
}

Vector2 RectTransform::size() const {
  Vector2 ps = ParentSize();
  // The anchors take a share of the parent and sizeDelta is added: a parent width of 200, anchors
  // 0.25 to 0.75 and sizeDelta 10 give 110.
  return Vector2::Scale(ps, anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  // The pivot is the local origin, so a width of 100 with pivot 0.5 spans -50 to 50.
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// Moves the lower-left corner while the upper-right stays put. With sizeDelta 100, pivot 0.5 and
// position 0, offsetMin is -50; setting -30 gives offset 20, sizeDelta 80 and position 10, so
// offsetMax is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  sizeDelta -= offset;
  anchoredPosition += Vector2::Scale(offset, Vector2{1, 1} - pivot);
}

// The mirror of SetOffsetMin: the lower-left corner stays put, so the position shifts by the
// pivot's share of the growth.
void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  sizeDelta += offset;
  anchoredPosition += Vector2::Scale(offset, pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float s) {
  Vector2 ps = ParentSize();
  // Takes off what the anchors already supply: for s = 150 in a parent 200 wide with anchors 0 to
  // 1, sizeDelta becomes -50.
  if (horizontal) sizeDelta.x = s - ps.x * (anchorMax.x - anchorMin.x);
  else sizeDelta.y = s - ps.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

Vector3 RectTransform::localPosition() const {
  Vector2 ps = ParentSize();
  // The pivot's anchor reference point inside the parent's rectangle.
  Vector2 anchorAtPivot = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
  // With a parent spanning -100 to 100, anchors 0 to 1 and own pivot 0.25, the reference is -100 +
  // 200 * 0.25 = -50.
  Vector2 ref = ParentRectMin() + Vector2::Scale(ps, anchorAtPivot);
  Vector2 p = ref + anchoredPosition;
  return {p.x, p.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  Vector3 current = localPosition();
  // Shifts by the difference, so the anchors keep their values and only the offset from them
  // changes.
  anchoredPosition += Vector2{p.x - current.x, p.y - current.y};
  localZ = p.z;
}

Affine2 RectTransform::LocalMatrix() const {
  Vector3 lp = localPosition();
  return Affine2::TRS({lp.x, lp.y}, localEulerAngles, {localScale.x, localScale.y});
}

Affine2 RectTransform::WorldMatrix() const {
  Affine2 m = LocalMatrix();
  // Each parent goes on the left, because the child's own transform must apply first.
  for (RectTransform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
  return m;
}

Vector3 RectTransform::position() const {
  // The local origin is the pivot, so this is the pivot's world position. Depth is a plain sum of
  // localZ, untouched by scale or rotation.
  Vector2 p = WorldMatrix().Apply({0, 0});
  float z = localZ;
  for (RectTransform* q = parent(); q; q = q->parent()) z += q->localZ;
  return {p.x, p.y, z};
}

void RectTransform::SetPosition(Vector3 world) {
  RectTransform* p = parent();
  // The point is brought into the parent's space, since localPosition is measured there. If the
  // parent's matrix cannot be inverted, Inverse gives the identity and the world point is used as
  // it is.
  Vector2 local = p ? p->WorldMatrix().Inverse().Apply(world.xy()) : world.xy();
  float pz = 0;
  for (RectTransform* q = p; q; q = q->parent()) pz += q->localZ;
  SetLocalPosition({local.x, local.y, world.z - pz});
}

float RectTransform::worldRotationZ() const { return eulerAngles().z; }

Vector3 RectTransform::eulerAngles() const {
  Vector3 e = localEulerAngles;
  // Angles are added per axis without wrapping, so 350 under a parent at 20 reads as 370.
  for (RectTransform* q = parent(); q; q = q->parent()) e = e + q->localEulerAngles;
  return e;
}

void RectTransform::SetEulerAngles(Vector3 world) {
  Vector3 parentE = parent() ? parent()->eulerAngles() : Vector3{};
  localEulerAngles = world - parentE;
}

Vector3 RectTransform::lossyScale() const {
  Vector3 s = localScale;
  for (RectTransform* q = parent(); q; q = q->parent()) s = {s.x * q->localScale.x, s.y * q->localScale.y, s.z * q->localScale.z};
  return s;
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  Rect r = rect();
  Affine2 m = WorldMatrix();
  Vector3 pos = position();
  Vector2 c[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  for (int i = 0; i < 4; ++i) {
    Vector2 w = m.Apply(c[i]);
    out[i] = {w.x, w.y, pos.z};
  }
}

Vector2 RectTransform::InverseTransformPoint(Vector2 world) const { return WorldMatrix().Inverse().Apply(world); }
Vector2 RectTransform::TransformPoint(Vector2 local) const { return WorldMatrix().Apply(local); }

void RectTransform::SetParent(RectTransform* newParent, bool worldPositionStays) {
  GameObject* self = owner_;
  GameObject* np = newParent ? newParent->owner_ : nullptr;
  if (np == self->parent_) return;
  // Starts at the new parent itself, so parenting an object to itself is refused too. A cycle
  // would make the object its own owner and leave the upward walks without an end.
  for (GameObject* a = np; a; a = a->parent_) {
    if (a == self) {
      Log::Error("cannot make '" + self->name() + "' a child of its own descendant '" + np->name() + "'");
      return;
    }
  }
  // The active state and world placement depend on the parent chain, so they must be read before
  // parent_ changes.
  bool wasActive = self->activeInHierarchy();
  Vector3 worldPos = position();
  Vector3 worldEuler = eulerAngles();
  Vector3 worldScale = lossyScale();

  std::unique_ptr<GameObject> holder;
  if (self->parent_) {
    auto& sib = self->parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == self; });
    // The holder owns the object between the two lists; erasing the entry without moving it out
    // first would delete the object.
    holder = std::move(*it);
    sib.erase(it);
  } else {
    holder = World::TakeRoot(self);
  }
  self->parent_ = np;
  if (np) np->children_.push_back(std::move(holder));
  else World::AddRoot(std::move(holder));

  if (worldPositionStays) {
    Vector3 ps = np ? np->transform_.lossyScale() : Vector3::One();
    // A parent scale of almost zero cannot be divided out, so the world scale is then taken as the
    // local one.
    auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    SetEulerAngles(worldEuler);
    SetPosition(worldPos);
  }
  bool nowActive = self->activeInHierarchy();
  // Callbacks run only when the effective state flips; a move between two active parents delivers
  // none.
  if (wasActive != nowActive) self->SetActiveInHierarchy(nowActive);
}

int RectTransform::GetSiblingIndex() const {
  GameObject* self = owner_;
  if (!self->parent_) return World::RootIndex(self);
  auto& sib = self->parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == self) return static_cast<int>(i);
  return -1;
}

void RectTransform::SetSiblingIndex(int index) {
  GameObject* self = owner_;
  if (!self->parent_) {
    World::MoveRoot(self, index);
    return;
  }
  auto& sib = self->parent_->children_;
  int from = GetSiblingIndex();
  // The clamp is what lets SetAsLastSibling pass a huge index.
  int to = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
  if (from < 0 || from == to) return;
  auto holder = std::move(sib[from]);
  sib.erase(sib.begin() + from);
  // The target index counts positions after the removal: moving A to 2 in A, B, C leaves B, C, and
  // inserting at 2 gives B, C, A.
  sib.insert(sib.begin() + to, std::move(holder));
}

int RectTransform::childCount() const { return static_cast<int>(owner_->children_.size()); }

RectTransform* RectTransform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &owner_->children_[index]->transform_;
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
  // The tokens are cleared before the members are destroyed, so a Ref to this object or its
  // components already reads as none while their destructors run.
  life_->alive = false;
  for (auto& c : components_) c->life_->alive = false;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  // The constructor is private, which std::make_unique could not reach.
  std::unique_ptr<GameObject> g(new GameObject(std::move(name)));
  GameObject* raw = g.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(g));
  } else {
    World::AddRoot(std::move(g));
  }
  return raw;
}

GameObject* GameObject::root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  bool now = activeInHierarchy();
  // Under an inactive ancestor only the flag changes; the callbacks follow when that ancestor is
  // switched on.
  if (was != now) SetActiveInHierarchy(now);
}

void GameObject::SetActiveInHierarchy(bool nowActive) {
  if (World::InBatch()) return;  // delivered when the batch ends
  if (nowActive) {
    // Indexed, with the size read again each round, because a callback may add components and
    // reallocate the vector, which would invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroyed_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (!activeInHierarchy()) return;  // Awake switched us off again
      }
      if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_) {
        // Set before the callback, so that if OnEnable switches the object off, the nested pass
        // sees the flag and delivers the matching OnDisable.
        c->enabledCalled_ = true;
        World::Enabled(c);
        c->OnEnable();
        if (!activeInHierarchy()) return;
      }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
      GameObject* child = children_[i].get();
      if (child->activeSelf_ && !child->destroyPending_) child->SetActiveInHierarchy(true);
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        World::Disabled(c);
        c->OnDisable();
      }
      // Runs for disabled components as well, and after OnDisable, so routines started there are
      // stopped too.
      Routines::StopAll(c);
    }
    for (size_t i = 0; i < children_.size(); ++i) {
      GameObject* child = children_[i].get();
      if (child->activeSelf_) child->SetActiveInHierarchy(false);
    }
  }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  if (raw->typeName_.empty()) raw->typeName_ = ComponentRegistry::NameOf(*raw);
  components_.push_back(std::move(c));
  // On an inactive object Awake waits until SetActiveInHierarchy reaches the component.
  if (World::InBatch() || !activeInHierarchy()) return;
  raw->awoken_ = true;
  raw->Awake();
  // Everything is checked again because Awake may have disabled or destroyed the component,
  // switched the object off, or already caused OnEnable through SetEnabled.
  if (raw->enabled_ && !raw->enabledCalled_ && !raw->destroyed_ && activeInHierarchy()) {
    raw->enabledCalled_ = true;
    World::Enabled(raw);
    raw->OnEnable();
  }
}

Component* GameObject::AddComponent(std::string_view typeName) {
  auto c = ComponentRegistry::Create(typeName);
  if (!c) return nullptr;
  Component* raw = c.get();
  Attach(std::move(c));
  return raw;
}

// Empty and "." parts are passed over, so "./a//b" equals "a/b" and an empty path returns this
// object. There is no backtracking: if the first "list" lacks the next name, a second "list" is
// not tried.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* g = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    const GameObject* next = nullptr;
    for (auto& c : g->children_) {
      if (!c->destroyPending_ && c->name_ == part) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    g = next;
  }
  return const_cast<GameObject*>(g);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
  // Direct children are compared before any is descended into: with children A, holding its own X,
  // and X, the direct X is found before A/X.
  for (auto& c : children_) {
    if (c->destroyPending_) continue;
    if (c->name_ == name) return c.get();
  }
  for (auto& c : children_) {
    if (c->destroyPending_) continue;
    if (GameObject* g = c->FindDeep(name)) return g;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  std::string p = name_;
  for (const GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
  return p;
}

// ---------------------------------------------------------------- Component

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored, so a later activation of the object reads it and delivers the
  // callback then.
  if (!owner_ || destroyed_ || World::InBatch() || !owner_->activeInHierarchy()) return;
  if (enabled) {
    // Handles a component that the activation pass has not reached yet; that pass then sees
    // awoken_ and does not call Awake again.
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    // Awake may itself have called SetEnabled, so both flags are read again.
    if (!enabledCalled_ && enabled_) {
      enabledCalled_ = true;
      World::Enabled(this);
      OnEnable();
    }
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    World::Disabled(this);
    OnDisable();
  }
}

void Destroy(GameObject* object) {
  // Null and objects already marked destroyed are ignored; the rest are queued, so the pointer is
  // not deleted here.
  if (object && !object->IsDestroyed()) World::QueueDestroy(object);
}

void Destroy(Component* component) {
  if (component && !component->IsDestroyed()) World::QueueDestroy(component);
}

}  // namespace engine
