/*
 * Runs a text script against the live game, one command per line, as part of the frame loop.
 * Start() loads the lines and hooks Step() into the events phase; a step executes commands until
 * frames must pass, a node is awaited, the host is busy or the script ends. Commands return an
 * empty string on success or an error text, which stops the script, sets exit code 1 and quits.
 * Script position, waits, host callbacks and the command table share one State reached through
 * S(). Input commands and screenshots need host callbacks and fail without them.
 */
#include "engine/Scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>

#include "engine/App.h"
#include "engine/Assert.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace engine {

namespace {
struct Line {
  // Line number in the file, not the index in the list: blank and comment lines are dropped on
  // loading.
  int number;
  std::string text;
};

struct State {
  std::string file;
  std::vector<Line> lines;
  size_t next = 0;
  bool running = false;
  bool failed = false;
  bool hooked = false;
  int64_t waitFrames = 0;
  // wait-until
  bool untilActive = false;
  std::string untilPath;
  bool untilVisible = true;
  int64_t untilFramesLeft = 0;
  Scenario::Host host;
  std::vector<Scenario::Entry> commands;
  size_t builtIns = 0;  // the first entries are the runner's own
};
void AddBuiltIns(State& s);
State& S() {
  // Filled through a reference, because calling S() from inside its own initialiser would re-enter
  // it.
  static State s = [] {
    State fresh;
    AddBuiltIns(fresh);
    return fresh;
  }();
  return s;
}

// The pointer aims into the command table and can go stale once a command is added.
Scenario::Entry* FindCommand(const std::string& name) {
  for (auto& e : S().commands)
    if (e.name == name) return &e;
  return nullptr;
}

// A null node counts as not visible, so "hidden" holds for a node that does not exist. The host's
// own test, when set, replaces the plain active check.
bool IsVisible(GameObject* g) {
  if (!g) return false;
  if (S().host.visible) return S().host.visible(g);
  return g->activeInHierarchy();
}

// Rounds up at 60 frames a second: 0.01 s is 0.6 and becomes 1 frame, 0.5 s becomes 30. Taking off
// 1e-9 stops rounding noise just above a whole number from adding a frame; a NaN gives 0, since
// casting it to an integer is undefined.
int64_t SecondsToFrames(double s) {
  // A wait longer than any script runs is as good as forever, and must not overflow the count.
  double frames = std::ceil(s * 60.0 - 1e-9);
  return std::isnan(frames) ? 0 : static_cast<int64_t>(std::clamp(frames, -1e12, 1e12));
}

// Does not unwind anything: the caller has to return right after, and the cleared running flag
// keeps later steps from going on.
void Fail(const Line& line, const std::string& what) {
  auto& s = S();
  std::fprintf(stderr, "scenario %s line %d: `%s`: %s\n", s.file.c_str(), line.number, line.text.c_str(), what.c_str());
  Log::Error("scenario " + s.file + " line " + std::to_string(line.number) + ": " + what);
  s.failed = true;
  s.running = false;
  App::SetExitCode(1);
  App::RequestQuit();
}

// Searches breadth first across all roots, so a name used at several depths gives the node nearest
// the top, and among equals the one queued first. Destroyed nodes are passed over together with
// everything below them.
GameObject* FindShallowest(const std::string& name) {
  std::deque<GameObject*> queue;
  for (auto& r : World::Roots())
    if (!r->IsDestroyed()) queue.push_back(r.get());
  while (!queue.empty()) {
    GameObject* g = queue.front();
    queue.pop_front();
    if (g->name() == name) return g;
    for (auto& c : g->children())
      if (!c->IsDestroyed()) queue.push_back(c.get());
  }
  return nullptr;
}

void PrintTree(GameObject* g, int depth, std::string& out) {
  // An invisible node hides its whole subtree from the output, even children that would test as
  // visible.
  if (!IsVisible(g)) return;
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += g->name();
  if (S().host.text) {
    if (auto t = S().host.text(g)) out += "  \"" + *t + "\"";
  }
  out += '\n';
  for (auto& c : g->children()) PrintTree(c.get(), depth + 1, out);
}

// Longer waits than these are typing mistakes, and they keep the sums within range.
constexpr double kMaxSeconds = 24 * 60 * 60;
constexpr int64_t kMaxFrames = static_cast<int64_t>(kMaxSeconds) * 60;
constexpr double kMaxClockStep = 100.0 * 365.25 * 24 * 60 * 60;
constexpr double kMaxSwipe = 100000;  // canvas units

using Args = std::vector<std::string>;

// Empty when `args` has at least `n` words, else what is missing.
std::string Missing(const Args& args, size_t n, const std::string& name) {
  if (args.size() >= n) return {};
  return name + " needs " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
}

std::optional<double> Seconds(const std::string& text) {
  auto sec = Scenario::Number(text);
  if (!sec || *sec < 0 || *sec > kMaxSeconds) return std::nullopt;
  return sec;
}
std::string NotSeconds(const std::string& text) {
  return "not a number of seconds from 0 to " + std::to_string(static_cast<int64_t>(kMaxSeconds)) + ": " + text;
}

// What the UI layer did; a successful act gets a frame for the UI to react before the next step.
std::string Acted(const std::string& error) {
  if (error.empty()) S().waitFrames = 1;
  return error;
}

std::string NoNode(const std::string& path) { return "no node at path " + path; }

std::string Swipe(const Args& a) {
  if (auto missing = Missing(a, 3, "swipe"); !missing.empty()) return missing;
  GameObject* g = Scenario::FindPath(a[0]);
  if (!g) return NoNode(a[0]);
  auto dx = Scenario::Number(a[1]), dy = Scenario::Number(a[2]);
  if (!dx || !dy || std::fabs(*dx) > kMaxSwipe || std::fabs(*dy) > kMaxSwipe) return "swipe needs numbers DX DY";
  if (!S().host.swipe) return "swiping needs the UI layer";
  return Acted(S().host.swipe(g, static_cast<float>(*dx), static_cast<float>(*dy)));
}

// Checks the current state once and does not wait; a script that needs time for a change puts
// wait-until first. The path may resolve to nothing, which is what absent and hidden accept, so
// only the text check rejects a null node outright.
std::string Expect(const Args& a) {
  if (auto missing = Missing(a, 2, "expect"); !missing.empty()) return missing;
  GameObject* g = Scenario::FindPath(a[0]);
  const std::string& what = a[1];
  if (what == "exists") return g ? "" : "nothing at " + a[0];
  if (what == "absent") return !g ? "" : a[0] + " exists";
  if (what == "visible") return IsVisible(g) ? "" : a[0] + (g ? " is not visible" : " does not exist");
  if (what == "hidden") return !IsVisible(g) ? "" : a[0] + " is visible";
  if (what == "text") {
    if (auto missing = Missing(a, 3, "expect"); !missing.empty()) return missing;
    if (!g) return NoNode(a[0]);
    std::optional<std::string> shown = S().host.text ? S().host.text(g) : std::nullopt;
    if (!shown) return a[0] + " shows no text";
    if (*shown != a[2]) return a[0] + " shows \"" + *shown + "\", not \"" + a[2] + "\"";
    return {};
  }
  return "expect takes visible, hidden, exists, absent or text";
}

// Only arms the wait; Step() does the polling. Without a third word the limit is 10 seconds, or
// 600 frames. A path that resolves to nothing is no error here, since the node may appear later.
std::string WaitUntil(const Args& a) {
  if (auto missing = Missing(a, 2, "wait-until"); !missing.empty()) return missing;
  if (a[1] != "visible" && a[1] != "hidden") return "wait-until takes visible or hidden";
  double sec = 10;
  if (a.size() > 2) {
    auto given = Seconds(a[2]);
    if (!given) return NotSeconds(a[2]);
    sec = *given;
  }
  auto& s = S();
  s.untilActive = true;
  s.untilPath = a[0];
  s.untilVisible = a[1] == "visible";
  s.untilFramesLeft = SecondsToFrames(sec);
  return {};
}

std::string Tree(const Args& a) {
  std::string out;
  if (!a.empty()) {
    GameObject* g = Scenario::FindPath(a[0]);
    if (!g) return NoNode(a[0]);
    PrintTree(g, 0, out);
  } else {
    for (auto& r : World::Roots()) PrintTree(r.get(), 0, out);
  }
  std::fputs(out.c_str(), stdout);
  std::fflush(stdout);
  return {};
}

void AddBuiltIns(State& s) {
  auto add = [&](const char* name, const char* usage, const char* description, Scenario::Command run) {
    s.commands.push_back({name, usage, description, std::move(run)});
  };
  add("frames", "frames N", "let N frames pass", [](const Args& a) -> std::string {
    if (auto missing = Missing(a, 1, "frames"); !missing.empty()) return missing;
    auto n = Scenario::WholeNumber(a[0], 0, kMaxFrames);
    if (!n) return "not a whole number of frames from 0 to " + std::to_string(kMaxFrames) + ": " + a[0];
    // Counted down by Step(), beginning in the same call, so "frames 3" puts the next command
    // three steps later at the earliest.
    S().waitFrames = *n;
    return {};
  });
  add("wait", "wait S", "let S seconds of frames pass (60 a second)", [](const Args& a) -> std::string {
    if (auto missing = Missing(a, 1, "wait"); !missing.empty()) return missing;
    auto sec = Seconds(a[0]);
    if (!sec) return NotSeconds(a[0]);
    S().waitFrames = SecondsToFrames(*sec);
    return {};
  });
  add("tap", "tap PATH", "tap the node as a player would (it must be switched on, on screen and not covered)",
      [](const Args& a) -> std::string {
        if (auto missing = Missing(a, 1, "tap"); !missing.empty()) return missing;
        GameObject* g = Scenario::FindPath(a[0]);
        if (!g) return NoNode(a[0]);
        if (!S().host.tap) return "tapping needs the UI layer";
        return Acted(S().host.tap(g));
      });
  add("drag", "drag FROM TO", "press on FROM, move onto TO and let go there", [](const Args& a) -> std::string {
    if (auto missing = Missing(a, 2, "drag"); !missing.empty()) return missing;
    GameObject* from = Scenario::FindPath(a[0]);
    if (!from) return NoNode(a[0]);
    GameObject* to = Scenario::FindPath(a[1]);
    if (!to) return NoNode(a[1]);
    if (!S().host.drag) return "dragging needs the UI layer";
    return Acted(S().host.drag(from, to));
  });
  add("swipe", "swipe PATH DX DY", "press on the node, move by DX, DY canvas units and let go", Swipe);
  add("back", "back", "press the back key", [](const Args&) -> std::string {
    if (!S().host.back) return "the back key needs the UI layer";
    S().host.back();
    S().waitFrames = 1;
    return {};
  });
  add("wait-until", "wait-until PATH visible|hidden [S]", "wait until the node is shown or hidden; fail after S seconds (10)",
      WaitUntil);
  add("expect", "expect PATH visible|hidden|exists|absent|text \"T\"",
      "check that the node is shown, hidden, there, not there, or shows the text T", Expect);
  add("clock", "clock +S", "move the device clock on by S seconds", [](const Args& a) -> std::string {
    if (auto missing = Missing(a, 1, "clock"); !missing.empty()) return missing;
    auto sec = Scenario::Number(a[0]);
    if (!sec || std::fabs(*sec) > kMaxClockStep) return "clock takes +SECONDS";
    DeviceClock::Advance(*sec);
    return {};
  });
  add("pause", "pause", "send the game into the background", [](const Args&) -> std::string {
    App::SetPaused(true);
    S().waitFrames = 1;
    return {};
  });
  add("resume", "resume", "bring the game back to the foreground", [](const Args&) -> std::string {
    App::SetPaused(false);
    S().waitFrames = 1;
    return {};
  });
  add("restart", "restart", "quit the world and start a fresh one on the same data folder", [](const Args&) -> std::string {
    // The script's position and host callbacks live in State, outside the world, so the script
    // goes on after the restart.
    App::RestartWorld();
    S().waitFrames = 1;
    return {};
  });
  add("dump-key", "dump-key KEY", "print the value stored under KEY", [](const Args& a) -> std::string {
    if (auto missing = Missing(a, 1, "dump-key"); !missing.empty()) return missing;
    if (!Prefs().HasKey(a[0])) return "no value stored under " + a[0];
    std::printf("%s\n", Prefs().GetString(a[0]).c_str());
    std::fflush(stdout);
    return {};
  });
  add("screenshot", "screenshot FILE", "write what the screen shows as a PNG file", [](const Args& a) -> std::string {
    if (auto missing = Missing(a, 1, "screenshot"); !missing.empty()) return missing;
    if (!S().host.screenshot) return "screenshots need the renderer";
    return S().host.screenshot(a[0]);
  });
  add("tree", "tree [PATH]", "print the visible nodes (below PATH) with the texts they show", Tree);
  add("quit", "quit", "end the script and the game here", [](const Args&) -> std::string {
    // Step() tests this flag after each command and leaves the remaining lines unrun; the exit
    // code is not touched.
    S().running = false;
    App::RequestQuit();
    return {};
  });
  // Commands added later sit at or past this index, which is how AddCommand() tells built-in
  // commands from replaceable ones.
  s.builtIns = s.commands.size();
}

// Runs one command; returns false when the script must stop (failure).
bool Execute(const Line& line) {
  std::vector<std::string> w = Scenario::Split(line.text);
  if (w.empty()) return true;
  const Scenario::Entry* command = FindCommand(w[0]);
  if (!command) {
    Fail(line, "unknown command " + w[0]);
    return false;
  }
  // A copy: the command may add commands and move the table.
  Scenario::Command run = command->run;
  std::string error = run(Args(w.begin() + 1, w.end()));
  if (!error.empty()) {
    Fail(line, error);
    return false;
  }
  return true;
}
}  // namespace

