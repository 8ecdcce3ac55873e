#pragma once
// Contact sheets of every wearable item on the doll and of every thumbnail, written as PNG
// files: `pinnet --lookbook DIR`. For looking at the art as the game draws it.
#include <string>

namespace pinnet {

// Writes the sheets into `dir`; returns a process exit code (0 when every sheet was written).
int RunLookbook(const std::string& dir);

}  // namespace pinnet
