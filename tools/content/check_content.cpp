// Checks the built-in content without starting the game: the same check as
// `pinnet --check-content`.   pinnet_check_content [CONTENT_DIR]
#include <iostream>

#include "config/ContentCheck.h"
#include "engine/Resources.h"
#include "flow/Screens.h"

int main(int argc, char** argv) {
  engine::Resources::SetRoot(argc > 1 ? std::filesystem::path(argv[1]) : engine::Resources::FindDefaultRoot(argv[0]));
  return pinnet::RunContentCheck(std::cout, pinnet::ScreenClassNames());
}
