#include "engine/Log.h"

int main() {
  engine::Log::Info("pinnet");
  return 0;
}
