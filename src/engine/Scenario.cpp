#include "engine/Scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>

#include "engine/App.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace engine {

namespace {
struct Line {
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
  std::map<std::string, Scenario::Command> commands;
};
State& S() {
  static State s;
  return s;
}

bool IsVisible(GameObject* g) {
  if (!g) return false;
  if (S().host.visible) return S().host.visible(g);
  return g->activeInHierarchy();
}

int64_t SecondsToFrames(double s) {
  // A wait longer than any script runs is as good as forever, and must not overflow the count.
  double frames = std::ceil(s * 60.0 - 1e-9);
  return std::isnan(frames) ? 0 : static_cast<int64_t>(std::clamp(frames, -1e12, 1e12));
}

void Fail(const Line& line, const std::string& what) {
  auto& s = S();
  std::fprintf(stderr, "scenario %s line %d: `%s`: %s\n", s.file.c_str(), line.number, line.text.c_str(), what.c_str());
  Log::Error("scenario " + s.file + " line " + std::to_string(line.number) + ": " + what);
  s.failed = true;
  s.running = false;
  App::SetExitCode(1);
  App::RequestQuit();
}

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
  if (!IsVisible(g)) return;
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += g->name();
  if (S().host.text) {
    if (auto t = S().host.text(g)) out += "  \"" + *t + "\"";
  }
  out += '\n';
  for (auto& c : g->children()) PrintTree(c.get(), depth + 1, out);
}

bool ParseFloat(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end && *end == '\0' && !s.empty();
}

