#pragma once
// Scene objects: GameObject (name, active flag, parent, ordered children, components) with a
// RectTransform, and the Component base with its lifecycle. Children are owned by their parent,
// root objects by the world. Destroy is deferred to the end of the frame; Ref<T> is a weak
// handle that reads as none once its object is gone.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Assert.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Component;
class PropertyReader;
class Template;

struct LifeToken {
  bool alive = true;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->Life() : nullptr) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.get()), life_(o.get() ? o.get()->Life() : nullptr) {}
  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* Checked() const {
    T* p = get();
    ENGINE_ASSERT(p, "a Ref was followed to an object that is gone or was never set: check it with if (ref) first");
    return p;
  }
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

enum class Space { Self = 0, World = 1 };

// Placement of an object: anchors and pivot within the parent's rectangle, plus rotation and
// scale. Every object has one; an object whose parent has no size is placed by its anchored
// position alone, like a plain transform.
class RectTransform {
 public:
  explicit RectTransform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }
  RectTransform* parent() const;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{0, 0};
  float localZ = 0;
  Vector3 localEulerAngles{0, 0, 0};
  Vector3 localScale{1, 1, 1};

  // The rectangle in local space (relative to the pivot) and its size.
  Rect rect() const;
  Vector2 size() const;
  Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
  Vector2 offsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1, 1} - pivot); }
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  void SetSizeWithCurrentAnchors(bool horizontal, float size);
  void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; }
  // Anchors (0,0)-(1,1) with zero offsets: fill the parent.
  void Stretch();

  Vector3 localPosition() const;
  void SetLocalPosition(Vector3 p);

  Affine2 LocalMatrix() const;
  Affine2 WorldMatrix() const;
  Vector3 position() const;  // world
  void SetPosition(Vector3 world);
  float worldRotationZ() const;
  Vector3 eulerAngles() const;  // world, summed along the parents
  void SetEulerAngles(Vector3 world);
  Vector3 lossyScale() const;
  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vector3 out[4]) const;
  Vector2 InverseTransformPoint(Vector2 world) const;
  Vector2 TransformPoint(Vector2 local) const;

  // Parent, sibling order.
  void SetParent(RectTransform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  int childCount() const;
  RectTransform* GetChild(int index) const;

 private:
  Vector2 ParentSize() const;
  Vector2 ParentRectMin() const;
  GameObject* owner_;
};

class GameObject {
 public:
  // Creates an object under `parent`, or at the scene root.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int layer = 0;  // render layer, for cameras' culling masks

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  RectTransform& transform() { return transform_; }
  const RectTransform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  void SetParent(GameObject* parent, bool worldPositionStays = true) {
    transform_.SetParent(parent ? &parent->transform_ : nullptr, worldPositionStays);
  }
  GameObject* root();

  // Components.
  template <typename T, typename... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // Adds a component by its registered type name; none for an unknown name.
  Component* AddComponent(std::string_view typeName);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  void GetComponents(std::vector<T*>& out) const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Finds by name path ("content/list/buttonBattle"), following the first child of each name.
  GameObject* Find(std::string_view path) const;
  // The first descendant (depth first, inactive ones included) with this exact name.
  GameObject* FindDeep(std::string_view name) const;
  // The component T on the first descendant named `name`: how screens bind their controls.
  template <typename T>
  T* Find(std::string_view name) const {
    GameObject* go = FindDeep(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // The node path from the root ("UIHome/context/buttonBattle").
  std::string Path() const;

  bool IsDestroyed() const { return destroyPending_; }
  const std::shared_ptr<LifeToken>& Life() const { return life_; }

  // Where the object was built from (for cloning); empty for objects made in code.
  std::shared_ptr<const Template> sourceTemplate;
  const void* sourceNode = nullptr;  // the node's JSON within sourceTemplate
  std::string sourcePath;            // the node's path within its template
  Ref<GameObject> templateRoot;      // the instance root it was built under

 private:
  friend class RectTransform;
  friend class World;
  friend class Component;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> c);
  void SetActiveInHierarchy(bool nowActive);
  void CollectComponentsForDestroy();

  std::string name_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  RectTransform transform_;
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return owner_; }
  RectTransform& transform() const { return owner_->transform(); }
  const std::string& typeName() const { return typeName_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyed_; }

  // Lifecycle: Awake once when the object is first active, OnEnable/OnDisable as it is switched
  // on and off, Start before the first Update, OnDestroy at the end.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Lower runs earlier in each frame phase.
  virtual int ExecutionOrder() const { return 0; }
  // Reads the component's template properties; called after the whole tree exists, before Awake.
  virtual void Deserialize(PropertyReader& /*props*/) {}

  RoutineHandle StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
  void StopRoutine(RoutineHandle handle) { Routines::Stop(handle); }
  void StopAllRoutines() { Routines::StopAll(this); }

  template <typename T>
  T* GetComponent() const { return owner_->GetComponent<T>(); }

  const std::shared_ptr<LifeToken>& Life() const { return life_; }
  bool IsDestroyed() const { return destroyed_; }
  bool awoken() const { return awoken_; }

  int routineCount_ = 0;  // routines running on this component (scheduler bookkeeping)

 private:
  friend class GameObject;
  friend class World;
  friend class ComponentRegistry;
  friend struct WorldInternals;
  GameObject* owner_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered without a matching OnDisable
  bool destroyed_ = false;
  int updateSlot_ = -1;        // position in the world's update list
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

// Deferred destruction: the object (or component) goes at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Immediate destruction (world teardown, tools).
void DestroyImmediate(GameObject* object);

template <typename T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
  return nullptr;
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& c : children_) {
    if (!includeInactive && !c->activeSelf()) continue;
    if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  GetComponents<T>(out);
  for (auto& c : children_) {
    if (!includeInactive && !c->activeSelf()) continue;
    c->GetComponentsInChildren<T>(out, includeInactive);
  }
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (auto* t = g->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
