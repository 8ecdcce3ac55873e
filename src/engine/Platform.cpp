#include "engine/Platform.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::Platform {

#ifdef __EMSCRIPTEN__

namespace {
std::function<bool()> g_frame;
std::function<int()> g_finish;
std::function<void(bool)> g_pageShown;

void BrowserFrame() {
  if (g_frame()) return;
  emscripten_cancel_main_loop();
  emscripten_force_exit(g_finish());
}
}  // namespace

int RunLoop(const std::function<bool()>& frame, const std::function<int()>& finish, bool browserDriven) {
  if (!browserDriven) {
    while (frame()) {
    }
    return finish();
  }
  g_frame = frame;
  g_finish = finish;
  // 0: at the page's animation frames, which the browser holds while the page is hidden.
  emscripten_set_main_loop(BrowserFrame, 0, 1);
  return 0;
}

const char* StoreJournalMode() { return "DELETE"; }

void SetPageShownHandler(std::function<void(bool shown)> handler) { g_pageShown = std::move(handler); }

void StoreChanged() {
  // web/shell.js owns the copying; a page without it (node) has nothing to copy to.
  EM_ASM({
    if (Module.pinnetSaveData) Module.pinnetSaveData();
  });
}

#else

int RunLoop(const std::function<bool()>& frame, const std::function<int()>& finish, bool) {
  while (frame()) {
  }
  return finish();
}

const char* StoreJournalMode() { return "WAL"; }

void StoreChanged() {}

void SetPageShownHandler(std::function<void(bool shown)>) {}

#endif

}  // namespace engine::Platform

#ifdef __EMSCRIPTEN__
// Called by web/shell.js from the page's visibility, focus and closing events.
extern "C" EMSCRIPTEN_KEEPALIVE void pinnet_page_shown(int shown) {
  if (engine::Platform::g_pageShown) engine::Platform::g_pageShown(shown != 0);
}
#endif
