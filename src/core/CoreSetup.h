#pragma once
namespace pinnet {

// The game core's component types for templates (the home screen is in the screen list).
void RegisterCoreComponents();

}  // namespace pinnet
