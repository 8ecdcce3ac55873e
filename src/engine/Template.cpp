/*
 * Builds trees of game objects from JSON templates and copies existing objects. BuildNode creates
 * nodes and components, recursing through children and nested templates, and puts each component's
 * JSON on a pending list. Once the tree stands, the components read their properties through a
 * PropertyReader, so a node path may point to a node built later; awake is queued after that,
 * inside one World batch. Built nodes remember their template, JSON node and path, which lets
 * Instantiate rebuild them as copies. The registry turns type names into components.
 */
#include "engine/Template.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/Assert.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

// ---------------------------------------------------------------- registry

namespace {
// `types` guards against two types sharing a name, and `names` is the way back from a type to its
// name. The std::less<> maps can be searched with a string_view without building a string.
struct Registry {
  std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
  std::map<std::string, std::type_index, std::less<>> types;
  std::unordered_map<std::type_index, std::string> names;
};
// Constructed on first use, so a registration made during static initialisation works whatever
// order the source files are initialised in.
Registry& Reg() {
  static Registry r;
  return r;
}
}  // namespace

// Registering the same type again under its name is allowed and replaces the factory. A type
// registered under two names can be created by both, but NameOf gives the later one.
void ComponentRegistry::RegisterFactory(const std::string& name, std::type_index type, Factory factory) {
  auto [known, fresh] = Reg().types.emplace(name, type);
  ENGINE_ASSERT(fresh || known->second == type,
                "two component types are registered as '" + name + "': give each type a name of its own");
  Reg().factories[name] = std::move(factory);
  Reg().names[type] = name;
}

// An unknown name gives null. The name is stamped on the component here because CloneStructure
// later creates the copy's component from it, and property error messages show it.
std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  auto it = Reg().factories.find(name);
  if (it == Reg().factories.end()) return nullptr;
  auto c = it->second();
  c->typeName_ = std::string(name);
  return c;
}

bool ComponentRegistry::Has(std::string_view name) { return Reg().factories.find(name) != Reg().factories.end(); }

