/*
 * Manages the game's UI layers: which instance of a class is registered, which layers are shown
 * and in what order, and where the one dimming panel sits. Everything hangs on a single State that
 * a world reset empties. Initialise finds or makes the root canvas and should run before layers
 * are created. Create then builds a layer and puts it into the group for its order, while Add and
 * Remove keep the stack of shown layers and move the dimming panel to suit it.
 */
#include "ui/GameUI.h"

#include <algorithm>
#include <set>

#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widgets.h"
#include "ui/ScreenFade.h"
#include "ui/UICanvas.h"
#include "util/GameExtensions.h"

namespace pinnet {

using engine::GameObject;
using engine::Ref;

namespace {
// Holds handles, not ownership, so an entry can go empty at any time and is checked before use.
// activeLayers runs from bottom to top with the top layer at the back; layers is keyed by the
// exact class, groups by the layer order.
struct State {
  Ref<engine::Canvas> canvas;
  Ref<engine::Image> screenFade;
  Ref<engine::EventSystem> eventSystem;
  std::vector<Ref<UILayer>> activeLayers;
  std::unordered_map<std::type_index, Ref<UILayer>> layers;
  std::map<int, Ref<GameObject>> groups;
  std::set<std::string> missingReported;
};
State& S() {
  static State s;
  // The static initialiser runs once, so the reset hook is added a single time however often S is
  // called.
  static bool hooked = [] {
    engine::World::AddResetHook("GameUI", [] { s = State{}; });
    return true;
  }();
  (void)hooked;
  return s;
}

void Prune(std::vector<Ref<UILayer>>& list) {
  // Two tests, because an object can be marked destroyed while its handle still reaches it.
  std::erase_if(list, [](const Ref<UILayer>& l) { return !l || l->gameObject()->IsDestroyed(); });
}

bool Contains(const std::vector<Ref<UILayer>>& list, const UILayer* element) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<UILayer>& l) { return l.get() == element; });
}

// Fills the parent and overhangs it by `beyond` on each side: with 2, the offsets are -2 and 2, so
// the panel is 4 units wider and higher than its parent.
void Stretch(engine::RectTransform& t, float beyond) {
  t.anchorMin = {0, 0};
  t.anchorMax = {1, 1};
  t.pivot = {0.5f, 0.5f};
  t.SetOffsetMin({-beyond, -beyond});
  t.SetOffsetMax({beyond, beyond});
}

// The dimming panel: black at 0.75, a tap closes the top layer.
engine::Image* InstantiateImageFade(engine::Canvas* canvas) {
  GameObject* g = GameObject::Create("ScreenFade", canvas ? canvas->gameObject() : nullptr);
  if (canvas) g->layer = canvas->gameObject()->layer;
  GameExtensions::Reset(g->transform(), engine::Space::Self);
  Stretch(g->transform(), 2);
  auto* image = g->AddComponent<engine::Image>();
  image->color = engine::Color::Black();
  auto* button = g->AddComponent<engine::Button>();
  button->transition = engine::Selectable::Transition::None;
  button->onClick.Add([] { GameUI::HideOnTop(); });
  g->AddComponent<ScreenFade>()->alpha = GameUI::kScreenFadeAlpha;
  image->SetCanvasAlpha(GameUI::kScreenFadeAlpha);
  g->SetActive(false);
  return image;
}

// The panel sits inside a layer while it dims, so destroying that layer can take the panel with
// it; a new one is made then.
engine::Image* EnsureFade() {
  State& s = S();
  if (engine::Image* fade = s.screenFade.get(); fade && !fade->gameObject()->IsDestroyed()) return fade;
  s.screenFade = InstantiateImageFade(s.canvas.get());
  return s.screenFade.get();
}
}  // namespace

// ---------------------------------------------------------------- set-up

void GameUI::Initialise() {
  State& s = S();
  // Only the bookkeeping is emptied here; the layer objects themselves are not destroyed.
  s.activeLayers.clear();
  s.layers.clear();
  s.groups.clear();
  UICanvas* found = engine::World::FindObjectOfType<UICanvas>();
  engine::Canvas* canvas = found ? found->GetComponent<engine::Canvas>() : nullptr;
  if (!canvas) {
    if (found) engine::Log::Error("the object '" + found->gameObject()->Path() + "' has a UICanvas but no Canvas; a new root canvas is made");
    canvas = UICanvas::InstantiateUIDocument();
    found = canvas->GetComponent<UICanvas>();
  }
  s.canvas = canvas;
  s.eventSystem = engine::EventSystem::current();
  if (!s.eventSystem) s.eventSystem = engine::World::FindObjectOfType<engine::EventSystem>(true);
  // A fade left from an earlier set-up goes; the groups are built again on demand.
  if (engine::Image* old = s.screenFade.get()) engine::Destroy(old->gameObject());
  s.screenFade = InstantiateImageFade(canvas);
  AdjustCanvasScaler();
  if (found) found->onDimensionsChanged.Add([] { AdjustCanvasScaler(); });
}

engine::Canvas* GameUI::Canvas() { return S().canvas.get(); }