void Scenario::SetHost(Host host) { S().host = std::move(host); }
Scenario::Host& Scenario::GetHost() { return S().host; }
void Scenario::AddCommand(const std::string& name, const std::string& usage, const std::string& description,
                          Command command) {
  ENGINE_ASSERT(!name.empty() && name.find_first_of(" \t\"") == std::string::npos,
                "a scenario command is one word: give AddCommand a name like \"expect-state\"");
  ENGINE_ASSERT(usage == name || usage.starts_with(name + " "),
                "the usage of scenario command '" + name + "' starts with its name: write it as \"" + name + " ARGS\"");
  ENGINE_ASSERT(static_cast<bool>(command), "scenario command '" + name + "' has nothing to run: pass AddCommand a function");
  auto& s = S();
  // A game command registered twice is replaced in place, so its position in the listing stays; a
  // built-in one trips the assert.
  if (Entry* known = FindCommand(name)) {
    ENGINE_ASSERT(known - s.commands.data() >= static_cast<std::ptrdiff_t>(s.builtIns),
                  "'" + name + "' is a built-in scenario command: give the game's command another name");
    *known = {name, usage, description, std::move(command)};
    return;
  }
  s.commands.push_back({name, usage, description, std::move(command)});
}


std::vector<Scenario::Entry> Scenario::Commands() { return S().commands; }

