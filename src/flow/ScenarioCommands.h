#pragma once
// The game's generic scenario commands, in one table (flow/ScenarioCommands.cpp): the saved
// state, balances, and the screen stack. A screen's own checks live with the screen and are
// registered from the screen list. Every command is listed in docs/scenarios.md.
namespace pinnet {

void RegisterScenarioCommands();

}  // namespace pinnet
