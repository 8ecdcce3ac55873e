#pragma once
// A throw-away content folder for tests of the content layer: it becomes the content root for
// its lifetime, with the catalogue and the engine caches reset on both ends.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "config/GameResources.h"
#include "engine/Assets.h"
#include "engine/Resources.h"
#include "support/TestWorld.h"

class TempContent {
 public:
  TempContent() : previous_(engine::Resources::Root()) {
    root = std::filesystem::temp_directory_path() / ("pinnet-content-" + test::UniqueName());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    Use();
  }
  ~TempContent() {
    engine::Resources::SetRoot(previous_);
    engine::ClearAssetCaches();
    pinnet::GameResources::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  void Write(const std::string& relative, const std::string& text) const {
    auto file = root / relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line ends exactly as given.
    std::ofstream(file, std::ios::binary) << text;
  }
  void Remove(const std::string& relative) const { std::filesystem::remove(root / relative); }
  // Copies a file or folder of the shipped content.
  void CopyShipped(const std::string& relative) const {
    auto from = std::filesystem::path(PINNET_ASSETS_DIR) / relative;
    auto to = root / relative;
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(root / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path root;

 private:
  void Use() const {
    engine::Resources::SetRoot(root);
    engine::ClearAssetCaches();
    pinnet::GameResources::ResetForTests();
  }
  std::filesystem::path previous_;
};
