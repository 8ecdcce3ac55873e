// The yardstick for the game's start: a bare SDL program that makes a software renderer at
// 720 x 1280, draws one line of text with SDL_ttf and presents it, then writes the time of
// that present (CLOCK_MONOTONIC seconds) to the file named by PINNET_PROBE_OUT, with its
// resident and peak memory (KiB) at the end.
// With --window WxH it does the same in a window of that size with the renderer the game takes
// there (accelerated if the driver has one), presenting kWindowFrames frames as a game keeps
// presenting: the memory a window costs before the game holds anything.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ProbeClock.h"

namespace {

constexpr int kWindowFrames = 30;

}  // namespace

int main(int argc, char** argv) {
  const char* path = std::getenv("PINNET_PROBE_OUT");
  int windowW = 0, windowH = 0;
  const bool window = argc == 4 && std::strcmp(argv[2], "--window") == 0 && std::sscanf(argv[3], "%dx%d", &windowW, &windowH) == 2 &&
                      windowW > 0 && windowH > 0;
  if ((argc != 2 && !window) || !path) {
    std::fprintf(stderr, "usage: PINNET_PROBE_OUT=FILE pinnet_bare_sdl FONT.ttf [--window WxH]\n");
    return 2;
  }
  if (SDL_Init(window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) return 1;
  SDL_Surface* target = nullptr;
  SDL_Window* shown = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    shown = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH, SDL_WINDOW_ALLOW_HIGHDPI);
    if (shown) renderer = SDL_CreateRenderer(shown, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (shown && !renderer) renderer = SDL_CreateRenderer(shown, -1, SDL_RENDERER_SOFTWARE);
  } else {
    target = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  }
  TTF_Font* font = TTF_OpenFont(argv[1], 48);
  if (!renderer || !font) return 1;
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Loading 0%", SDL_Color{90, 60, 80, 255});
  SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, line);
  SDL_Rect at{100, 600, line->w, line->h};
  double presented = 0;
  for (int frame = 0; frame < (window ? kWindowFrames : 1); ++frame) {
    SDL_Event event;
    while (window && SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0xFF, 0xF4, 0xEA, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, text, nullptr, &at);
    SDL_RenderPresent(renderer);
    if (frame == 0) presented = probe::Now();
  }
  long rss = 0, peak = 0;
  probe::Memory(rss, peak);
  if (FILE* out = std::fopen(path, "w")) {
    std::fprintf(out, "%.6f %ld %ld\n", presented, rss, peak);
    std::fclose(out);
  }
  SDL_DestroyTexture(text);
  SDL_FreeSurface(line);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  if (shown) SDL_DestroyWindow(shown);
  if (target) SDL_FreeSurface(target);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