// Falls back to the class name without its namespaces when the type was never registered:
// "engine::Button" becomes "Button".
std::string ComponentRegistry::NameOf(const Component& c) {
  auto it = Reg().names.find(std::type_index(typeid(c)));
  if (it != Reg().names.end()) return it->second;
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(c).name();
  // __cxa_demangle allocates its result with malloc, so it must be freed here, after being copied
  // into `name`; freeing null on failure is harmless.
  std::free(demangled);
  if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

// ---------------------------------------------------------------- properties

bool ParseColor(const Json& v, Color& out) {
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // strtoul would stop silently at a bad digit, so each one is checked first. At most 8 digits
    // remain, which fit 32 bits.
    for (size_t i = 1; i < s.size(); ++i)
      if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    uint32_t value = static_cast<uint32_t>(std::strtoul(s.c_str() + 1, nullptr, 16));
    // Six digits carry no alpha, so an opaque one is appended: "#ffcc00" gives 0xffcc00, which
    // becomes 0xffcc00ff.
    if (s.size() == 7) value = (value << 8) | 0xFF;
    out = Color::FromRGBA(value);
    return true;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // The fourth value starts at 1, so a list of three numbers is opaque.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) return false;
      c[i] = v[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  return false;
}

PropertyReader::PropertyReader(const Json& props, std::string file, std::string nodePath, std::string component,
                               GameObject* templateRoot, GameObject* node,
                               std::function<GameObject*(std::string_view)> resolve)
    : props_(props),
      file_(std::move(file)),
      nodePath_(std::move(nodePath)),
      component_(std::move(component)),
      root_(templateRoot),
      node_(node),
      resolve_(std::move(resolve)) {}

// Properties that are not a JSON object count as having no keys at all.
bool PropertyReader::Has(const char* key) const { return props_.is_object() && props_.contains(key); }

const Json* PropertyReader::Raw(const char* key) const {
  // The const operator[] must not be given a missing key, so presence is checked first.
  if (!Has(key)) return nullptr;
  return &props_[key];
}

void PropertyReader::Fail(const char* key, const std::string& what) {
  Log::Error(file_ + ": node '" + nodePath_ + "', " + component_ + "." + key + ": " + what);
}

namespace {
bool IsVec(const Json& v, size_t n) {
  if (!v.is_array() || v.size() != n) return false;
  for (auto& e : v)
    if (!e.is_number()) return false;
  return true;
}
}  // namespace

// The pattern of the Read overloads: false without a message when the key is absent, false with a
// logged error when the value has the wrong type. `out` keeps its value in both cases, so callers
// can preload a default.
bool PropertyReader::Read(const char* key, bool& out) {
  const Json* v = Raw(key);
  if (!v) return false;
  if (!v->is_boolean()) { Fail(key, "expected true or false, got " + v->dump()); return false; }
  out = v->get<bool>();
  return true;
}

bool PropertyReader::Read(const char* key, int& out) {
  const Json* v = Raw(key);
  if (!v) return false;
  // A number written with a decimal point, such as 3.0, is stored as a float and is refused here.
  if (!v->is_number_integer()) { Fail(key, "expected an integer, got " + v->dump()); return false; }
  out = v->get<int>();
  return true;
}

bool PropertyReader::Read(const char* key, float& out) {
  const Json* v = Raw(key);
  if (!v) return false;
  if (!v->is_number()) { Fail(key, "expected a number, got " + v->dump()); return false; }
  out = v->get<float>();
  return true;
}

bool PropertyReader::Read(const char* key, double& out) {
  const Json* v = Raw(key);
  if (!v) return false;
  if (!v->is_number()) { Fail(key, "expected a number, got " + v->dump()); return false; }
  out = v->get<double>();
  return true;
}

bool PropertyReader::Read(const char* key, std::string& out) {
  const Json* v = Raw(key);
  if (!v) return false;
  // A null counts as a given, empty text, unlike an absent key, which leaves `out` as it was.
  if (v->is_null()) { out.clear(); return true; }
  if (!v->is_string()) { Fail(key, "expected a text, got " + v->dump()); return false; }
  out = v->get<std::string>();
  return true;
}

bool PropertyReader::Read(const char* key, Vector2& out) {
  const Json* v = Raw(key);
  if (!v) return false;
  if (!IsVec(*v, 2)) { Fail(key, "expected [x, y], got " + v->dump()); return false; }
  out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
  return true;
}

bool PropertyReader::Read(const char* key, Vector3& out) {
  const Json* v = Raw(key);
  if (!v) return false;
  // Two numbers are enough and give z = 0. ApplyRect has to correct that for a scale.
  if (IsVec(*v, 2)) { out = {(*v)[0].get<float>(), (*v)[1].get<float>(), 0}; return true; }
  if (!IsVec(*v, 3)) { Fail(key, "expected [x, y, z], got " + v->dump()); return false; }
  out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
  return true;
}

bool PropertyReader::Read(const char* key, Color& out) {
  const Json* v = Raw(key);
  if (!v) return false;
  Color c;
  if (!ParseColor(*v, c)) { Fail(key, "expected a colour like \"#ffcc00\" or \"#ffcc0080\", got " + v->dump()); return false; }
  out = c;
  return true;
}

bool PropertyReader::Read(const char* key, std::vector<int>& out) {
  const Json* v = Raw(key);
  if (!v) return false;
  if (!v->is_array()) { Fail(key, "expected a list of integers, got " + v->dump()); return false; }
  // Collected aside, so a bad element halfway through the list leaves `out` untouched.
  std::vector<int> r;
  for (auto& e : *v) {
    if (!e.is_number_integer()) { Fail(key, "expected a list of integers, got " + v->dump()); return false; }
    r.push_back(e.get<int>());
  }
  out = std::move(r);
  return true;
}

bool PropertyReader::Read(const char* key, std::vector<float>& out) {
  const Json* v = Raw(key);
  if (!v) return false;
  if (!v->is_array()) { Fail(key, "expected a list of numbers, got " + v->dump()); return false; }
  std::vector<float> r;
  for (auto& e : *v) {
    if (!e.is_number()) { Fail(key, "expected a list of numbers, got " + v->dump()); return false; }
    r.push_back(e.get<float>());
  }
  out = std::move(r);
  return true;
}

bool PropertyReader::Read(const char* key, std::vector<std::string>& out) {
  const Json* v = Raw(key);
  if (!v) return false;
  if (!v->is_array()) { Fail(key, "expected a list of texts, got " + v->dump()); return false; }
  std::vector<std::string> r;
  for (auto& e : *v) {
    if (!e.is_string()) { Fail(key, "expected a list of texts, got " + v->dump()); return false; }
    r.push_back(e.get<std::string>());
  }
  out = std::move(r);
  return true;
}

// Null means "no node" and is not an error, while a path that finds nothing is logged; both return
// null. The resolver, when there is one, takes precedence over a search from the root, which is
// how a copy redirects its references.
GameObject* PropertyReader::ResolveNode(const Json& value, const char* key) {
  if (value.is_null()) return nullptr;
  if (!value.is_string()) {
    Fail(key, "expected a node path, got " + value.dump());
    return nullptr;
  }
  std::string path = value.get<std::string>();
  if (path.empty() || path == ".") return root_;
  GameObject* g = resolve_ ? resolve_(path) : (root_ ? root_->Find(path) : nullptr);
  if (!g) Fail(key, "no node at path '" + path + "'");
  return g;
}

// True means that the key held a path or null, not that a node was found: a path without a node
// sets `out` to null and still returns true.
bool PropertyReader::ReadNode(const char* key, GameObject*& out) {
  const Json* v = Raw(key);
  if (!v) return false;
  if (!v->is_null() && !v->is_string()) { Fail(key, "expected a node path, got " + v->dump()); return false; }
  out = ResolveNode(*v, key);
  return true;
}

bool PropertyReader::ReadNodes(const char* key, std::vector<GameObject*>& out) {
  const Json* v = Raw(key);
  if (!v) return false;
  if (!v->is_array()) { Fail(key, "expected a list of node paths, got " + v->dump()); return false; }
  out.clear();
  // A path that cannot be resolved adds a null instead of being dropped, so the results keep the
  // positions of the JSON list.
  for (auto& e : *v) out.push_back(ResolveNode(e, key));
  return true;
}

bool PropertyReader::ReadEnum(const char* key, int& out, const std::vector<std::pair<std::string, int>>& names) {
  const Json* v = Raw(key);
  if (!v) return false;
  // An integer is taken as it is, without being compared with the values in `names`.
  if (v->is_number_integer()) { out = v->get<int>(); return true; }
  if (v->is_string()) {
    for (auto& [n, value] : names) {
      if (n == v->get<std::string>()) { out = value; return true; }
    }
  }
  std::string allowed;
  for (auto& [n, value] : names) allowed += (allowed.empty() ? "" : ", ") + n;
  Fail(key, "expected one of " + allowed + ", got " + v->dump());
  return false;
}

// ---------------------------------------------------------------- building

namespace {

// Named presets for rect.anchor. Where min and max are equal the rect hangs on one point; where
// they differ it spans the parent along that axis. "stretch-top" goes from (0, 1) to (1, 1): the
// full width, at the top edge.
struct Anchor {
  const char* name;
  Vector2 min, max, pivot;
};
constexpr Anchor kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"stretch-top", {0, 1}, {1, 1}, {0.5f, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}, {0.5f, 0}},
    {"stretch-left", {0, 0}, {0, 1}, {0, 0.5f}},
    {"stretch-right", {1, 0}, {1, 1}, {1, 0.5f}},
    {"stretch-horizontal", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"stretch-vertical", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
};

// One component's properties, waiting until the whole tree exists. Each entry carries its own
// file, root and resolver because nested templates share one list but look up paths from their own
// root. `props` points into template JSON, which must outlive the entry.
struct PendingProps {
  Component* component;
  const Json* props;
  std::string file;
  std::string nodePath;
  GameObject* root;
  std::function<GameObject*(std::string_view)> resolve;
};

struct BuildContext {
  std::shared_ptr<const Template> tmpl;  // keeps the JSON alive for sources
  std::string file;
  GameObject* root = nullptr;  // the instance root that paths start from
  std::function<GameObject*(std::string_view)> resolve;
  std::vector<PendingProps>* pending = nullptr;
  // Counts nested templates, not levels of children.
  int depth = 0;
};

void ApplyRect(const Json& rect, RectTransform& t, const std::string& where) {
  if (!rect.is_object()) {
    Log::Error(where + ": 'rect' is not an object");
    return;
  }
  PropertyReader r(rect, where, "", "rect", nullptr, nullptr, nullptr);
  // A given pivot wins over the one that comes with the anchor preset.
  bool pivotGiven = rect.contains("pivot");
  if (rect.contains("anchor")) {
    const Json& a = rect["anchor"];
    bool found = false;
    if (a.is_string()) {
      for (auto& preset : kAnchors) {
        if (a.get<std::string>() == preset.name) {
          t.anchorMin = preset.min;
          t.anchorMax = preset.max;
          if (!pivotGiven) t.pivot = preset.pivot;
          found = true;
        }
      }
    }
    if (!found) Log::Error(where + ": rect.anchor: unknown anchor " + a.dump());
  }
  // Read after the preset, so explicit values override it: anchor "top" with anchorMin [0, 1]
  // keeps the preset's anchorMax (0.5, 1).
  r.Read("anchorMin", t.anchorMin);
  r.Read("anchorMax", t.anchorMax);
  r.Read("pivot", t.pivot);
  r.Read("pos", t.anchoredPosition);
  r.Read("size", t.sizeDelta);
  Vector2 v;
  // Applied after the anchors, pivot, position and size, so the setters work on the rect that
  // those have left.
  if (r.Read("offsetMin", v)) t.SetOffsetMin(v);
  if (r.Read("offsetMax", v)) t.SetOffsetMax(v);
  r.Read("rotation", t.localEulerAngles);
  Vector3 s;
  // A single number scales x and y only: 2 gives (2, 2, 1).
  if (const Json* sc = r.Raw("scale"); sc && sc->is_number()) {
    float f = sc->get<float>();
    t.localScale = {f, f, 1};
  } else if (r.Read("scale", s)) {
    t.localScale = s;
    // The Vector3 reader filled z with 0, which would flatten the node: [2, 3] has to end as (2,
    // 3, 1).
    if (sc && sc->size() == 2) t.localScale.z = 1;
  }
  r.Read("z", t.localZ);
}

// Declared ahead because this function and the next one call each other for every level of
// children.
GameObject* BuildNode(const Json& node, GameObject* parent, BuildContext& ctx, const std::string& pathInTemplate);

// Runs once for a plain node and twice for a nested template: first with the template's own root
// and context, then with the outer node, whose components and children are added to the same
// object. Malformed entries are logged and skipped, and the rest is still built.
void BuildComponentsAndChildren(const Json& node, GameObject* g, BuildContext& ctx, const std::string& pathInTemplate) {
  const std::string where = ctx.file + ": node '" + (pathInTemplate.empty() ? g->name() : pathInTemplate) + "'";
  if (node.contains("components")) {
    const Json& comps = node["components"];
    if (!comps.is_array()) {
      Log::Error(where + ": 'components' is not a list");
    } else {
      for (auto& cj : comps) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
          Log::Error(where + ": a component without a \"type\"");
          continue;
        }
        std::string type = cj["type"].get<std::string>();
        Component* c = g->AddComponent(type);
        if (!c) {
          Log::Error(where + ": unknown component type '" + type + "'");
          continue;
        }
        // `cj` must stay a reference, since its address is kept. The entry holds "type" and the
        // properties side by side in one object.
        ctx.pending->push_back({c, &cj, ctx.file, pathInTemplate.empty() ? g->name() : pathInTemplate, ctx.root, ctx.resolve});
      }
    }
  }
  if (node.contains("children")) {
    const Json& kids = node["children"];
    if (!kids.is_array()) {
      Log::Error(where + ": 'children' is not a list");
    } else {
      for (auto& kj : kids) {
        if (!kj.is_object()) {
          Log::Error(where + ": a child that is not a node object");
          continue;
        }
        std::string childName = kj.contains("name") && kj["name"].is_string() ? kj["name"].get<std::string>() : "";
        // The root has an empty path, so its child "panel" is "panel" and a child of that is
        // "panel/row". References are written in the same form.
        std::string childPath = pathInTemplate.empty() ? childName : pathInTemplate + "/" + childName;
        BuildNode(kj, g, ctx, childPath);
      }
    }
  }
}

