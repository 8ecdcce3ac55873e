#pragma once
// Fonts by face name and pixel size, line breaking and text rasterisation (SDL_ttf).
#include <string>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine::fonts {

// "Bold", "Medium", "Regular" (assets/fonts/Quicksand-*.ttf) or a resource path of a .ttf.
// Cached by (face, pixel size, outline); none when the face is missing.
TTF_Font* Get(const std::string& face, int px, int outline = 0);

struct Lines {
  std::vector<std::string> lines;
  std::vector<int> widths;  // pixels
  int px = 0;
  int lineAdvance = 0;      // pixels between line tops
  int lineHeight = 0;       // the font's height
  int width = 0;            // widest line
  int height = 0;           // of the whole block
};

// Breaks `text` into lines no wider than maxWidth pixels (<= 0: only at line breaks).
bool Layout(const std::string& text, const std::string& face, int px, float maxWidth, float lineSpacing, Lines& out);
// The largest size in [minPx, maxPx] whose layout fits width x height; `out` is that layout.
int Fit(const std::string& text, const std::string& face, int minPx, int maxPx, float width, float height, bool wrap,
        float lineSpacing, Lines& out);
// Re-measures given lines at another pixel size (drawing at a size other than the layout's).
bool Measure(const std::vector<std::string>& lines, const std::string& face, int px, float lineSpacing, Lines& out);

// White text on transparent (straight alpha), lines aligned (0 left, 1 centre, 2 right) within
// the block, `pad` pixels of room on every side. With outline > 0: the outline only.
SDL_Surface* Render(const Lines& lines, const std::string& face, int align, int pad, int outline);

void Shutdown();

}  // namespace engine::fonts
