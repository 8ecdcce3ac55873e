/*
 * Registers the UI component classes with the engine's registry, each under a string equal to its
 * class name.
 */
#include "ui/UiSetup.h"

#include "engine/Template.h"
#include "ui/ScreenFade.h"
#include "ui/ToastBehaviour.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"
#include "ui/UIImageCutout.h"
#include "ui/UISwipeArea.h"
#include "ui/UISwitch.h"
#include "ui/UITextNumber.h"

namespace pinnet {

void RegisterUiComponents() {
  using engine::ComponentRegistry;
  // The name is a literal, so renaming a class leaves its registered name as it was.
  ComponentRegistry::Register<UICanvas>("UICanvas");
  ComponentRegistry::Register<UIButton>("UIButton");
  ComponentRegistry::Register<UIImageCutout>("UIImageCutout");
  ComponentRegistry::Register<ScreenFade>("ScreenFade");
  ComponentRegistry::Register<ToastBehaviour>("ToastBehaviour");
  ComponentRegistry::Register<UITextNumber>("UITextNumber");
  ComponentRegistry::Register<UISwipeArea>("UISwipeArea");
  ComponentRegistry::Register<UISwitch>("UISwitch");
}

}  // namespace pinnet
