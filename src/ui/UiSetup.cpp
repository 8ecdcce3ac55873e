#include "ui/UiSetup.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Template.h"
#include "story/UICutscene.h"
#include "ui/GameUI.h"
#include "ui/ScreenFade.h"
#include "ui/Toast.h"
#include "ui/ToastBehaviour.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"
#include "ui/UIImageCutout.h"
#include "ui/UILoading.h"
#include "ui/UIPopupWarning.h"
#include "ui/UISwipeArea.h"
#include "ui/UITextNumber.h"
#include "ui/UITransition.h"

namespace pinnet {

void RegisterUiComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<UICanvas>("UICanvas");
  ComponentRegistry::Register<UIButton>("UIButton");
  ComponentRegistry::Register<UIImageCutout>("UIImageCutout");
  ComponentRegistry::Register<ScreenFade>("ScreenFade");
  ComponentRegistry::Register<UILoading>("UILoading");
  ComponentRegistry::Register<UITransition>("UITransition");
  ComponentRegistry::Register<ToastBehaviour>("ToastBehaviour");
  ComponentRegistry::Register<UITextNumber>("UITextNumber");
  ComponentRegistry::Register<UIPopupWarning>("UIPopupWarning");
  ComponentRegistry::Register<UISwipeArea>("UISwipeArea");
  ComponentRegistry::Register<UICutscene>("UICutscene");

  engine::Scenario::AddCommand("toast", [](const std::vector<std::string>& args) -> std::string {
    if (args.empty()) return "toast needs a message";
    float seconds = 0;
    if (args.size() > 1) {
      char* end = nullptr;
      seconds = std::strtof(args[1].c_str(), &end);
      if (!end || *end != '\0') return "not a number of seconds: " + args[1];
    }
    Toast::Show(args[0], seconds);
    return {};
  });
  engine::Scenario::AddCommand("warning", [](const std::vector<std::string>& args) -> std::string {
    UIPopupWarning* popup = GameUI::Get<UIPopupWarning>();
    if (!popup) return "there is no warning pop-up";
    std::string use = args.empty() ? "" : args[0];
    if (use == "outfit") popup->OutfitWarning(nullptr);
    else if (use == "home") popup->BackToHomeScreen([] { engine::Log::Info("warning accepted"); });
    else return "warning takes outfit or home";
    return {};
  });
  engine::Scenario::AddCommand("expect-top", [](const std::vector<std::string>& args) -> std::string {
    if (args.empty()) return "expect-top needs a layer name, or none";
    UILayer* top = GameUI::Get();
    std::string name = top ? top->gameObject()->name() : "none";
    return name == args[0] ? "" : "the top layer is " + name + ", not " + args[0];
  });
  engine::Scenario::AddCommand("layers", [](const std::vector<std::string>&) -> std::string {
    std::string list;
    for (UILayer* l : GameUI::ActiveLayers()) list += (list.empty() ? "" : ", ") + l->gameObject()->name();
    engine::Log::Info("layers: " + (list.empty() ? std::string("none") : list));
    return {};
  });
}

}  // namespace pinnet
