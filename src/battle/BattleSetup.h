#pragma once
namespace pinnet {

// The match screen's theme card, for templates.
void RegisterBattleComponents();

}  // namespace pinnet
