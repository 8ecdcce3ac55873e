// First shows, each from a cold start of the game (bench/probes/first_show_probe.cpp, spawned
// once per repetition on a fresh data folder), at 720 x 1280 and 1080 x 2340:
//   BareSdl       start to the first present of a bare SDL program drawing one text (the yardstick)
//   BareWindow    the same program in a window of SDL's offscreen video driver, presenting for a
//                 while: what a window and its renderer cost before the game holds anything
//   LoadingScreen start to the end of the game's first frame (the loading screen); its own length
//   Transition    the curtain's frames, mean (time) and worst, over the loading screen
//   Home          the home screen's first frame; the worst frame a player sees from the loading
//                 screen's first frame to a second after home answers; peak memory by then.
//                 "first" is the first session (the cutscene's tap opens home), "later" a
//                 later one (home opens behind the curtain); "window" a later one in a window
//                 of SDL's offscreen video driver instead of headless, beside the bare window
//                 program at that size (bare_MiB) and the game's own share of the peak above it.
// Times are CLOCK_MONOTONIC readings of the game's own frames, so nothing is warmed up.
// PINNET_FIRST_SHOW_PROBE=PROGRAM plays another build's probe instead (a before/after pair on
// one machine load: run both benchmark binaries' filters back to back with it set and unset).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Frame {
  double begun = 0, ended = 0;
  double rssMiB = 0, peakMiB = 0;
  std::string layers;
  double ms() const { return (ended - begun) * 1000; }
  bool Shows(const std::string& layer) const { return ("," + layers + ",").find("," + layer + ",") != std::string::npos; }
};

struct Run {
  double spawned = 0;
  fs::path dataDir;
  std::vector<Frame> frames;
  std::string error;  // empty when the run went through
};

// The runs' data folders, removed when the benchmarks end unless a run failed (its stderr.txt
// is named in the error).
struct WorkFolder {
  fs::path dir = fs::temp_directory_path() / ("pinnet-first-show-" + std::to_string(getpid()));
  bool keep = false;
  WorkFolder() {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~WorkFolder() {
    std::error_code ignored;
    if (!keep) fs::remove_all(dir, ignored);
  }
};
WorkFolder& Work() {
  static WorkFolder folder;
  return folder;
}
fs::path WorkDir() { return Work().dir; }

// Runs `program args` with PINNET_PROBE_OUT=out (and `extraEnv`); the exit status, or -1.
int Spawn(const std::string& program, const std::vector<std::string>& args, const fs::path& out,
          const std::vector<std::string>& extraEnv, double& spawned) {
  std::vector<std::string> env = {"PINNET_PROBE_OUT=" + out.string()};
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("PINNET_PROBE_OUT=", 0) != 0 && std::string(*e).rfind("SDL_VIDEODRIVER=", 0) != 0) env.emplace_back(*e);
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> argv{const_cast<char*>(program.c_str())}, envp;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (WorkDir() / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  spawned = Now();
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The game probe to play: this build's, unless PINNET_FIRST_SHOW_PROBE names another.
std::string Probe() {
  const char* other = std::getenv("PINNET_FIRST_SHOW_PROBE");
  return other && *other ? other : PINNET_FIRST_SHOW;
}

// A first session: the cutscene's tap opens home. A later one: home opens behind the curtain.
constexpr const char* kFirstSession =
    "wait-until UICutscene/context visible 20\n"
    "wait-until UITransition hidden 10\n"
    "wait 0.5\n"
    "tap UICutscene/context/buttonNext\n"
    "wait-until UIHome/context/mainLayout/buttonBattle visible 10\n"
    "wait 1\n";
constexpr const char* kLaterSession =
    "wait-until UIHome/context/mainLayout/buttonBattle visible 20\n"
    "wait-until UITransition hidden 10\n"
    "wait 1\n";

// `frames` > 0: only that many frames of a first session, without a script.
Run Play(int width, int height, bool firstSession, bool window, int frames = 0) {
  Run run;
  static int counter = 0;
  fs::path dir = WorkDir() / ("run" + std::to_string(++counter));
  run.dataDir = dir / "data";
  fs::create_directories(run.dataDir);
  if (!firstSession) {
    // The saved state a first session leaves behind.
    static fs::path seeded;
    if (seeded.empty()) {
      Run first = Play(720, 1280, true, false);
      if (!first.error.empty()) {
        run.error = "the first session to seed a later one failed: " + first.error;
        return run;
      }
      seeded = first.dataDir;
    }
    for (auto& f : fs::directory_iterator(seeded))
      if (f.path().filename() != "log.txt") fs::copy(f.path(), dir / "data" / f.path().filename());
  }
  fs::path script = dir / "session.scn";
  std::ofstream(script) << (firstSession ? kFirstSession : kLaterSession);
  std::vector<std::string> args = {"--seed", "1", "--data-dir", (dir / "data").string(), "--screen",
                                   std::to_string(width) + "x" + std::to_string(height)};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  else args.insert(args.end(), {"--script", script.string()});
  std::vector<std::string> env;
  if (window) env.push_back("SDL_VIDEODRIVER=offscreen");
  else args.insert(args.begin(), "--headless");
  fs::path out = dir / "frames.txt";
  int rc = Spawn(Probe(), args, out, env, run.spawned);
  if (rc != 0) {
    Work().keep = true;
    run.error = "the game exited with " + std::to_string(rc) + " (see " + (WorkDir() / "stderr.txt").string() + ")";
    return run;
  }
  std::ifstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    Frame f;
    long rss = 0, peak = 0;
    s >> f.begun >> f.ended >> rss >> peak >> f.layers;
    f.rssMiB = rss / 1024.0;
    f.peakMiB = peak / 1024.0;
    run.frames.push_back(f);
  }
  if (run.frames.empty()) run.error = "the game drew no frame";
  return run;
}

const Frame* FirstShowing(const Run& run, const std::string& layer) {
  for (const Frame& f : run.frames)
    if (f.Shows(layer)) return &f;
  return nullptr;
}

// Every frame after the first (the start-up frame has a goal of its own).
double WorstFrameMs(const Run& run) {
  double worst = 0;
  for (size_t i = 1; i < run.frames.size(); ++i) worst = std::max(worst, run.frames[i].ms());
  return worst;
}

bool Check(benchmark::State& state, const Run& run) {
  if (run.error.empty()) return true;
  state.SkipWithError(run.error.c_str());
  return false;
}

// The bare program in a window of w x h: its first present after its start (s) and its peak
// memory (MiB); false when it failed.
bool PlayBareWindow(int width, int height, double& seconds, double& peakMiB) {
  fs::path out = WorkDir() / "bare_window.txt";
  double spawned = 0;
  const std::vector<std::string> args = {std::string(PINNET_ASSETS_DIR) + "/fonts/Quicksand-Bold.ttf", "--window",
                                         std::to_string(width) + "x" + std::to_string(height)};
  if (Spawn(PINNET_BARE_SDL, args, out, {"SDL_VIDEODRIVER=offscreen"}, spawned) != 0) return false;
  double presented = 0;
  long rss = 0, peak = 0;
  std::ifstream(out) >> presented >> rss >> peak;
  seconds = presented - spawned;
  peakMiB = peak / 1024.0;
  return peak > 0;
}

void BM_FirstShow_BareWindow(benchmark::State& state) {
  for (auto _ : state) {
    double seconds = 0, peakMiB = 0;
    if (!PlayBareWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), seconds, peakMiB))
      return state.SkipWithError("the bare SDL program failed in a window");
    state.SetIterationTime(seconds);
    state.counters["peak_MiB"] = peakMiB;
  }
}