GameObject* BuildNode(const Json& node, GameObject* parent, BuildContext& ctx, const std::string& pathInTemplate) {
  // Stops a template that contains itself, directly or through others, which would otherwise
  // recurse forever. The node is left out and its siblings are still built.
  if (ctx.depth > 64) {
    Log::Error(ctx.file + ": templates nest too deeply at '" + pathInTemplate + "'");
    return nullptr;
  }
  std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
  GameObject* g = nullptr;

  if (node.contains("template")) {
    // A nested template: built with its own root for its references, then overridden here.
    const Json& tp = node["template"];
    auto nested = tp.is_string() ? LoadTemplate(tp.get<std::string>()) : nullptr;
    if (!nested) {
      Log::Error(ctx.file + ": node '" + pathInTemplate + "': template " + tp.dump() + " is missing");
      g = GameObject::Create(name.empty() ? "missing" : name, parent);
    } else {
      BuildContext inner;
      inner.tmpl = nested;
      inner.file = nested->path;
      // Same list as the outer build, so nested components also wait until the whole outer tree is
      // complete.
      inner.pending = ctx.pending;
      inner.depth = ctx.depth + 1;
      std::string innerName = nested->name();
      g = GameObject::Create(innerName, parent);
      inner.root = g;
      // Captured as a plain pointer because the resolver is copied into pending entries that
      // outlive `inner`.
      GameObject* innerRoot = g;
      inner.resolve = [innerRoot](std::string_view p) { return innerRoot->Find(p); };
      // The nested template's own rect goes first and the outer node's rect is applied further
      // down. Only the keys given there change: an inner size [100, 50] survives an outer rect
      // that holds just a pos.
      if (nested->root.contains("rect")) ApplyRect(nested->root["rect"], g->transform(), inner.file);
      if (nested->root.contains("active") && nested->root["active"].is_boolean())
        g->SetActive(nested->root["active"].get<bool>());
      // Copies of this node rebuild the outer node, so its overrides come along.
      g->sourceTemplate = ctx.tmpl;
      g->sourceNode = &node;
      g->sourcePath = pathInTemplate;
      g->templateRoot = ctx.root ? ctx.root : g;
      BuildComponentsAndChildren(nested->root, g, inner, "");
      // Renamed only now, so messages about the nested root's components show the template's name.
      // Without an outer name, the template's name stays.
      if (!name.empty()) g->SetName(name);
    }
  } else {
    g = GameObject::Create(name, parent);
    g->sourceTemplate = ctx.tmpl;
    g->sourceNode = &node;
    g->sourcePath = pathInTemplate;
    g->templateRoot = ctx.root ? ctx.root : g;
  }
  // The first node built in a context becomes its root, before any of its children or components
  // are handled. A resolver set by the caller, as when copying, is kept.
  if (!ctx.root) {
    ctx.root = g;
    GameObject* root = g;
    if (!ctx.resolve) ctx.resolve = [root](std::string_view p) { return root->Find(p); };
    g->templateRoot = g;
  }
  if (node.contains("rect")) ApplyRect(node["rect"], g->transform(), ctx.file + ": node '" + pathInTemplate + "'");
  if (node.contains("active")) {
    if (node["active"].is_boolean()) g->SetActive(node["active"].get<bool>());
    else Log::Error(ctx.file + ": node '" + pathInTemplate + "': 'active' is not true or false");
  }
  if (node.contains("layer") && node["layer"].is_number_integer()) g->layer = node["layer"].get<int>();
  BuildComponentsAndChildren(node, g, ctx, pathInTemplate);
  return g;
}

