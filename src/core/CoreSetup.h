#pragma once
// What the game core adds to the app: its component types and its scenario commands.
namespace pinnet::core {

void RegisterComponents();
// currency NAME VALUE [SOURCE]: CurrencyModifier, failing the script when refused.
// crash: the process dies at once, as under kill -9 (checks that nothing earned is lost).
void RegisterScenarioCommands();

}  // namespace pinnet::core
