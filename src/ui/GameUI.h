#pragma once
// The registry and stack of screen layers. Get<T>() finds the one instance of a layer class or
// builds it from the template "UI/" + class name; shown layers stack in showing order, each in
// the drawing group of its Order (a nested canvas per group, so a higher group always draws
// above a lower one); one shared dimming panel (the screen fade) follows the topmost layer that
// asks for it, and a tap on it or the back key closes the top layer unless that layer closes
// itself. Also the root canvas, its camera and the tall-screen scaling rule.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Assert.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "ui/UILayer.h"
#include "util/TypeName.h"

namespace engine {
class Camera;
class Canvas;
class EventSystem;
class Image;
}  // namespace engine

namespace pinnet {

class GameUI {
 public:
  static constexpr int CROP_MINIMUM_WIDTH = 640;  // reference units of width kept on tall screens
  static constexpr int LAYER_ORDER_SPACING = 10;
  static constexpr float kScreenFadeAlpha = 0.75f;
  static constexpr const char* kTemplateFolder = "UI/";

  // Finds or makes the root canvas, builds the screen fade and applies the scaling rule; the
  // registry and the stack start empty.
  static void Initialise();

  // The registered instance of T, else a new one from its template (content off, not shown).
  // A class without a template is reported and made without content, so that its logic still
  // runs; every class that is asked for should have its template.
  template <class T>
  static T* Get() {
    if (UILayer* found = Find(std::type_index(typeid(T))))
      if (T* t = dynamic_cast<T*>(found)) return t;
    T* made = dynamic_cast<T*>(Create(ShortTypeName<T>(), std::type_index(typeid(T)), [](engine::GameObject* g) -> UILayer* {
      if constexpr (std::is_abstract_v<T>) {
        (void)g;
        return nullptr;
      } else {
        return g->AddComponent<T>();
      }
    }));
    ENGINE_ASSERT(made, "GameUI::Get<T>() could not build the layer (see the log line above): does the root node of "
                        "its template UI/<class> carry that class, and is the class in flow/Screens.cpp?");
    return made;
  }
  // The top of the stack, or none.
  static UILayer* Get();
  // The shown instance of T, or none; unlike Get<T>() it never builds one.
  template <class T>
  static T* Shown() {
    for (UILayer* layer : ActiveLayers())
      if (T* t = dynamic_cast<T*>(layer)) return t;
    return nullptr;
  }

  static void Register(UILayer* element);
  static void Unregister(UILayer* element);
  // Called by UILayer::Show and Hide only.
  static void Add(UILayer* element);
  static void Remove(UILayer* element);
  // A layer going away without being hidden (its object destroyed): out of the stack and the
  // registry, no callback.
  static void Forget(UILayer* element);

  // The drawing group of an Order value, made on first use.
  static engine::GameObject* GetLayer(int layer);

  static void HideOnTop();
  static void HideAll(bool ignoreManualHide = false);
  // Switches all UI input on or off.
  static void Interactable(bool interactable);
  // Switches drawing of the whole root canvas on or off.
  static void Renderer(bool enable);
  static void AdjustCanvasScaler();

  static engine::Canvas* Canvas();
  static engine::Camera* RenderCamera();
  static engine::Image* ScreenFade();
  static int ActiveElementCount();
  static float CanvasScaleFactor();
  // The shown layers, bottom first.
  static std::vector<UILayer*> ActiveLayers();

 private:
  static UILayer* Find(std::type_index type);
  static UILayer* Create(const std::string& className, std::type_index type, UILayer* (*make)(engine::GameObject*));
  static void UpdateScreenFadeSibling();
};

}  // namespace pinnet