// The order matters: build everything, fill in the properties, then queue awake, so that
// components have their properties when the root is queued. `ctx.pending` points to a local list
// and is valid only during this call.
GameObject* Build(const Json& node, GameObject* parent, BuildContext& ctx, const std::string& pathInTemplate) {
  std::vector<PendingProps> pending;
  ctx.pending = &pending;
  World::BeginBatch();
  GameObject* g = BuildNode(node, parent, ctx, pathInTemplate);
  for (auto& p : pending) {
    PropertyReader reader(*p.props, p.file, p.nodePath, p.component->typeName(), p.root, p.component->gameObject(), p.resolve);
    p.component->Deserialize(reader);
  }
  if (g) World::QueueAwake(g);
  World::EndBatch();
  return g;
}

}  // namespace

GameObject* Instantiate(const Template& tmpl, GameObject* parent) {
  // Keep the JSON alive for later copies when the template is shared; a bare reference is
  // copied into a shared holder.
  auto holder = std::make_shared<Template>(tmpl);
  return Instantiate(std::shared_ptr<const Template>(holder), parent);
}

// The root has the empty path and takes the template's name, whatever name its JSON node holds. A
// null template gives null.
GameObject* Instantiate(const std::shared_ptr<const Template>& tmpl, GameObject* parent) {
  if (!tmpl) return nullptr;
  BuildContext ctx;
  ctx.tmpl = tmpl;
  ctx.file = tmpl->path;
  GameObject* g = Build(tmpl->root, parent, ctx, "");
  if (g) g->SetName(tmpl->name());
  return g;
}