engine::Camera* GameUI::RenderCamera() {
  engine::Canvas* canvas = S().canvas.get();
  return canvas ? canvas->worldCamera.get() : nullptr;
}

engine::Image* GameUI::ScreenFade() { return S().screenFade.get(); }

float GameUI::CanvasScaleFactor() {
  engine::Canvas* canvas = S().canvas.get();
  return canvas ? canvas->scaleFactor() : 1.0f;
}

void GameUI::AdjustCanvasScaler() {
  engine::Canvas* canvas = S().canvas.get();
  engine::CanvasScaler* scaler = canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
  engine::Camera* camera = RenderCamera();
  if (!canvas || !scaler || !camera) return;
  float w = scaler->referenceResolution.x, h = scaler->referenceResolution.y;
  float aspect = camera->aspect();
  // The screen is narrower than the reference. This also keeps the divisor below above zero, since
  // aspect < w / h means h * aspect < w.
  if (h > 0 && aspect < w / h) {
    scaler->screenMatchMode = engine::CanvasScaler::MatchMode::MatchWidthOrHeight;
    // For example, a 1000 by 500 reference at aspect 1.6 gives a divisor of 1000 - 800 = 200. A
    // minimum width of 900 would then give a weight of 0.5, and one of 700 would give 1.5, which
    // is cut to 1.
    float weight = (w - static_cast<float>(CROP_MINIMUM_WIDTH)) / (w - h * aspect);
    scaler->matchWidthOrHeight = std::min(weight, 1.0f);
  } else {
    scaler->screenMatchMode = engine::CanvasScaler::MatchMode::Expand;
  }
}

void GameUI::Interactable(bool interactable) {
  State& s = S();
  // Looked up again when the handle is empty, as the event system may have been replaced since
  // Initialise.
  if (!s.eventSystem) s.eventSystem = engine::World::FindObjectOfType<engine::EventSystem>(true);
  if (engine::EventSystem* es = s.eventSystem.get()) es->SetEnabled(interactable);
}

void GameUI::Renderer(bool enable) {
  if (engine::Canvas* canvas = S().canvas.get()) canvas->SetEnabled(enable);
}

// ---------------------------------------------------------------- registry

UILayer* GameUI::Find(std::type_index type) {
  auto& layers = S().layers;
  auto it = layers.find(type);
  if (it == layers.end()) return nullptr;
  UILayer* layer = it->second.get();
  // A dead entry is erased on lookup, which frees the class for a new instance to register.
  if (!layer || layer->gameObject()->IsDestroyed()) {
    layers.erase(it);
    return nullptr;
  }
  return layer;
}

// Builds a layer from its template, or on a bare node through `make` when there is no template.
// Returns none when the template's root lacks the class or `make` yields nothing, and removes the
// half-built object in both cases.
UILayer* GameUI::Create(const std::string& className, std::type_index type, UILayer* (*make)(GameObject*)) {
  State& s = S();
  GameObject* parent = s.canvas ? s.canvas->gameObject() : nullptr;
  const std::string path = kTemplateFolder + className;
  UILayer* layer = nullptr;
  if (auto tmpl = engine::LoadTemplate(path)) {
    GameObject* instance = engine::Instantiate(tmpl, parent);
    if (!instance) return nullptr;
    std::vector<UILayer*> found;
    instance->GetComponents(found);
    // The exact class must match: a component of a derived class on the root does not count.
    for (UILayer* l : found)
      if (std::type_index(typeid(*l)) == type) layer = l;
    if (!layer) {
      engine::Log::Error("the template " + path + " has no " + className + " component on its root node");
      engine::DestroyImmediate(instance);
      return nullptr;
    }
  } else {
    if (s.missingReported.insert(className).second)
      engine::Log::Error("the layer template " + path + " is missing: " + className + " is made without content");
    GameObject* g = GameObject::Create(className, parent);
    g->transform().Stretch();
    layer = make ? make(g) : nullptr;
    if (!layer) {
      engine::DestroyImmediate(g);
      return nullptr;
    }
  }
  // The creation step registered it; a second instance of a class stays unregistered.
  if (Find(type) != layer) Register(layer);
  GameObject* g = layer->gameObject();
  // The group is chosen only now, because Order() can be asked only of an existing layer; until
  // here it hung directly under the canvas.
  g->SetParent(GetLayer(layer->Order()), false);
  GameExtensions::Reset(g->transform(), engine::Space::Self);
  return layer;
}

void GameUI::Register(UILayer* element) {
  if (!element) return;
  std::type_index type(typeid(*element));
  // The first living instance of a class keeps the entry; later ones are ignored.
  if (Find(type)) return;
  S().layers[type] = element;
}

void GameUI::Unregister(UILayer* element) {
  if (!element) return;
  auto& layers = S().layers;
  auto it = layers.find(std::type_index(typeid(*element)));
  // Erased only if the entry is empty or is this element, so that a second instance leaving does
  // not unregister the first.
  if (it != layers.end() && (!it->second || it->second.get() == element)) layers.erase(it);
}

