/*
 * Turns content paths into files under one root folder and reads them whole through SDL. Both
 * loaders resolve a path with Find() and then call ReadFile(); the JSON loader also parses the
 * text and keeps the result in a map keyed by the content path. Root and map are shared static
 * state, so a change of root has to empty the map.
 */
#include "engine/Resources.h"

#include <SDL.h>

#include <unordered_map>

#include "engine/Log.h"

namespace engine {
namespace {
std::filesystem::path g_root = "assets";
std::unordered_map<std::string, std::shared_ptr<const Json>> g_jsonCache;
}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
  g_root = root;
  // Cache keys do not include the root, so entries from the old folder would otherwise answer for
  // the new one.
  ClearCache();
}

const std::filesystem::path& Resources::Root() { return g_root; }

std::filesystem::path Resources::FindDefaultRoot(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (argv0) {
    fs::path exe = fs::weakly_canonical(fs::path(argv0), ec);
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
      // A filesystem root is its own parent, so the loop would never end without this check.
      if (dir == dir.parent_path()) break;
    }
  }
#ifdef PINNET_SOURCE_ASSETS
  if (fs::is_directory(PINNET_SOURCE_ASSETS, ec)) return PINNET_SOURCE_ASSETS;
#endif
  return "assets";
}

bool Resources::ReadFile(const std::filesystem::path& file, std::string& out) {
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return false;
  Sint64 size = SDL_RWsize(rw);
  out.clear();
  // A size of zero or less may just mean the stream cannot tell its length, so that case reads in
  // chunks until nothing comes.
  if (size > 0) {
    out.resize(static_cast<size_t>(size));
    size_t got = SDL_RWread(rw, out.data(), 1, out.size());
    out.resize(got);
  } else {
    char buf[4096];
    size_t n;
    while ((n = SDL_RWread(rw, buf, 1, sizeof buf)) > 0) out.append(buf, n);
  }
  SDL_RWclose(rw);
  return true;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::initializer_list<const char*> extensions) {
  if (path.empty()) return std::nullopt;
  // Content paths never climb out of the content folder.
  if (path.find("..") != std::string_view::npos || path.front() == '/') return std::nullopt;
  std::error_code ec;
  // The first extension that matches wins, so the caller's order is a priority: LoadText("Names")
  // prefers Names.txt to Names.json.
  for (const char* ext : extensions) {
    std::filesystem::path file = g_root / (std::string(path) + ext);
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = Find(path, {".txt", ".tsv", ".csv", ".json", ""});
  if (!file) return std::nullopt;
  std::string text;
  if (!ReadFile(*file, text)) {
    Log::Warning("cannot read " + file->string());
    return std::nullopt;
  }
  return text;
}

std::shared_ptr<const Json> Resources::LoadJson(std::string_view path) {
  std::string key(path);
  if (auto it = g_jsonCache.find(key); it != g_jsonCache.end()) return it->second;
  auto file = Find(path, {".json"});
  if (!file) return nullptr;
  std::string text;
  if (!ReadFile(*file, text)) {
    Log::Warning("cannot read " + file->string());
    return nullptr;
  }
  JsonError error;
  auto parsed = ParseJson(text, &error);
  if (!parsed) {
    Log::Error(file->string() + " " + error.Describe());
    return nullptr;
  }
  auto json = std::make_shared<const Json>(std::move(*parsed));
  // Only successes are cached; a missing or malformed file is tried again on the next call.
  g_jsonCache.emplace(key, json);
  return json;
}

void Resources::ClearCache() { g_jsonCache.clear(); }

}  // namespace engine
