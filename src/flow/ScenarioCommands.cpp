#include "flow/ScenarioCommands.h"

#include <csignal>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "config/Enums.h"
#include "core/GameManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "state/GameDataJson.h"
#include "ui/GameUI.h"
#include "ui/Toast.h"
#include "ui/UIPopupWarning.h"

namespace pinnet {

namespace {

using Args = std::vector<std::string>;
using Json = engine::OrderedJson;

// ---------------------------------------------------------------- saved state

// The saved state as its stored text, and the place of one field in it (/rooms/0/decorations).
std::string StateField(const std::string& path, Json& tree, Json::json_pointer& pointer) {
  GameManager* gm = GameManager::Existing();
  if (!gm) return "there is no game manager";
  tree = GameDataToJson(gm->gameData());
  try {
    pointer = Json::json_pointer(path);
  } catch (const std::exception&) {
    return "not a field path: " + path + " (write it like /rooms/0/decorations)";
  }
  if (!tree.contains(pointer)) return "the saved state has no field " + path;
  return {};
}

std::string State(const Args& args) {
  if (args.size() != 2) return "state needs a field path like /guide/intro and a JSON value";
  Json tree;
  Json::json_pointer pointer;
  if (std::string error = StateField(args[0], tree, pointer); !error.empty()) return error;
  Json value = Json::parse(args[1], nullptr, false);
  if (value.is_discarded()) return "not a JSON value: " + args[1];
  tree[pointer] = value;
  GameManager* gm = GameManager::Existing();
  GameData changed = gm->gameData();
  std::string error;
  if (!GameDataFromText(tree.dump(), changed, error))
    return "the saved state does not take " + args[1] + " at " + args[0] + ": " + error;
  gm->gameData() = changed;
  gm->gameData().MarkDirty();
  return {};
}

std::string ExpectState(const Args& args) {
  if (args.size() != 2) return "expect-state needs a field path and a JSON value";
  Json tree;
  Json::json_pointer pointer;
  if (std::string error = StateField(args[0], tree, pointer); !error.empty()) return error;
  Json want = Json::parse(args[1], nullptr, false);
  if (want.is_discarded()) return "not a JSON value: " + args[1];
  if (tree[pointer] != want) return args[0] + " is " + tree[pointer].dump() + ", not " + want.dump();
  return {};
}

// ---------------------------------------------------------------- balances and the process

std::string Currency(const Args& args) {
  if (args.size() < 2 || args.size() > 3) return "currency needs a currency name, a value and maybe a source";
  auto currency = EnumParse<Currencies>(args[0]);
  if (!currency) return "no currency named " + args[0];
  std::optional<int64_t> value =
      engine::Scenario::WholeNumber(args[1], std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (!value) return "not a whole number within the 32-bit range: " + args[1];
  GameManager* gm = GameManager::Existing();
  if (!gm) return "there is no game manager";
  std::string source = args.size() > 2 ? args[2] : "scenario";
  if (!gm->CurrencyModifier(*currency, static_cast<int32_t>(*value), source, true))
    return "the change of " + args[1] + " " + args[0] + " was refused";
  return {};
}

std::string Crash(const Args&) {
  std::raise(SIGKILL);
  return "still alive after SIGKILL";
}

// ---------------------------------------------------------------- screens

std::string ToastCommand(const Args& args) {
  if (args.empty() || args.size() > 2) return "toast needs a message and maybe a number of seconds";
  float seconds = 0;
  if (args.size() > 1) {
    std::optional<double> n = engine::Scenario::Number(args[1]);
    if (!n) return "not a number of seconds: " + args[1];
    seconds = static_cast<float>(*n);
  }
  Toast::Show(args[0], seconds);
  return {};
}

std::string Warning(const Args& args) {
  UIPopupWarning* popup = GameUI::Get<UIPopupWarning>();
  if (!popup) return "there is no warning pop-up";
  std::string use = args.empty() ? "" : args[0];
  if (use == "outfit") popup->OutfitWarning(nullptr);
  else if (use == "home") popup->BackToHomeScreen([] { engine::Log::Info("warning accepted"); });
  else return "warning takes outfit or home";
  return {};
}

std::string ExpectTop(const Args& args) {
  if (args.size() != 1) return "expect-top needs a layer name, or none";
  UILayer* top = GameUI::Get();
  std::string name = top ? top->gameObject()->name() : "none";
  return name == args[0] ? "" : "the top layer is " + name + ", not " + args[0];
}

std::string Layers(const Args&) {
  std::string list;
  for (UILayer* l : GameUI::ActiveLayers()) list += (list.empty() ? "" : ", ") + l->gameObject()->name();
  engine::Log::Info("layers: " + (list.empty() ? std::string("none") : list));
  return {};
}

struct Entry {
  const char* name;
  const char* usage;
  const char* description;
  std::string (*run)(const Args&);
};

const Entry kCommands[] = {
    {"state", "state PATH JSON",
     "sets a field of the saved state (/rooms/0/decorations [1,2,0,0,0]); saved like any change, so a restart starts from it",
     State},
    {"expect-state", "expect-state PATH JSON", "the field of the saved state holds exactly that JSON value", ExpectState},
    {"currency", "currency NAME VALUE [SOURCE]",
     "changes a balance through the game manager (Coin, Star, AdBlock); fails when the change is refused", Currency},
    {"crash", "crash", "the process dies at once, as under kill -9 (nothing confirmed may be lost)", Crash},
    {"toast", "toast TEXT [SECONDS]", "shows a toast", ToastCommand},
    {"warning", "warning outfit|home",
     "opens the warning pop-up in one of its two uses; accepting the home question logs \"warning accepted\"", Warning},
    {"expect-top", "expect-top NAME|none", "the topmost shown layer is NAME", ExpectTop},
    {"layers", "layers", "logs the shown layers, bottom first", Layers},
};

}  // namespace

void RegisterScenarioCommands() {
  for (const Entry& e : kCommands) engine::Scenario::AddCommand(e.name, e.run);
}

}  // namespace pinnet
