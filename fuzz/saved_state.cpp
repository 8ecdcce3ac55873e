// The saved-state reader on any text: it reads or refuses with a reason, and whatever it reads
// writes out as a text that reads back as the same tree.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/GameResources.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "state/GameDataJson.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetQuiet(true);
  // The shipped tables give the fresh tree the reader starts from.
  engine::Resources::SetRoot(PINNET_ASSETS_DIR);
  pinnet::GameResources::Initialise();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  pinnet::GameData read;
  std::string error;
  std::vector<std::string> repairs;
  if (!pinnet::GameDataFromText(text, read, error, &repairs)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  std::string written = pinnet::GameDataToText(read);
  pinnet::GameData again;
  repairs.clear();
  if (!pinnet::GameDataFromText(written, again, error, &repairs) || !repairs.empty() || !(again == read)) std::abort();
  if (pinnet::GameDataToText(again) != written) std::abort();
  return 0;
}