namespace {
// Copies the current values, so changes made since the original was built come along.
void CopyPlacement(const RectTransform& from, RectTransform& to) {
  to.anchorMin = from.anchorMin;
  to.anchorMax = from.anchorMax;
  to.pivot = from.pivot;
  to.anchoredPosition = from.anchoredPosition;
  to.sizeDelta = from.sizeDelta;
  to.localZ = from.localZ;
  to.localEulerAngles = from.localEulerAngles;
  to.localScale = from.localScale;
}

// Used for objects that have no template node. Component types are recreated by registered name,
// but their property values are not carried over, as there is no JSON to read them from.
// Components already destroyed are left out.
GameObject* CloneStructure(GameObject* original, GameObject* parent) {
  GameObject* g = GameObject::Create(original->name(), parent);
  g->SetActive(original->activeSelf());
  g->layer = original->layer;
  CopyPlacement(original->transform(), g->transform());
  for (auto& c : original->components())
    if (!c->IsDestroyed() && !g->AddComponent(c->typeName()))
      Log::Warning("copy of '" + original->name() + "': component " + c->typeName() + " is not registered");
  for (auto& child : original->children()) CloneStructure(child.get(), g);
  return g;
}
}  // namespace

// Rebuilds the original from its JSON node when it has one, else copies its structure. Build() is
// not used for the former because the copy's address, name and placement must be set between
// building and reading the properties.
GameObject* Instantiate(GameObject* original, GameObject* parent) {
  if (!original) return nullptr;
  if (!original->sourceNode || !original->sourceTemplate) {
    World::BeginBatch();
    GameObject* g = CloneStructure(original, parent);
    World::QueueAwake(g);
    World::EndBatch();
    return g;
  }
  BuildContext ctx;
  ctx.tmpl = original->sourceTemplate;
  ctx.file = original->sourceTemplate->path;
  std::string prefix = original->sourcePath;
  Ref<GameObject> origRoot = original->templateRoot;
  // The resolver is made before the copy exists and is itself copied into every pending entry. The
  // shared slot lets all of those see the root that is filled in after BuildNode.
  auto cloneRoot = std::make_shared<GameObject*>(nullptr);
  // Paths inside the copied node lead into the copy, others to the original's tree. With prefix
  // "panel/row", "panel/row/icon" is looked up as "icon" in the copy, while "panel/title" goes to
  // the original root.
  ctx.resolve = [prefix, origRoot, cloneRoot](std::string_view p) -> GameObject* {
    std::string path(p);
    if (prefix.empty()) return *cloneRoot ? (*cloneRoot)->Find(path) : nullptr;
    if (path == prefix) return *cloneRoot;
    // The slash test keeps "panel/rows" from counting as a part of "panel/row".
    if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 && path[prefix.size()] == '/')
      return *cloneRoot ? (*cloneRoot)->Find(path.substr(prefix.size() + 1)) : nullptr;
    return origRoot ? origRoot->Find(path) : nullptr;
  };
  // Build with a placeholder root so that references resolve into the copy.
  std::vector<PendingProps> pending;
  ctx.pending = &pending;
  World::BeginBatch();
  // The node lives inside the JSON of `sourceTemplate`, which `ctx.tmpl` keeps alive through the
  // build.
  const Json& node = *static_cast<const Json*>(original->sourceNode);
  GameObject* g = BuildNode(node, parent, ctx, prefix);
  *cloneRoot = g;
  if (g) {
    // The top node takes the original's present state over its JSON. Its descendants are built
    // from the JSON, so changes made to them at run time are not copied here.
    g->SetName(original->name());
    g->SetActive(original->activeSelf());
    CopyPlacement(original->transform(), g->transform());
  }
  // Paths of the copied nodes still start at the original template root.
  // A copy of a whole instance is its own root.
  Ref<GameObject> newRoot = prefix.empty() ? Ref<GameObject>(g) : origRoot;
  std::function<void(GameObject*)> retarget = [&](GameObject* n) {
    // BuildNode made the copy the root of these nodes, but their stored paths start at `newRoot`;
    // without this, a copy of a copy would look up outside paths in the wrong tree. Nodes that
    // came from a nested template have another `sourceTemplate` and keep their root.
    if (n->sourceTemplate == ctx.tmpl) n->templateRoot = newRoot;
    for (auto& c : n->children()) retarget(c.get());
  };
  if (g && newRoot) retarget(g);
  // Only here are the paths resolved, when the shared slot already holds the copy.
  for (auto& p : pending) {
    PropertyReader reader(*p.props, p.file, p.nodePath, p.component->typeName(), p.root, p.component->gameObject(), p.resolve);
    p.component->Deserialize(reader);
  }
  if (g) World::QueueAwake(g);
  World::EndBatch();
  return g;
}

}  // namespace engine
