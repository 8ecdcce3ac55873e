/*
 * Registers the UIButtonTheme component under the name that templates use for it.
 */
#include "battle/BattleSetup.h"

#include "battle/UIButtonTheme.h"
#include "engine/Template.h"

namespace pinnet {

void RegisterBattleComponents() { engine::ComponentRegistry::Register<UIButtonTheme>("UIButtonTheme"); }

}  // namespace pinnet
