// The yardstick for the game's start: a bare SDL program that makes a software renderer at
// 720 x 1280, draws one line of text with SDL_ttf and presents it, then writes the time of
// that present (CLOCK_MONOTONIC seconds) to the file named by PINNET_PROBE_OUT.
#include <SDL.h>
#include <SDL_ttf.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const char* path = std::getenv("PINNET_PROBE_OUT");
  if (argc != 2 || !path) {
    std::fprintf(stderr, "usage: PINNET_PROBE_OUT=FILE pinnet_bare_sdl FONT.ttf\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) return 1;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  TTF_Font* font = TTF_OpenFont(argv[1], 48);
  if (!renderer || !font) return 1;
  SDL_SetRenderDrawColor(renderer, 0xFF, 0xF4, 0xEA, 0xFF);
  SDL_RenderClear(renderer);
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Loading 0%", SDL_Color{90, 60, 80, 255});
  SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, line);
  SDL_Rect at{100, 600, line->w, line->h};
  SDL_RenderCopy(renderer, text, nullptr, &at);
  SDL_RenderPresent(renderer);
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  if (FILE* out = std::fopen(path, "w")) {
    std::fprintf(out, "%.6f\n", static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9);
    std::fclose(out);
  }
  SDL_DestroyTexture(text);
  SDL_FreeSurface(line);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
