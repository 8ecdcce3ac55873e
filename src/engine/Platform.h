#pragma once
// What differs between the platforms the game runs on, in one place: a desktop or phone process,
// and a browser page (the WebAssembly build). Everything else is the same code.
#include <functional>

namespace engine::Platform {

#ifdef __EMSCRIPTEN__
inline constexpr bool kBrowser = true;
#else
inline constexpr bool kBrowser = false;
#endif

// Runs `frame` until it returns false, then `finish`, whose value is the exit code. A browser
// page must hand control back after every frame, so there the page's animation frames call
// `frame` (when `browserDriven`) and this never returns.
int RunLoop(const std::function<bool()>& frame, const std::function<int()>& finish, bool browserDriven);

// The journal mode of the saved-game stores. A browser copies the data folder into IndexedDB
// file by file after each save, so there it must be one that leaves nothing beside the
// database once a commit has ended.
const char* StoreJournalMode();

// A store committed a change: in a browser, the data folder is copied into IndexedDB (one copy
// at a time; a change during a copy is copied right after it).
void StoreChanged();

// In a browser, `handler` hears at once when the page is hidden, loses focus or is being closed
// (false) and when it is shown again (true); elsewhere it is never called.
void SetPageShownHandler(std::function<void(bool shown)> handler);

}  // namespace engine::Platform
