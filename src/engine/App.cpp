/*
 * Takes the program from its command line to its exit code. Parsing fills the options and may end
 * in a short answer or a command; otherwise the data folder, log, stores, SDL and window are set
 * up in that order, the world is built, and two closures for one frame and for the shutdown go to
 * the platform's loop. The static methods, the signal handler and the closures share the state at
 * the top of the file. Quitting is a flag read between frames, so a frame that has begun runs to
 * its end before the teardown starts.
 */
#include "engine/App.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <thread>

#include "engine/Assert.h"
#include "engine/InstanceLock.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scenario.h"
#include "engine/StoreInspection.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

Event<const SDL_Event&> App::onPlatformEvent;
Event<bool> App::onPause;
Event<> App::onQuit;

namespace {
AppOptions g_options;
App::Game g_game;
// Atomic because the signal handler writes it while the loop may be reading it.
std::atomic<bool> g_quit{false};
// The signal that asked for the quit, kept for the closing log line; 0 means there was none.
std::atomic<int> g_signal{0};
bool g_paused = false;
int g_exitCode = 0;
// True between StartWorld and QuitWorld, so that a second quit sends no notifications.
bool g_worldLive = false;
int g_screenW = 450, g_screenH = 800;
std::vector<std::pair<Phase, std::function<void()>>> g_hooks;
std::string g_dataDir;
std::string g_programName = "game";  // the executable's file name, when the game has no name
// Null in headless runs. The renderer can be null even with a window, so it is tested separately
// before each use.
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;

// Does no more than store two atomics: logging or teardown is not allowed inside a signal handler,
// so both wait for the loop's end.
void OnSignal(int sig) {
  g_signal = sig;
  g_quit = true;
}

// One list holds the hooks of every phase; those that match run in the order they were added.
void RunHooks(Phase phase) {
  for (size_t i = 0; i < g_hooks.size(); ++i)
    if (g_hooks[i].first == phase) g_hooks[i].second();
}

bool HasHooks(Phase phase) {
  for (auto& h : g_hooks)
    if (h.first == phase) return true;
  return false;
}

std::string Name() { return g_game.name.empty() ? g_programName : g_game.name; }

// The engine's own options, in the order the usage text lists them.
struct EngineOption {
  const char* flag;
  const char* value;
  const char* help;
};
// This table feeds the usage text and the check for taken names, but the parsing is the chain of
// comparisons in Main. A new option needs an entry in both places.
constexpr EngineOption kEngineOptions[] = {
    {"--headless", "", "run without a window on simulated time (frames of 1/60 s)"},
    {"--frames", "N", "stop after N frames"},
    {"--data-dir", "DIR", "where the saved game and the log live"},
    {"--assets", "DIR", "the content folder"},
    {"--seed", "N", "seed every random source"},
    {"--script", "FILE", "play a scenario script (headless)"},
    {"--screen", "WxH", "screen size in pixels"},
    {"--no-draw", "", "skip drawing (fast tests)"},
    {"--get-key", "KEY", "print a stored value of the data folder (changes nothing)"},
};

// The first pass finds the longest usage so that the descriptions line up in one column. Entries
// without a description count for the width too.
void PrintScenarioCommands() {
  std::vector<Scenario::Entry> commands = Scenario::Commands();
  size_t width = 0;
  for (auto& c : commands) width = std::max(width, c.usage.size());
  for (auto& c : commands) {
    if (c.description.empty()) std::printf("%s\n", c.usage.c_str());
    else std::printf("%-*s  %s\n", static_cast<int>(width), c.usage.c_str(), c.description.c_str());
  }
}

// The engine's commands, which replace the loop like the game's.
const std::vector<App::Command>& EngineCommands() {
  // Static because FindCommand hands out pointers into this list, which Main keeps until after
  // parsing.
  static const std::vector<App::Command> commands = {
      {"--scenario-commands", 0, "print every command of scenario scripts with its usage",
       [](const std::vector<std::string>&) {
         PrintScenarioCommands();
         return 0;
       }},
  };
  return commands;
}

// Works for any entry type with a flag member. The result points into the list, so the list must
// outlive it; null means no match.
template <typename T>
const T* FindFlag(const std::vector<T>& list, const std::string& flag) {
  for (auto& entry : list)
    if (entry.flag == flag) return &entry;
  return nullptr;
}

// The engine's commands are searched first; CheckGameFlags has already refused a game command of
// the same name.
const App::Command* FindCommand(const std::string& flag, const std::vector<App::Command>& commands) {
  const App::Command* c = FindFlag(EngineCommands(), flag);
  return c ? c : FindFlag(commands, flag);
}

void PrintUsage(const std::vector<App::Command>& commands) {
  // The left column is 19 characters wide, exactly the length of --scenario-commands; a longer
  // entry pushes its help text to the right.
  auto line = [](const std::string& flag, const std::string& value, const std::string& help) {
    std::string left = value.empty() ? flag : flag + " " + value;
    std::printf("  %-19s %s\n", left.c_str(), help.c_str());
  };
  std::printf("usage: %s [options]\n", Name().c_str());
  for (auto& o : kEngineOptions) line(o.flag, o.value, o.help);
  for (auto& o : g_game.options) line(o.flag, o.value, o.help);
  for (auto& c : EngineCommands()) line(c.flag, "", c.help);
  for (auto& c : commands) line(c.flag, "", c.help);
  std::printf("Scenario scripts: --scenario-commands lists their commands, docs/scenarios.md describes them.\n");
}

// Programmer errors in what the game passes: every flag its own, and something to run.
void CheckGameFlags(const std::vector<App::Command>& commands) {
  // The two help flags are listed by hand because they are not in the option table.
  std::vector<std::string> taken = {"--help", "-h"};
  for (auto& o : kEngineOptions) taken.emplace_back(o.flag);
  for (auto& c : EngineCommands()) taken.push_back(c.flag);
  // Each accepted flag joins the taken ones, so two equal flags within the game's own lists are
  // caught as well. The length test refuses a bare "--".
  auto claim = [&](const std::string& flag) {
    ENGINE_ASSERT(flag.size() > 2 && flag.starts_with("--"), "the game's option '" + flag + "' needs a name that starts with --");
    ENGINE_ASSERT(std::find(taken.begin(), taken.end(), flag) == taken.end(),
                  "the option " + flag + " is taken (by the engine or another of the game's): give the game's one a name of its own");
    taken.push_back(flag);
  };
  for (auto& o : g_game.options) {
    claim(o.flag);
    // Checked at startup, since calling an empty function would otherwise throw only when somebody
    // uses the flag.
    ENGINE_ASSERT(static_cast<bool>(o.apply), "the game's option " + o.flag + " has nothing to apply: give it an apply function");
  }
  for (auto& c : commands) {
    claim(c.flag);
    ENGINE_ASSERT(static_cast<bool>(c.run), "the game's command " + c.flag + " has nothing to run: give it a run function");
  }
}

// SDL allocates the path, so SDL_free has to release it, after the copy into the string. Trailing
// slashes go because callers append "/log.txt" and the like; the size test keeps a plain "/"
// whole.
std::string DefaultDataDir() {
  char* pref = SDL_GetPrefPath(g_game.organisation.c_str(), Name().c_str());
  std::string dir = pref ? pref : "./data";
  SDL_free(pref);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// A folder that already exists is no error here. The error_code overload reports a failure as a
// message and a false result rather than an exception.
bool PrepareDataDir() {
  g_dataDir = g_options.dataDir.empty() ? DefaultDataDir() : g_options.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(g_dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "cannot create the data folder %s: %s\n", g_dataDir.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

// The "will" and "did" events of one switch lead to the same call, and SetPaused ignores the
// repeat. Listeners get every event after the app has handled it, so they see the new pause state
// and screen size.
void HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      g_quit = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      App::SetPaused(true);
      break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      App::SetPaused(false);
      break;
    case SDL_WINDOWEVENT:
      // Only minimising counts as going to the background; focus changes and the first
      // show of the window do not.
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) App::SetPaused(true);
      else if (e.window.event == SDL_WINDOWEVENT_RESTORED) App::SetPaused(false);
      else if (e.window.event == SDL_WINDOWEVENT_CLOSE) g_quit = true;
      else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && g_renderer) {
        // Asked of the renderer because the screen size is in pixels: on a high-density display a
        // window 450 wide can have 900 pixels.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(g_renderer, &w, &h);
        App::SetScreenSize(w, h);
      }
      break;
    default:
      break;
  }
  App::onPlatformEvent.Raise(e);
}

