// The game itself, started as a player starts it, with one line per frame written to the file
// named by PINNET_PROBE_OUT: when the frame began and ended (CLOCK_MONOTONIC seconds), the
// process's resident and peak memory (KiB) after it, and the layers shown. The first-show
// benchmark spawns it, so every run is a cold start.
#include <cstdio>
#include <string>

#include "ProbeClock.h"
#include "app/GameSetup.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "ui/GameUI.h"

int main(int argc, char** argv) {
  const char* path = std::getenv("PINNET_PROBE_OUT");
  FILE* out = path ? std::fopen(path, "w") : nullptr;
  if (!out) {
    std::fprintf(stderr, "pinnet_first_show: set PINNET_PROBE_OUT to the file for the frame lines\n");
    return 2;
  }
  static double begun = 0;
  engine::App::AddPhaseHook(engine::Phase::Events, [] { begun = probe::Now(); });
  engine::App::AddPhaseHook(engine::Phase::Present, [out] {
    double ended = probe::Now();
    long rss = 0, peak = 0;
    probe::Memory(rss, peak);
    std::string layers;
    for (pinnet::UILayer* layer : pinnet::GameUI::ActiveLayers())
      if (layer) layers += (layers.empty() ? "" : ",") + layer->gameObject()->name();
    std::fprintf(out, "%.6f %.6f %ld %ld %s\n", begun, ended, rss, peak, layers.empty() ? "-" : layers.c_str());
  });
  int rc = engine::App::Main(argc, argv, app::Game(), app::Commands());
  std::fclose(out);
  return rc;
}
