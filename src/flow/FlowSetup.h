#pragma once
namespace pinnet {

// The game flow, every screen of the screen list, and the generic scenario commands.
void RegisterFlowComponents();

}  // namespace pinnet
