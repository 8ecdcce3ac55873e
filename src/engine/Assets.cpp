#include "engine/Assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_map>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {
std::unordered_map<std::string, std::shared_ptr<Sprite>> g_sprites;
std::unordered_map<std::string, std::shared_ptr<AudioClip>> g_clips;
std::unordered_map<std::string, std::shared_ptr<const Template>> g_templates;

std::string LastElement(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads width/height from the SVG's own header through the rasteriser, without drawing it.
bool MeasureImage(const std::filesystem::path& file, float& w, float& h) {
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return false;
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  if (!s) return false;
  w = static_cast<float>(s->w);
  h = static_cast<float>(s->h);
  SDL_FreeSurface(s);
  return true;
}
}  // namespace

std::string Sprite::name() const { return LastElement(path); }
std::string AudioClip::name() const { return LastElement(path); }
std::string Template::name() const {
  if (root.is_object() && root.contains("name") && root["name"].is_string()) return root["name"].get<std::string>();
  return LastElement(path);
}

std::shared_ptr<Sprite> LoadSprite(std::string_view path) {
  std::string key(path);
  if (auto it = g_sprites.find(key); it != g_sprites.end()) return it->second;
  auto file = Resources::Find(path, {".svg", ".png"});
  if (!file) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->path = key;
  sprite->file = *file;
  sprite->vector = file->extension() == ".svg";
  if (!MeasureImage(*file, sprite->width, sprite->height)) {
    Log::Error("cannot read picture " + file->string() + ": " + IMG_GetError());
    return nullptr;
  }
  g_sprites.emplace(key, sprite);
  return sprite;
}

std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path) {
  std::string key(path);
  if (auto it = g_clips.find(key); it != g_clips.end()) return it->second;
  auto file = Resources::Find(path, {".wav", ".ogg"});
  if (!file) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->path = key;
  clip->file = *file;
  g_clips.emplace(key, clip);
  return clip;
}

std::shared_ptr<const Template> LoadTemplate(std::string_view path) {
  std::string key(path);
  if (auto it = g_templates.find(key); it != g_templates.end()) return it->second;
  auto json = Resources::LoadJson(path);
  if (!json) return nullptr;
  if (!json->is_object()) {
    Log::Error("template " + key + ": the root is not a node object");
    return nullptr;
  }
  auto t = std::make_shared<Template>();
  t->path = key;
  t->root = *json;
  g_templates.emplace(key, t);
  return t;
}

void ClearAssetCaches() {
  g_sprites.clear();
  g_clips.clear();
  g_templates.clear();
}

}  // namespace engine