void BM_FirstShow_BareSdl(benchmark::State& state) {
  for (auto _ : state) {
    fs::path out = WorkDir() / "bare.txt";
    double spawned = 0;
    if (Spawn(PINNET_BARE_SDL, {std::string(PINNET_ASSETS_DIR) + "/fonts/Quicksand-Bold.ttf"}, out, {}, spawned) != 0) {
      state.SkipWithError("the bare SDL program failed");
      return;
    }
    double presented = 0;
    std::ifstream(out) >> presented;
    state.SetIterationTime(presented - spawned);
  }
}

void BM_FirstShow_LoadingScreen(benchmark::State& state) {
  for (auto _ : state) {
    Run run = Play(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true, false, 2);
    if (!Check(state, run)) return;
    const Frame& first = run.frames.front();
    state.SetIterationTime(first.ended - run.spawned);
    state.counters["frame_ms"] = first.ms();
    state.counters["rss_MiB"] = first.rssMiB;
    state.counters["shows_loading"] = first.Shows("UILoading");
  }
}

void BM_FirstShow_Transition(benchmark::State& state) {
  for (auto _ : state) {
    Run run = Play(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true, false);
    if (!Check(state, run)) return;
    double sum = 0, worst = 0;
    int n = 0;
    for (const Frame& f : run.frames)
      if (f.Shows("UITransition")) {
        sum += f.ms();
        worst = std::max(worst, f.ms());
        ++n;
      }
    if (n == 0) return state.SkipWithError("no frame showed the transition");
    state.SetIterationTime(sum / n / 1000);
    state.counters["worst_ms"] = worst;
    state.counters["frames"] = n;
  }
}

void RunHome(benchmark::State& state, bool firstSession, bool window) {
  for (auto _ : state) {
    Run run = Play(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), firstSession, window);
    if (!Check(state, run)) return;
    const Frame* home = FirstShowing(run, "UIHome");
    if (!home) return state.SkipWithError("no frame showed home");
    state.SetIterationTime(home->ms() / 1000);
    state.counters["worst_ms"] = WorstFrameMs(run);
    state.counters["peak_MiB"] = run.frames.back().peakMiB;
    state.counters["rss_MiB"] = run.frames.back().rssMiB;
    double seconds = 0, bareMiB = 0;
    if (window && PlayBareWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), seconds, bareMiB)) {
      state.counters["bare_MiB"] = bareMiB;
      state.counters["game_MiB"] = run.frames.back().peakMiB - bareMiB;
    }
  }
}

void BM_FirstShow_Home_First(benchmark::State& state) { RunHome(state, true, false); }
void BM_FirstShow_Home_Later(benchmark::State& state) { RunHome(state, false, false); }
void BM_FirstShow_Home_Window(benchmark::State& state) { RunHome(state, false, true); }

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h"})->Args({720, 1280})->Args({1080, 2340});
  b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK(BM_FirstShow_BareSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstShow_BareWindow)->Apply(Sizes);
BENCHMARK(BM_FirstShow_LoadingScreen)->Apply(Sizes);
BENCHMARK(BM_FirstShow_Transition)->Apply(Sizes);
BENCHMARK(BM_FirstShow_Home_First)->Apply(Sizes);
BENCHMARK(BM_FirstShow_Home_Later)->Apply(Sizes);
BENCHMARK(BM_FirstShow_Home_Window)->Apply(Sizes);