bool Scenario::Running() { return S().running; }
bool Scenario::Failed() { return S().failed; }

// Splits on spaces and tabs outside quotes: expect Title text "Hello you" gives four words, the
// last without its quotes. There is no escape for a quote, and an unclosed one runs to the end of
// the line.
std::vector<std::string> Scenario::Split(const std::string& line) {
  std::vector<std::string> words;
  std::string cur;
  // The second flag marks that a word has begun even if it holds no characters, so a pair of
  // quotes with nothing between yields an empty word.
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) words.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  if (any) words.push_back(cur);
  return words;
}

// Looks for the first segment among the roots, then, if no root has that name, takes the
// shallowest node anywhere; the rest goes to Find() on that node. For Panel/List/Item the head is
// Panel and the rest List/Item. No second candidate for the head is tried when the rest is not
// found.
GameObject* Scenario::FindPath(const std::string& path) {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  GameObject* g = nullptr;
  for (auto& r : World::Roots())
    if (!r->IsDestroyed() && r->name() == head) { g = r.get(); break; }
  if (!g) g = FindShallowest(head);
  if (!g || slash == std::string::npos) return g;
  return g->Find(path.substr(slash + 1));
}

bool Scenario::Start(const std::string& file) {
  auto& s = S();
  std::ifstream in(file);
  // Fails before the shared state is touched, so an unreadable file leaves an earlier script as it
  // was.
  if (!in) {
    std::fprintf(stderr, "cannot read the scenario %s\n", file.c_str());
    return false;
  }
  s.file = file;
  s.lines.clear();
  std::string text;
  int n = 0;
  while (std::getline(in, text)) {
    ++n;
    // On platforms where getline keeps the carriage return of CRLF files, it would otherwise
    // become part of the last word.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text[first] == '#') continue;
    s.lines.push_back({n, text.substr(first)});
  }
  s.next = 0;
  s.failed = false;
  s.running = true;
  s.waitFrames = 0;
  s.untilActive = false;
  // Registered once and reused by later scripts; a second hook would run Step() twice per frame
  // and halve the waits.
  if (!s.hooked) {
    App::AddPhaseHook(Phase::Events, [] { Step(); });
    s.hooked = true;
  }
  return true;
}

