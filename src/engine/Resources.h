#pragma once
// The content store: files under the content folder, addressed by a path without extension
// ("CONFIG/OutfitConfig", "UI/UIHome", "Names"). Missing content answers none.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine {

class Resources {
 public:
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();
  // Finds the content folder: beside the executable, then the source tree.
  static std::filesystem::path FindDefaultRoot(const char* argv0);

  // Text of "path" + one of .txt .tsv .csv .json (or the exact name), or none.
  static std::optional<std::string> LoadText(std::string_view path);
  // Parsed JSON of "path.json", cached. A malformed file logs file and position and gives none.
  static std::shared_ptr<const Json> LoadJson(std::string_view path);
  // The file behind a resource path with one of the given extensions (".svg", ".png"), or none.
  static std::optional<std::filesystem::path> Find(std::string_view path,
                                                   std::initializer_list<const char*> extensions);

  // Whole-file read through SDL_RWops, so packaged content can be read the same way later.
  static bool ReadFile(const std::filesystem::path& file, std::string& out);

  static void ClearCache();
};

}  // namespace engine
