#include "ui/Toast.h"

#include <string>

#include "engine/Log.h"

namespace pinnet {

void Toast::Show(std::string_view message) { Show(message, 0); }

void Toast::Show(std::string_view message, float /*duration*/) {
  if (message.find_first_not_of(" \t") == std::string_view::npos) return;
  engine::Log::Info("toast: " + std::string(message));
}

}  // namespace pinnet
