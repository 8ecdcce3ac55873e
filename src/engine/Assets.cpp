/*
 * Turns resource paths into shared content objects and finds a picture's size, decoding the
 * picture only when its first bytes do not settle it. Each loader looks in its own map first, then
 * asks Resources for the file or JSON, fills a new object and stores it, so a later call with the
 * same path gets the same pointer. A failed load stores nothing and is tried afresh next time.
 * PictureSizeFromHeader reads PNG fields itself and gives other text to ReadSvgRoot, which works
 * on the attributes of the root tag alone. The maps have no lock, so loading and clearing must not
 * overlap across threads.
 */
#include "engine/Assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {
// The key is the path exactly as passed, so two spellings of one file give two objects. The map
// owns a reference, which keeps an object alive until ClearAssetCaches even when nobody else holds
// it.
std::unordered_map<std::string, std::shared_ptr<Sprite>> g_sprites;
std::unordered_map<std::string, std::shared_ptr<AudioClip>> g_clips;
std::unordered_map<std::string, std::shared_ptr<const Template>> g_templates;

// "art/ui/icon_coin" gives "icon_coin"; a path without a slash comes back whole.
std::string LastElement(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The rasteriser's own measure: decodes the whole picture. Only for files whose start does not
// give the size plainly.
bool MeasureByDecoding(const std::filesystem::path& file, float& w, float& h) {
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return false;
  // The 1 hands the stream to SDL_image, which closes it on failure too, so it must not be closed
  // again here.
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  if (!s) return false;
  w = static_cast<float>(s->w);
  h = static_cast<float>(s->h);
  SDL_FreeSurface(s);
  return true;
}

// Where attribute `name` stands in the attribute text of one element (from its name to just past
// its closing quote) and its value; none when it is absent or unterminated.
struct AttributeAt {
  size_t begin = 0, end = 0;
  std::string_view value;
};
std::optional<AttributeAt> FindAttribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // Whitespace must stand before the name, so "width" is not found inside "stroke-width". A hit
    // at offset 0 is refused as well; the tag text from ReadSvgRoot starts with the space after
    // "<svg".
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    // The value ends at the same kind of quote that opened it, so the other kind may appear
    // inside.
    size_t end = tag.find(tag[i], i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return AttributeAt{at, end + 1, tag.substr(i + 1, end - i - 1)};
  }
  return std::nullopt;
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  if (auto a = FindAttribute(tag, name)) return a->value;
  return std::nullopt;
}

// A plain length: a number with an absolute unit, in pixels at 96 per inch. None for anything
// else (relative units, spaces), which the caller leaves to the rasteriser.
std::optional<float> Length(std::string_view text) {
  std::string s(text);
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  // strtof skips leading whitespace by itself, hence the test of the first character. The finite
  // test turns away "inf", "nan" and numbers too large for a float.
  if (end == s.c_str() || !std::isfinite(v) || std::isspace(static_cast<unsigned char>(s[0]))) return std::nullopt;
  std::string_view unit(end);
  // Pixels per unit. "12pt" gives 12 x 96 / 72 = 16. All the text after the number must equal a
  // unit, so "10 px" and "50%" match none.
  static const std::pair<std::string_view, float> kUnits[] = {
      {"", 1}, {"px", 1}, {"pt", 96.0f / 72}, {"pc", 96.0f / 6}, {"mm", 96.0f / 25.4f}, {"cm", 96.0f / 2.54f}, {"in", 96}};
  for (auto& [name, scale] : kUnits)
    if (unit == name) return v * scale;
  return std::nullopt;
}

// The viewBox's four numbers ("minx miny width height", commas or spaces between).
bool ViewBox(std::string_view text, float v[4]) {
  std::string s(text);
  for (char& c : s)
    if (c == ',') c = ' ';
  const char* p = s.c_str();
  // Each number starts where the last one stopped: "0,0,24,24" was turned into "0 0 24 24" above.
  // With fewer than four numbers the result is false and v may be partly filled.
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    v[i] = std::strtof(p, &end);
    if (end == p) return false;
    p = end;
  }
  return true;
}
}  // namespace

bool PictureSizeFromHeader(std::string_view head, float& width, float& height) {
  // PNG: the signature, then the IHDR chunk with the width and height, big-endian.
  static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
  if (head.substr(0, 8) == kPng) {
    // 24 bytes reach the end of the height: signature 8, chunk length 4, chunk type 4, width 4,
    // height 4.
    if (head.size() < 24 || head.substr(12, 4) != "IHDR") return false;
    auto be32 = [&](size_t at) {
      uint32_t v = 0;
      // The unsigned cast keeps bytes above 0x7F from being sign-extended over the higher bits.
      // Bytes 0, 0, 1, 0 give 256.
      for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(head[at + i]);
      return v;
    };
    width = static_cast<float>(be32(16));
    height = static_cast<float>(be32(20));
    return width > 0 && height > 0;
  }
  // SVG: the root element's size, rounded up to whole pixels as the rasteriser makes its picture.
  SvgRoot root;
  if (!ReadSvgRoot(head, root)) return false;
  width = std::ceil(root.width);
  height = std::ceil(root.height);
  return true;
}