// Runs one command; returns false when the script must stop (failure).
bool Execute(const Line& line) {
  auto& s = S();
  std::vector<std::string> w = Scenario::Split(line.text);
  if (w.empty()) return true;
  const std::string& cmd = w[0];
  auto need = [&](size_t n) {
    if (w.size() < n + 1) {
      Fail(line, cmd + " needs " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
      return false;
    }
    return true;
  };
  auto target = [&](const std::string& path) -> GameObject* {
    GameObject* g = Scenario::FindPath(path);
    if (!g) Fail(line, "no node at path " + path);
    return g;
  };
  auto hostResult = [&](const std::string& error) {
    if (!error.empty()) {
      Fail(line, error);
      return false;
    }
    s.waitFrames = 1;  // let the UI react before the next step
    return true;
  };

  if (cmd == "frames") {
    if (!need(1)) return false;
    s.waitFrames = std::atoll(w[1].c_str());
    return true;
  }
  if (cmd == "wait") {
    float sec;
    if (!need(1) || !ParseFloat(w[1], sec)) return w.size() > 1 ? (Fail(line, "not a number of seconds: " + w[1]), false) : false;
    s.waitFrames = SecondsToFrames(sec);
    return true;
  }
  if (cmd == "tap" || cmd == "swipe" || cmd == "drag") {
    if (cmd == "tap" && !need(1)) return false;
    if (cmd == "drag" && !need(2)) return false;
    if (cmd == "swipe" && !need(3)) return false;
    GameObject* a = target(w[1]);
    if (!a) return false;
    if (cmd == "tap") {
      if (!s.host.tap) return Fail(line, "tapping needs the UI layer"), false;
      return hostResult(s.host.tap(a));
    }
    if (cmd == "drag") {
      GameObject* b = target(w[2]);
      if (!b) return false;
      if (!s.host.drag) return Fail(line, "dragging needs the UI layer"), false;
      return hostResult(s.host.drag(a, b));
    }
    float dx, dy;
    if (!ParseFloat(w[2], dx) || !ParseFloat(w[3], dy)) return Fail(line, "swipe needs numbers DX DY"), false;
    if (!s.host.swipe) return Fail(line, "swiping needs the UI layer"), false;
    return hostResult(s.host.swipe(a, dx, dy));
  }
  if (cmd == "back") {
    if (!s.host.back) return Fail(line, "the back key needs the UI layer"), false;
    s.host.back();
    s.waitFrames = 1;
    return true;
  }
  if (cmd == "wait-until") {
    if (!need(2)) return false;
    if (w[2] != "visible" && w[2] != "hidden") return Fail(line, "wait-until takes visible or hidden"), false;
    float sec = 10;
    if (w.size() > 3 && !ParseFloat(w[3], sec)) return Fail(line, "not a number of seconds: " + w[3]), false;
    s.untilActive = true;
    s.untilPath = w[1];
    s.untilVisible = w[2] == "visible";
    s.untilFramesLeft = SecondsToFrames(sec);
    return true;
  }
  if (cmd == "expect") {
    if (!need(2)) return false;
    GameObject* g = Scenario::FindPath(w[1]);
    const std::string& what = w[2];
    if (what == "exists") return g ? true : (Fail(line, "nothing at " + w[1]), false);
    if (what == "absent") return !g ? true : (Fail(line, w[1] + " exists"), false);
    if (what == "visible") return IsVisible(g) ? true : (Fail(line, w[1] + (g ? " is not visible" : " does not exist")), false);
    if (what == "hidden") return !IsVisible(g) ? true : (Fail(line, w[1] + " is visible"), false);
    if (what == "text") {
      if (!need(3)) return false;
      if (!g) return Fail(line, "no node at path " + w[1]), false;
      std::optional<std::string> shown = s.host.text ? s.host.text(g) : std::nullopt;
      if (!shown) return Fail(line, w[1] + " shows no text"), false;
      if (*shown != w[3]) return Fail(line, w[1] + " shows \"" + *shown + "\", not \"" + w[3] + "\""), false;
      return true;
    }
    return Fail(line, "expect takes visible, hidden, exists, absent or text"), false;
  }
  if (cmd == "clock") {
    if (!need(1)) return false;
    float sec;
    std::string v = w[1];
    if (!v.empty() && v[0] == '+') v = v.substr(1);
    if (!ParseFloat(v, sec)) return Fail(line, "clock takes +SECONDS"), false;
    DeviceClock::Advance(sec);
    return true;
  }
  if (cmd == "pause") {
    App::SetPaused(true);
    s.waitFrames = 1;
    return true;
  }
  if (cmd == "resume") {
    App::SetPaused(false);
    s.waitFrames = 1;
    return true;
  }
  if (cmd == "restart") {
    App::RestartWorld();
    s.waitFrames = 1;
    return true;
  }
  if (cmd == "dump-key") {
    if (!need(1)) return false;
    if (!Prefs().HasKey(w[1])) return Fail(line, "no value stored under " + w[1]), false;
    std::printf("%s\n", Prefs().GetString(w[1]).c_str());
    std::fflush(stdout);
    return true;
  }
  if (cmd == "screenshot") {
    if (!need(1)) return false;
    if (!s.host.screenshot) return Fail(line, "screenshots need the renderer"), false;
    std::string error = s.host.screenshot(w[1]);
    if (!error.empty()) return Fail(line, error), false;
    return true;
  }
  if (cmd == "tree") {
    std::string out;
    if (w.size() > 1) {
      GameObject* g = target(w[1]);
      if (!g) return false;
      PrintTree(g, 0, out);
    } else {
      for (auto& r : World::Roots()) PrintTree(r.get(), 0, out);
    }
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
    return true;
  }
  if (cmd == "quit") {
    s.running = false;
    App::RequestQuit();
    return true;
  }
  if (auto it = s.commands.find(cmd); it != s.commands.end()) {
    std::string error = it->second(std::vector<std::string>(w.begin() + 1, w.end()));
    if (!error.empty()) return Fail(line, error), false;
    return true;
  }
  Fail(line, "unknown command " + cmd);
  return false;
}
}  // namespace

void Scenario::SetHost(Host host) { S().host = std::move(host); }
Scenario::Host& Scenario::GetHost() { return S().host; }
void Scenario::AddCommand(const std::string& name, Command command) { S().commands[name] = std::move(command); }
bool Scenario::Running() { return S().running; }
bool Scenario::Failed() { return S().failed; }

std::vector<std::string> Scenario::Split(const std::string& line) {
  std::vector<std::string> words;
  std::string cur;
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
  if (!s.hooked) {
    App::AddPhaseHook(Phase::Events, [] { Step(); });
    s.hooked = true;
  }
  return true;
}

void Scenario::Step() {
  auto& s = S();
  if (!s.running) return;
  while (s.next <= s.lines.size()) {
    if (s.waitFrames > 0) {
      --s.waitFrames;
      return;
    }
    if (s.host.busy && s.host.busy()) return;
    if (s.untilActive) {
      GameObject* g = FindPath(s.untilPath);
      bool vis = IsVisible(g);
      if (vis == s.untilVisible) {
        s.untilActive = false;
      } else if (s.untilFramesLeft-- <= 0) {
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