// Both numbers must be read and be positive, so "720" and "0x800" are refused.
bool ParseSize(const std::string& s, int& w, int& h) {
  return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}
}  // namespace

const AppOptions& App::Options() { return g_options; }
bool App::IsHeadless() { return g_options.headless; }
const std::string& App::DataDir() { return g_dataDir; }
void App::SetOptions(const AppOptions& options) { g_options = options; }
void App::SetGame(const Game& game) { g_game = game; }
void App::RequestQuit() { g_quit = true; }
void App::SetExitCode(int code) { g_exitCode = code; }
bool App::QuitRequested() { return g_quit; }
bool App::IsPaused() { return g_paused; }

bool App::IsOpenableURL(const std::string& url) {
  size_t host = url.rfind("https://", 0) == 0 ? 8 : url.rfind("http://", 0) == 0 ? 7 : 0;
  if (host == 0 || url.size() == host || url[host] == '/') return false;
  // Read as unsigned, so that the bytes of UTF-8 characters, 0x80 and up, do not turn negative and
  // count as control characters.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

bool App::OpenURL(const std::string& url) {
  if (!IsOpenableURL(url)) {
    std::string shown = url;  // a control character must not break the log line
    std::replace_if(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7f; }, '?');
    Log::Error("not opening \"" + shown + "\": only http and https addresses without spaces are opened");
    return false;
  }
  // Comes after the address check, so a headless test still sees a bad address reported as an
  // error.
  if (g_options.headless) {
    Log::Info("opening " + url + ": a headless run has no browser");
    return false;
  }
  // SDL starts the platform's opener directly (xdg-open on Linux), never through a shell.
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("could not open " + url + ": " + SDL_GetError());
    return false;
  }
  Log::Info("opened " + url);
  return true;
}

