// Rasterises SVG files with the same rasteriser the game uses and writes one PNG contact sheet:
//   pinnet_svgpreview OUT.png [--cell N] [--bg RRGGBB] FILE.svg...
// Each picture is fitted into an N x N cell (default 256), so art can be checked as the game draws it.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Exit status 2 means the arguments gave nothing to draw, 1 means a picture failed or the sheet
// could not be written, and 0 means success.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT.png [--cell N] [--bg RRGGBB] FILE.svg...\n", argv[0]);
    return 2;
  }
  std::string out = argv[1];
  int cell = 256;
  Uint32 bg = 0xF4EEF6;
  std::vector<std::string> files;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--cell" && i + 1 < argc) cell = std::atoi(argv[++i]);
    else if (a == "--bg" && i + 1 < argc) bg = std::strtoul(argv[++i], nullptr, 16);
    else files.push_back(a);
  }
  if (files.empty()) return 2;
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG);
  // The grid is as near square as the count allows: 5 files give ceil(2.24) = 3 columns and (5 +
  // 2) / 3 = 2 rows.
  int cols = std::min<int>(static_cast<int>(files.size()), std::max(1, static_cast<int>(std::ceil(std::sqrt(files.size())))));
  int rows = (static_cast<int>(files.size()) + cols - 1) / cols;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, (bg >> 16) & 255, (bg >> 8) & 255, bg & 255, 255));
  int failures = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    SDL_RWops* rw = SDL_RWFromFile(files[i].c_str(), "rb");
    // The first load is only for the natural size, so the second can rasterise the vector art at
    // its final size instead of stretching pixels.
    SDL_Surface* probe = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!probe) {
      std::fprintf(stderr, "%s: %s\n", files[i].c_str(), IMG_GetError());
      ++failures;
      continue;
    }
    // Leaves 4 pixels free on each side. A 124 x 62 picture in a 256 cell gets min(248/124,
    // 248/62) = 2 and becomes 248 x 124.
    double scale = std::min(double(cell - 8) / probe->w, double(cell - 8) / probe->h);
    int w = std::max(1, int(probe->w * scale)), h = std::max(1, int(probe->h * scale));
    SDL_FreeSurface(probe);
    rw = SDL_RWFromFile(files[i].c_str(), "rb");
    SDL_Surface* img = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    // A failed picture leaves its cell as plain background; the others keep their places because
    // the position comes from i.
    if (!img) { ++failures; continue; }
    SDL_Rect dst{int(i % cols) * cell + (cell - img->w) / 2, int(i / cols) * cell + (cell - img->h) / 2, img->w, img->h};
    SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(img, nullptr, sheet, &dst);
    SDL_FreeSurface(img);
  }
  if (IMG_SavePNG(sheet, out.c_str()) != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), IMG_GetError());
    return 1;
  }
  SDL_FreeSurface(sheet);
  IMG_Quit();
  SDL_Quit();
  return failures ? 1 : 0;
}
