#include "core/CoreSetup.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include "config/Enums.h"
#include "core/GameManager.h"
#include "util/AudioManager.h"
#include "util/ParticleSystemCallback.h"
#include "engine/Scenario.h"
#include "engine/Template.h"

namespace pinnet::core {

void RegisterComponents() {
  engine::ComponentRegistry::Register<GameManager>("GameManager");
  engine::ComponentRegistry::Register<AudioManager>("AudioManager");
  engine::ComponentRegistry::Register<ParticleSystemCallback>("ParticleSystemCallback");
}

void RegisterScenarioCommands() {
  engine::Scenario::AddCommand("currency", [](const std::vector<std::string>& args) -> std::string {
    if (args.size() < 2) return "currency needs a currency name and a value";
    auto currency = EnumParse<Currencies>(args[0]);
    if (!currency) return "no currency named " + args[0];
    char* end = nullptr;
    long value = std::strtol(args[1].c_str(), &end, 10);
    if (!end || *end != '\0' || args[1].empty()) return "not a whole number: " + args[1];
    GameManager* gm = GameManager::Existing();
    if (!gm) return "there is no game manager";
    std::string source = args.size() > 2 ? args[2] : "scenario";
    if (!gm->CurrencyModifier(*currency, static_cast<int32_t>(value), source, true))
      return "the change of " + args[1] + " " + args[0] + " was refused";
    return {};
  });
  engine::Scenario::AddCommand("crash", [](const std::vector<std::string>&) -> std::string {
    std::raise(SIGKILL);
    return "still alive after SIGKILL";
  });
}

}  // namespace pinnet::core