SDL_Window* App::Window() { return g_window; }
SDL_Renderer* App::WindowRenderer() { return g_renderer; }
int App::ScreenWidth() { return g_screenW; }
int App::ScreenHeight() { return g_screenH; }
void App::SetScreenSize(int width, int height) {
  g_screenW = width;
  g_screenH = height;
}

void App::AddPhaseHook(Phase phase, std::function<void()> hook) {
  ENGINE_ASSERT(static_cast<bool>(hook), "a phase hook has nothing to run: pass AddPhaseHook a function");
  g_hooks.emplace_back(phase, std::move(hook));
}
void App::ClearPhaseHooks() { g_hooks.clear(); }

// The early return makes repeated platform events one notification. The flag changes before anyone
// is told, so a listener that asks IsPaused gets the new state.
void App::SetPaused(bool paused) {
  if (g_paused == paused) return;
  g_paused = paused;
  Log::Info(paused ? "paused" : "resumed");
  World::SendApplicationPause(paused);
  onPause.Raise(paused);
}

// The order matters: time moves first so input and updates see this frame's clock, and destroys
// are flushed after the late updates so layout and drawing work on what is left. Tests can call
// this without a window, in which case no platform events are read.
void App::Frame(double realDelta) {
  if (g_window) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
  }
  RunHooks(Phase::Events);
  Time::Advance(realDelta);
  RunHooks(Phase::Input);
  World::Step();
  Routines::Tick();
  World::RunLateUpdates();
  World::FlushDestroys();
  RunHooks(Phase::Layout);
  // Layout has already run, so a run without drawing still has up-to-date positions for the next
  // frame's input.
  if (!g_options.noDraw) {
    if (HasHooks(Phase::Draw)) {
      RunHooks(Phase::Draw);
    } else if (g_renderer) {
      // Nothing draws yet: a calm backdrop rather than garbage.
      SDL_SetRenderDrawColor(g_renderer, 0xFF, 0xF4, 0xEA, 0xFF);
      SDL_RenderClear(g_renderer);
    }
    RunHooks(Phase::Present);
    // A Present hook takes over showing the picture; presenting here as well would swap the
    // buffers twice in one frame.
    if (g_renderer && !HasHooks(Phase::Present)) SDL_RenderPresent(g_renderer);
  }
}

void App::StartWorld() {
  World::Reset();
  g_paused = false;
  // Seeding again on every start makes a restarted world draw the same random numbers as the
  // first. Without a seed the sequence simply goes on.
  if (g_options.seed) Random::Seed(*g_options.seed);
  if (g_game.buildWorld) g_game.buildWorld();
  g_worldLive = true;
}

// The world hears of the quit while its objects still exist, then the outside listeners, and only
// then is it torn down.
void App::QuitWorld() {
  if (!g_worldLive) return;
  World::SendApplicationQuit();
  onQuit.Raise();
  World::Reset();
  g_worldLive = false;
}

void App::RestartWorld() {
  QuitWorld();
  StartWorld();
}

