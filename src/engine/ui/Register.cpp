/*
 * Ties each UI component class to the name by which a template asks for it, so a component type
 * added to the toolkit needs its own line here.
 */
#include "engine/ui/Register.h"

#include "engine/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Widgets.h"

namespace engine {

void RegisterUiComponents() {
  ComponentRegistry::Register<EventSystem>("EventSystem");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<Toggle>("Toggle");
  ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
  ComponentRegistry::Register<Slider>("Slider");
  ComponentRegistry::Register<ScrollRect>("ScrollRect");
  ComponentRegistry::Register<InputField>("InputField");
  // Only the two concrete directions are registered; their common base has a protected constructor
  // and a pure choice of direction, so it cannot be created alone.
  ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
  ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
  ComponentRegistry::Register<LayoutElement>("LayoutElement");
}

}  // namespace engine
