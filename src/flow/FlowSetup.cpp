/*
 * Registers GameFlow under its component name, then has the screens and scenario commands register
 * themselves.
 */
#include "flow/FlowSetup.h"

#include "engine/Template.h"
#include "flow/GameFlow.h"
#include "flow/ScenarioCommands.h"
#include "flow/Screens.h"

namespace pinnet {

void RegisterFlowComponents() {
  engine::ComponentRegistry::Register<GameFlow>("GameFlow");
  RegisterScreens();
  RegisterScenarioCommands();
}

}  // namespace pinnet
