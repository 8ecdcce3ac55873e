#pragma once
// The application: command line, data folder, the frame loop in the order
//   platform events -> time -> pointer events -> Update -> routines -> LateUpdate ->
//   deferred destroys -> layout -> draw -> present
// and the pause, resume and quit notifications. Headless runs the same loop on simulated time.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct AppOptions {
  bool headless = false;
  int64_t frames = -1;  // stop after this many frames (a normal quit); -1: run until quit
  std::string dataDir;
  std::string assetsDir;
  std::string script;
  std::optional<uint32_t> seed;
  int screenWidth = 0, screenHeight = 0;  // simulated screen (headless) or window size; 0: default
  bool noDraw = false;                    // skip drawing altogether (fast tests)
  std::vector<std::string> args;          // the command line
};

enum class Phase {
  Events,   // after the platform's events were read (the pointer and the back key)
  Input,    // pointer events to the UI
  Layout,   // after deferred destroys
  Draw,
  Present,
};

class App {
 public:
  // An option the game adds to the normal run (a test screen instead of the game's world, say).
  // It is read with the engine's options, before the game's components are registered.
  struct Option {
    std::string flag;
    std::string value;  // the value's name in the usage text ("FILE"); empty: a flag alone
    std::string help;
    // Returns empty, or what is wrong with the value (the run stops with it).
    std::function<std::string(const std::string& value)> apply;
  };
  // What the game adds: its names, its component types, its world (the one scene), its options.
  struct Game {
    std::string name;          // usage text, log lines, the data folder; empty: the executable's name
    std::string organisation;  // the folder above the data folder, where the platform has one
    std::string title;         // the window's; empty: the name
    std::function<void()> registerComponents;
    std::function<void()> buildWorld;
    std::vector<Option> options;
  };
  // A command replaces the game loop (a content check, say).
  struct Command {
    std::string flag;
    int arguments = 0;  // how many values follow the flag
    std::string help;
    std::function<int(const std::vector<std::string>& values)> run;
  };

  static int Main(int argc, char** argv, const Game& game, const std::vector<Command>& commands = {});

  static const AppOptions& Options();
  static bool IsHeadless();
  static const std::string& DataDir();

  // Runs one frame of the loop (tests drive the world this way).
  static void Frame(double realDelta);
  // Builds a clean world on the current options (tests); the store is left as it is.
  static void StartWorld();
  // Quit step, then a fresh world on the same data folder.
  static void RestartWorld();
  // The quit step: quit notifications, then the world is torn down.
  static void QuitWorld();
  static void RequestQuit();
  static bool QuitRequested();
  // What Main returns once the loop ends (a failed scenario sets 1).
  static void SetExitCode(int code);

  static void SetPaused(bool paused);
  static bool IsPaused();

  // Opens a web address with the platform's opener (a browser, a store app). Only http and
  // https addresses of printable characters are passed on; anything else, a headless run and a
  // platform without an opener are logged with the address. True when the platform took it.
  static bool OpenURL(const std::string& url);
  // Whether OpenURL would pass the address on: http:// or https://, a host, no spaces or
  // control characters.
  static bool IsOpenableURL(const std::string& url);

  static void AddPhaseHook(Phase phase, std::function<void()> hook);
  static void ClearPhaseHooks();
  static Event<const SDL_Event&> onPlatformEvent;
  static Event<bool> onPause;  // true: into the background
  static Event<> onQuit;

  // The window's (or simulated screen's) size in pixels.
  static int ScreenWidth();
  static int ScreenHeight();
  static void SetScreenSize(int width, int height);

  // The window and its renderer; none when headless.
  static SDL_Window* Window();
  static SDL_Renderer* WindowRenderer();

  // Set by the app for tests that build worlds without Main.
  static void SetOptions(const AppOptions& options);
  static void SetGame(const Game& game);
};

}  // namespace engine