void Scenario::Step() {
  auto& s = S();
  if (!s.running) return;
  // Equality is allowed so that the loop still runs after the last line: a final wait or
  // wait-until must finish before the quit.
  while (s.next <= s.lines.size()) {
    if (s.waitFrames > 0) {
      --s.waitFrames;
      return;
    }
    // While the host is busy, the wait-until limit does not run down.
    if (s.host.busy && s.host.busy()) return;
    if (s.untilActive) {
      GameObject* g = FindPath(s.untilPath);
      bool vis = IsVisible(g);
      if (vis == s.untilVisible) {
        s.untilActive = false;
      } else if (s.untilFramesLeft-- <= 0) {
        // The limit is compared before it is lowered, so 60 frames give 61 checks and 0 frames
        // give one. The index is next - 1 because next already points past the wait-until line
        // that armed the wait.
        Fail(s.lines[s.next - 1], s.untilPath + " did not become " + (s.untilVisible ? "visible" : "hidden") + " in time");
        return;
      } else {
        return;
      }
    }
    if (s.next == s.lines.size()) {
      s.running = false;
      App::RequestQuit();
      return;
    }
    const Line& line = s.lines[s.next++];
    if (!Execute(line)) return;
    if (!s.running) return;
  }
}

}  // namespace engine
