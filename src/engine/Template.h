#pragma once
// Templates: JSON node trees built into objects through a registry of component types.
// Format: docs/content.md.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  template <typename T>
  static void Register(const std::string& name) {
    RegisterFactory(name, std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
  }
  static void RegisterFactory(const std::string& name, std::type_index type, Factory factory);
  static std::unique_ptr<Component> Create(std::string_view name);
  static bool Has(std::string_view name);
  // The registered name of a component's class, or its compiler name when unregistered.
  static std::string NameOf(const Component& c);
};

// Reads one component's properties, naming the file, node path and property when one fails.
class PropertyReader {
 public:
  PropertyReader(const Json& props, std::string file, std::string nodePath, std::string component,
                 GameObject* templateRoot, GameObject* node, std::function<GameObject*(std::string_view)> resolve);

  bool Has(const char* key) const;
  const Json* Raw(const char* key) const;

  // Each Read leaves `out` unchanged and returns false when the key is absent; a value of the
  // wrong type is logged and also leaves `out` unchanged.
  bool Read(const char* key, bool& out);
  bool Read(const char* key, int& out);
  bool Read(const char* key, float& out);
  bool Read(const char* key, double& out);
  bool Read(const char* key, std::string& out);
  bool Read(const char* key, Vector2& out);
  bool Read(const char* key, Vector3& out);
  bool Read(const char* key, Color& out);
  bool Read(const char* key, std::vector<int>& out);
  bool Read(const char* key, std::vector<float>& out);
  bool Read(const char* key, std::vector<std::string>& out);
  // A node reference: a path from the template root.
  bool ReadNode(const char* key, GameObject*& out);
  bool ReadNodes(const char* key, std::vector<GameObject*>& out);
  template <typename T>
  bool ReadComponent(const char* key, T*& out) {
    GameObject* g = nullptr;
    if (!ReadNode(key, g)) return false;
    if (!g) { out = nullptr; return true; }
    T* t = g->GetComponent<T>();
    if (!t) {
      Fail(key, "node '" + g->name() + "' has no such component");
      return false;
    }
    out = t;
    return true;
  }
  template <typename T>
  bool ReadComponents(const char* key, std::vector<T*>& out) {
    std::vector<GameObject*> nodes;
    if (!ReadNodes(key, nodes)) return false;
    out.clear();
    for (GameObject* g : nodes) {
      T* t = g ? g->GetComponent<T>() : nullptr;
      if (g && !t) Fail(key, "node '" + g->name() + "' has no such component");
      out.push_back(t);
    }
    return true;
  }
  // A value from a fixed list of names ("Hair" -> 1).
  bool ReadEnum(const char* key, int& out, const std::vector<std::pair<std::string, int>>& names);
  // Resolves a node path given inside another structure.
  GameObject* ResolveNode(const Json& value, const char* key);

  void Fail(const char* key, const std::string& what);
  GameObject* node() const { return node_; }
  const std::string& file() const { return file_; }

 private:
  const Json& props_;
  std::string file_, nodePath_, component_;
  GameObject* root_;
  GameObject* node_;
  std::function<GameObject*(std::string_view)> resolve_;
};

bool ParseColor(const Json& value, Color& out);

// Builds a template under `parent` (or at the scene root). The instance gets the template's name.
GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<const Template>& tmpl, GameObject* parent = nullptr);
// A copy of an existing object. References inside the copied subtree point into the copy;
// references outside it keep pointing at the originals.
GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);

}  // namespace engine
