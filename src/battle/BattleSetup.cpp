/*
 * Makes the theme card and the reaction icon component available to templates under their own
 * class names.
 */
#include "battle/BattleSetup.h"

#include "battle/UIBattle.h"
#include "battle/UIButtonTheme.h"
#include "engine/Template.h"

namespace pinnet {

void RegisterBattleComponents() {
  engine::ComponentRegistry::Register<UIButtonTheme>("UIButtonTheme");
  engine::ComponentRegistry::Register<UIEmojiCry>("UIEmojiCry");
}

}  // namespace pinnet
