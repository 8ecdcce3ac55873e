#pragma once
namespace pinnet {

// The screen framework's component types for templates: the root canvas, buttons, the cut-out,
// the screen fade, toasts, counting numbers, the swipe area. (Its layers are in the screen list.)
void RegisterUiComponents();

}  // namespace pinnet
