// The scenario script reader on any text, played for a few frames on an empty headless world:
// each line runs or stops the script with its reason.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/World.h"

namespace {
std::string g_script;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetQuiet(true);
  // Scripts print stored values and trees; the fuzzer's own report goes to standard error.
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  g_script = (std::filesystem::temp_directory_path() / ("pinnet-fuzz-scenario-" + std::to_string(getpid()) + ".scn")).string();
  engine::AppOptions options;
  options.headless = true;
  options.noDraw = true;
  engine::App::SetOptions(options);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(g_script.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  engine::App::StartWorld();
  if (!engine::Scenario::Start(g_script)) std::abort();  // the file is there
  for (int frame = 0; frame < 240 && engine::Scenario::Running(); ++frame) engine::App::Frame(1.0 / 60);
  engine::App::QuitWorld();
  return 0;
}
