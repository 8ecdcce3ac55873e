#pragma once
// The one list of every screen and pop-up class of the game (flow/Screens.cpp). Each class
// named there is known to templates by its class name and has its layer template "UI/<class>";
// the content check looks for exactly these templates. A new screen is added there and nowhere
// else (docs/screens.md).
#include <string>
#include <vector>

namespace pinnet {

// Registers every screen class (and a screen's own scenario checks, where it has any).
void RegisterScreens();
// The class names, in the list's order.
const std::vector<std::string>& ScreenClassNames();

}  // namespace pinnet