// Searches by pointer and never looks into `element`, so it also works for a layer being
// destroyed, when typeid would no longer give its full class.
void GameUI::Forget(UILayer* element) {
  State& s = S();
  std::erase_if(s.activeLayers, [&](const Ref<UILayer>& l) { return !l || l.get() == element; });
  for (auto it = s.layers.begin(); it != s.layers.end();) {
    if (!it->second || it->second.get() == element) it = s.layers.erase(it);
    else ++it;
  }
}

// ---------------------------------------------------------------- groups

GameObject* GameUI::GetLayer(int layer) {
  State& s = S();
  auto it = s.groups.find(layer);
  // A group that has been destroyed is not reused; the code below makes a new one and replaces the
  // entry.
  if (it != s.groups.end() && it->second && !it->second->IsDestroyed()) return it->second.get();
  engine::Canvas* root = s.canvas.get();
  GameObject* parent = root ? root->gameObject() : nullptr;
  GameObject* g = GameObject::Create("Layer: " + std::to_string(layer), parent);
  if (parent) g->layer = parent->layer;
  GameExtensions::Reset(g->transform(), engine::Space::Self);
  g->transform().Stretch();
  g->transform().SetSiblingIndex(layer);
  s.groups[layer] = g;
  // Groups are made on demand, so 2 may exist before 0, and inserting one shifts its siblings. The
  // map is sorted, so the indices are set again in ascending order.
  for (auto& [order, group] : s.groups)
    if (group) group->transform().SetSiblingIndex(order);
  auto* canvas = g->AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = root ? root->sortingLayerName : "UI";
  // Groups are sorted by number: if the spacing were 100, group 2 would get 200, which leaves the
  // values from 201 to 299 free below group 3.
  canvas->sortingOrder = layer * LAYER_ORDER_SPACING;
  g->AddComponent<engine::GraphicRaycaster>();
  return g;
}

// ---------------------------------------------------------------- the stack

UILayer* GameUI::Get() {
  auto& active = S().activeLayers;
  Prune(active);
  return active.empty() ? nullptr : active.back().get();
}

int GameUI::ActiveElementCount() {
  auto& active = S().activeLayers;
  Prune(active);
  return static_cast<int>(active.size());
}

std::vector<UILayer*> GameUI::ActiveLayers() {
  auto& active = S().activeLayers;
  Prune(active);
  std::vector<UILayer*> out;
  for (auto& l : active) out.push_back(l.get());
  return out;
}

void GameUI::Add(UILayer* element) {
  if (!element) return;
  auto& active = S().activeLayers;
  Prune(active);
  // A layer is listed at most once, however often it is added.
  if (!Contains(active, element)) active.emplace_back(element);
  element->transform().SetAsLastSibling();
  UpdateScreenFadeSibling();
}

void GameUI::Remove(UILayer* element) {
  auto& active = S().activeLayers;
  // Taken before the erase. Removing a layer that was not listed leaves the dimming panel alone.
  bool was = Contains(active, element);
  std::erase_if(active, [&](const Ref<UILayer>& l) { return !l || l.get() == element; });
  if (was) UpdateScreenFadeSibling();
}

// Walks from the top down to the first layer that wants dimming and makes the panel its first
// child, behind its content but above the layers below. With a dimmed dialog under a message that
// wants no dimming, the message is passed over and the panel goes into the dialog.
void GameUI::UpdateScreenFadeSibling() {
  State& s = S();
  engine::Image* fade = EnsureFade();
  if (!fade) return;
  GameObject* g = fade->gameObject();
  Prune(s.activeLayers);
  for (auto it = s.activeLayers.rbegin(); it != s.activeLayers.rend(); ++it) {
    UILayer* layer = it->get();
    if (!layer->UseFadeScreen()) continue;
    if (!g->activeSelf()) g->SetActive(true);
    g->SetParent(layer->gameObject(), false);
    GameExtensions::Reset(g->transform(), engine::Space::Self);
    Stretch(g->transform(), 2);
    g->transform().SetAsFirstSibling();
    return;
  }
  // No shown layer wants dimming: the panel goes back under the canvas, out of the layer it was
  // in, and is switched off.
  GameObject* canvas = s.canvas ? s.canvas->gameObject() : nullptr;
  g->SetParent(canvas, false);
  g->transform().SetAsLastSibling();
  g->SetActive(false);
}

void GameUI::HideOnTop() {
  UILayer* top = Get();
  // Only the top layer is considered. If it closes itself, the tap does nothing, even when a layer
  // below could be closed.
  if (top && !top->UseManualHide()) top->Hide();
}

void GameUI::HideAll(bool ignoreManualHide) {
  auto& active = S().activeLayers;
  Prune(active);
  // A hide callback may show other layers: only those shown now are walked.
  std::vector<Ref<UILayer>> shown = active;
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    UILayer* layer = it->get();
    // Checked against the live list, since hiding one layer may already have hidden or destroyed
    // another from the copy.
    if (!layer || !Contains(S().activeLayers, layer)) continue;
    if (ignoreManualHide || !layer->UseManualHide()) layer->Hide();
  }
}

}  // namespace pinnet