bool ReadSvgRoot(std::string_view text, SvgRoot& out) {
  size_t open = text.find("<svg");
  // Skips longer element names that merely begin with "svg". A hit at the very end of the text
  // leaves the loop and then fails for want of a '>'.
  while (open != std::string_view::npos && open + 4 < text.size() && !std::isspace(static_cast<unsigned char>(text[open + 4])))
    open = text.find("<svg", open + 4);
  if (open == std::string_view::npos) return false;
  size_t close = text.find('>', open);
  if (close == std::string_view::npos) return false;
  std::string_view tag = text.substr(open + 4, close - open - 4);
  // Width and height, each else the viewBox's.
  float box[4] = {0, 0, 0, 0};
  auto boxText = Attribute(tag, "viewBox");
  bool hasBox = boxText && ViewBox(*boxText, box);
  // A missing or zero side falls back to the viewBox. A negative one, or one Length cannot convert
  // such as "100%", gives none and fails the whole read, even with a viewBox present.
  auto side = [&](const char* name, float fromBox) -> std::optional<float> {
    auto value = Attribute(tag, name);
    if (!value) return hasBox ? std::optional<float>(fromBox) : std::nullopt;
    auto length = Length(*value);
    if (!length || *length < 0) return std::nullopt;
    if (*length == 0) return hasBox ? std::optional<float>(fromBox) : std::nullopt;
    return length;
  };
  auto w = side("width", box[2]), h = side("height", box[3]);
  // The viewBox's own sides may be zero or negative, so the result is tested again. out is not
  // touched before this point.
  if (!w || !h || *w <= 0 || *h <= 0) return false;
  out.width = *w;
  out.height = *h;
  // A viewBox that failed to parse may have left numbers in box, so all four are set anew.
  if (!hasBox) {
    box[0] = box[1] = 0;
    box[2] = *w;
    box[3] = *h;
  }
  std::copy(box, box + 4, out.box);
  // The other attributes, as they stand.
  std::string rest(tag);
  // Each search runs on the text already shortened, because an erase shifts the offsets behind it.
  // The slash of a self-closing root stays in what is left.
  for (const char* name : {"width", "height", "viewBox"})
    if (auto a = FindAttribute(rest, name)) rest.erase(a->begin, a->end - a->begin);
  out.otherAttributes = std::move(rest);
  out.begin = open;
  out.end = close + 1;
  return true;
}

namespace {
// The start of a file: enough for any picture's header.
std::string ReadHead(const std::filesystem::path& file) {
  std::string head;
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return head;
  head.resize(4096);
  size_t n = SDL_RWread(rw, head.data(), 1, head.size());
  SDL_RWclose(rw);
  // Cuts the buffer to the bytes really read; a short file would otherwise be followed by zero
  // bytes.
  head.resize(n);
  return head;
}

bool MeasureImage(const std::filesystem::path& file, float& w, float& h) {
  // An unreadable file gives an empty head, which fails the first test, and the decoder then fails
  // to open it too.
  return PictureSizeFromHeader(ReadHead(file), w, h) || MeasureByDecoding(file, w, h);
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
  // Measured before it is stored, so the cache holds no sprite without a size.
  if (!MeasureImage(*file, sprite->width, sprite->height)) {
    Log::Error("cannot read picture " + file->string() + ": " + IMG_GetError());
    return nullptr;
  }
  g_sprites.emplace(key, sprite);
  return sprite;
}

// Compares addresses, not just paths: a sprite kept from before ClearAssetCaches is not the cached
// one, even if its path has been loaded again.
bool IsCachedSprite(const Sprite& sprite) {
  auto it = g_sprites.find(sprite.path);
  return it != g_sprites.end() && it->second.get() == &sprite;
}

std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path) {
  std::string key(path);
  if (auto it = g_clips.find(key); it != g_clips.end()) return it->second;
  auto file = Resources::Find(path, {".wav", ".ogg"});
  if (!file) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->path = key;
  // Only the location is recorded; the sound data is not read here.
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
  // Objects still held by callers stay valid, but the next load of their path makes a new,
  // separate object.
  g_sprites.clear();
  g_clips.clear();
  g_templates.clear();
}

}  // namespace engine