// Returns 1 when setup fails, 2 for a bad command line and 3 when the data folder is in use;
// otherwise the result of the command, the stored-value print or the loop.
int App::Main(int argc, char** argv, const Game& game, const std::vector<Command>& commands) {
  g_options = AppOptions{};
  g_game = game;
  g_exitCode = 0;
  g_quit = false;
  // Set before the checks and the usage text, which may need it as the fallback name.
  if (argc > 0) g_programName = std::filesystem::path(argv[0]).filename().string();
  CheckGameFlags(commands);
  std::string getKey;
  const Command* command = nullptr;
  std::vector<std::string> commandValues;
  // Filled before parsing, so an option's apply function can already read the whole command line.
  for (int i = 1; i < argc; ++i) g_options.args.emplace_back(argv[i]);

  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // The value after the flag; false (with a message) when there is none.
    auto take = [&](const std::string& what, std::string& out) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs %s\n", a.c_str(), what.c_str());
        return false;
      }
      // Moving i makes the outer loop skip the value. Whatever follows is taken, so "--script
      // --headless" names a file called "--headless".
      out = argv[++i];
      return true;
    };
    // An empty result means that a message has been printed, by take or here, and the caller just
    // returns 2.
    auto whole = [&](const std::string& what, int64_t min, int64_t max) -> std::optional<int64_t> {
      std::string text;
      if (!take(what, text)) return std::nullopt;
      auto n = Scenario::WholeNumber(text, min, max);
      if (!n) std::fprintf(stderr, "%s: '%s' is not %s\n", a.c_str(), text.c_str(), what.c_str());
      return n;
    };
    if (a == "--headless") g_options.headless = true;
    else if (a == "--frames") {
      // 0 is allowed and ends the run before its first frame; the default of -1 means no limit.
      auto n = whole("a whole number of frames", 0, std::numeric_limits<int64_t>::max());
      if (!n) return 2;
      g_options.frames = *n;
    } else if (a == "--data-dir") {
      if (!take("a folder", g_options.dataDir)) return 2;
    } else if (a == "--assets") {
      if (!take("a folder", g_options.assetsDir)) return 2;
    } else if (a == "--script") {
      if (!take("a file", g_options.script)) return 2;
    } else if (a == "--seed") {
      // The upper limit is that of 32 bits, so the cast below loses nothing.
      auto n = whole("a whole number from 0 to 4294967295", 0, std::numeric_limits<uint32_t>::max());
      if (!n) return 2;
      g_options.seed = static_cast<uint32_t>(*n);
    } else if (a == "--no-draw") g_options.noDraw = true;
    else if (a == "--get-key") {
      if (!take("a key", getKey)) return 2;
    } else if (a == "--screen") {
      std::string s;
      if (!take("a size like 720x1280", s)) return 2;
      if (!ParseSize(s, g_options.screenWidth, g_options.screenHeight)) {
        std::fprintf(stderr, "--screen: '%s' is not a size like 720x1280\n", s.c_str());
        return 2;
      }
    } else if (a == "--help" || a == "-h") {
      PrintUsage(commands);
      return 0;
    } else if (const Option* option = FindFlag(g_game.options, a)) {
      std::string v;
      // An option without a value name takes no argument, and its apply function gets an empty
      // string.
      if (!option->value.empty() && !take(option->value, v)) return 2;
      // Applied at once, from left to right, so engine options further along the line are not set
      // yet when it runs.
      if (std::string error = option->apply(v); !error.empty()) {
        std::fprintf(stderr, "%s: %s\n", a.c_str(), error.c_str());
        return 2;
      }
    } else if (const Command* c = FindCommand(a, commands)) {
      // Remembered and run after parsing, so options that stand behind the command still count.
      command = c;
      for (int k = 0; k < c->arguments; ++k) {
        std::string v;
        if (!take("a value", v)) return 2;
        commandValues.push_back(v);
      }
    } else {
      std::fprintf(stderr, "unknown option '%s'\n", a.c_str());
      PrintUsage(commands);
      return 2;
    }
  }

  // Set before the commands run, since a content check needs the content folder too.
  Resources::SetRoot(g_options.assetsDir.empty() ? Resources::FindDefaultRoot(argv[0]) : std::filesystem::path(g_options.assetsDir));

  // Returns before this run locks the data folder or opens its stores.
  if (!getKey.empty()) return PrintStoredValue(g_options.dataDir.empty() ? DefaultDataDir() : g_options.dataDir, getKey);

  if (command) {
    // No subsystem is started, so a command needs neither a display nor a sound device. It also
    // runs without the data folder being prepared or locked.
    if (SDL_Init(0) != 0) return 1;
    if (g_game.registerComponents) g_game.registerComponents();
    int rc = command->run(commandValues);
    SDL_Quit();
    return rc;
  }

  if (!PrepareDataDir()) return 1;
  InstanceLock instance;
  // Comes before the log and the stores are opened, so a second run stops without touching the
  // files of the first.
  if (std::string holder; !instance.Acquire(g_dataDir, holder)) {
    std::fprintf(stderr, "the game is already running on the data folder %s (%s); only one may use it at a time, so this one stops\n",
                 g_dataDir.c_str(), holder.c_str());
    return 3;
  }
  Log::SetFile(g_dataDir + "/log.txt");
  OpenDataStores(g_dataDir);
  // Covers the component registration and the scenario start, which come before StartWorld seeds
  // again.
  if (g_options.seed) Random::Seed(*g_options.seed);
  else Random::SeedFromClock();

  // From here on Ctrl+C ends the run through the normal shutdown, which closes the stores, instead
  // of killing the process.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  if (g_options.headless) {
    // SDL reads the hint when audio starts, so it has to be set first. The dummy driver plays to
    // no device.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
      return 1;
    }
    SetScreenSize(g_options.screenWidth > 0 ? g_options.screenWidth : 720, g_options.screenHeight > 0 ? g_options.screenHeight : 1280);
  } else {
    // "1" asks for linear filtering and affects textures created after this call.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The second attempt leaves out audio, so a machine without a working sound device still gets
    // its window.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0 && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr,
                   "cannot open a window (%s).\nRun the game headless instead:\n  %s --headless --frames 600 --data-dir DIR\n",
                   SDL_GetError(), argv[0]);
      return 1;
    }
    int w = g_options.screenWidth > 0 ? g_options.screenWidth : 450;
    int h = g_options.screenHeight > 0 ? g_options.screenHeight : 800;
    std::string title = g_game.title.empty() ? Name() : g_game.title;
    g_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!g_window) {
      std::fprintf(stderr, "cannot open a window (%s).\nRun the game headless instead:\n  %s --headless --frames 600\n", SDL_GetError(), argv[0]);
      SDL_Quit();
      return 1;
    }
    g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one is tried. If that fails too, the run goes
    // on with nothing drawn and the window's own size as the screen size.
    if (!g_renderer) g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
    int pw = w, ph = h;
    if (g_renderer) SDL_GetRendererOutputSize(g_renderer, &pw, &ph);
    SetScreenSize(pw, ph);
  }

  // A page never quits: once hidden, out of focus or closing it may be gone without a word.
  Platform::SetPageShownHandler([](bool shown) { SetPaused(!shown); });
  // Has to come before the world is built from these types.
  if (g_game.registerComponents) g_game.registerComponents();
  Log::Info(Name() + " starts" + std::string(g_options.headless ? " headless" : "") + ", data in " + g_dataDir);
  if (!g_options.script.empty() && !Scenario::Start(g_options.script)) return 1;
  StartWorld();

  // Simulated time does not depend on the machine: 600 headless frames are always 10 seconds of
  // game time, however fast they run.
  const double step = 1.0 / 60.0;
  auto last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  // The loop's state lives in the frame function: in a browser it runs after Main has left.
  auto frame = [step, freq, last, frames = int64_t{0}]() mutable {
    // Tested before the frame: with a limit of 600 the 601st call returns false and runs nothing.
    if (g_quit || (g_options.frames >= 0 && frames >= g_options.frames)) return false;
    if (g_options.headless) {
      Frame(step);
    } else {
      auto now = SDL_GetPerformanceCounter();
      double delta = static_cast<double>(now - last) / freq;
      // Taken before the frame and its delay, so the next delta covers both and game time keeps up
      // with the clock.
      last = now;
      Frame(delta);
      // Hold the frame rate; vsync usually does it, this covers displays without it. A browser
      // paces its pages itself.
      double target = 1.0 / (Time::targetFrameRate > 0 ? Time::targetFrameRate : 60) * (g_paused ? 6 : 1);
      // At 60 frames a second the target is 16.7 ms, so a frame that took 10 ms sleeps for 6, the
      // fraction being cut off. While paused the target is six times as long, about 10 frames a
      // second.
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
      if (!Platform::kBrowser && spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
    }
    ++frames;
    return true;
  };
  // The world quits first, while renderer, stores and log are still open for its last writes. The
  // renderer goes before the window it draws to, and the log file closes after the final line. It
  // captures nothing, so it does not depend on Main's local variables.
  auto finish = [] {
    if (g_signal) Log::Info(std::string("quitting on signal ") + std::to_string(g_signal.load()));
    QuitWorld();
    if (g_renderer) SDL_DestroyRenderer(g_renderer);
    if (g_window) SDL_DestroyWindow(g_window);
    g_renderer = nullptr;
    g_window = nullptr;
    CloseDataStores();
    Log::Info(Name() + " ends");
    Log::SetFile("");
    SDL_Quit();
    return g_exitCode;
  };
  return Platform::RunLoop(frame, finish, !g_options.headless);
}

}  // namespace engine
