#pragma once
// Content objects that asset lists and components refer to by path: pictures, sounds and
// object templates. Each is loaded once per path and shared; none for a missing path.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine {

// A picture: an SVG (rasterised by the renderer at the size it is drawn) or a PNG.
class Sprite : public std::enable_shared_from_this<Sprite> {
 public:
  std::string path;             // resource path, e.g. "art/ui/icon_coin"
  std::filesystem::path file;   // the file behind it
  bool vector = false;          // true for SVG
  float width = 0, height = 0;  // native size in reference units
  std::string name() const;     // last path element
};

// A sound or music clip from a WAV or OGG file.
class AudioClip {
 public:
  std::string path;
  std::filesystem::path file;
  std::string name() const;
};

// An object template: a node tree (see docs/content.md) built by Instantiate.
class Template {
 public:
  std::string path;  // resource path, e.g. "UI/UIHome"
  Json root;
  std::string name() const;  // the root node's name
};

// A picture's natural size from the start of its file, without decoding it: an SVG's root
// element (width and height in an absolute unit, else its viewBox; whole pixels, rounded up as
// the rasteriser rounds), a PNG's header. False when the start does not say plainly; the
// picture is then measured by decoding it.
bool PictureSizeFromHeader(std::string_view head, float& width, float& height);

// An SVG's root element as the rasteriser reads it: its size in pixels, not rounded (each side
// from width and height, else the viewBox), its viewBox (minx, miny, width, height; the size
// itself when it has none) and every other attribute as written. False where
// PictureSizeFromHeader cannot tell the size.
struct SvgRoot {
  float width = 0, height = 0;
  float box[4] = {0, 0, 0, 0};
  std::string otherAttributes;
  size_t begin = 0, end = 0;  // the root element's '<' and just past its '>'
};
bool ReadSvgRoot(std::string_view text, SvgRoot& out);

// Finds the file and reads its size; the picture itself is read and rasterised when drawn.
std::shared_ptr<Sprite> LoadSprite(std::string_view path);
// True when LoadSprite's cache holds this very sprite.
bool IsCachedSprite(const Sprite& sprite);
std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
std::shared_ptr<const Template> LoadTemplate(std::string_view path);
// Forgets every cached content object (a fresh world in tests).
void ClearAssetCaches();

}  // namespace engine
