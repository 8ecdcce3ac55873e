#pragma once
// A clean game world per test, driven frame by frame on simulated time.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"

namespace test {

inline void RunFrames(int n, double dt = 1.0 / 60.0) {
  for (int i = 0; i < n; ++i) engine::App::Frame(dt);
}

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AppOptions options;
    options.headless = true;
    options.noDraw = true;
    engine::App::SetOptions(options);
    engine::Resources::SetRoot(PINNET_ASSETS_DIR);
    engine::SetPrefs(std::make_unique<engine::MemoryKeyValueStore>());
    engine::SetBackupPrefs(std::make_unique<engine::MemoryKeyValueStore>());  // no earlier test's save to fall back on
    engine::World::Reset();
  }
  void TearDown() override { engine::World::Reset(); }
};

}  // namespace test

// ---------------------------------------------------------------- files and the game binary
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace test {

// A folder of its own under the system's temp folder, removed with everything in it.
// A name no other test process takes: the process id alone is not enough, as under node every
// process has the same one.
inline std::string UniqueName() {
  static std::atomic<int> counter{0};
  static const unsigned token = std::random_device{}();
  return std::to_string(getpid()) + "-" + std::to_string(token) + "-" + std::to_string(counter++);
}

class TempDir {
 public:
  explicit TempDir(const std::string& name) {
    path_ = std::filesystem::temp_directory_path() / ("pinnet-" + name + "-" + UniqueName());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The web build's tests run under node, where a program starts no other process: a test that
// starts the game (or forks) says why it is skipped there.
#ifdef __EMSCRIPTEN__
#define SKIP_WITHOUT_PROCESSES(why) GTEST_SKIP() << "node starts no processes: " << (why)
#else
#define SKIP_WITHOUT_PROCESSES(why) static_cast<void>(0)
#endif

struct RunResult {
  int status = -1;  // as from waitpid
  std::string out;  // standard output (and standard error, when asked for)
};

#ifdef PINNET_BINARY
// Runs the game binary with `args` (shell words); standard error is dropped unless `streams`
// says otherwise ("2>&1" takes it in with the output).
inline RunResult RunGame(const std::string& args, const std::string& streams = "2>/dev/null") {
  RunResult r;
  std::string command = std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '") + PINNET_BINARY + "' " + args + " " + streams;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
  r.status = pclose(pipe);
  return r;
}
#endif

// Puts the recording audio back end in place for one test; the previous back end returns after.
//   test::RecordAudio audio;
//   source->Play();
//   EXPECT_EQ(audio->Count(engine::AudioEvent::Kind::Play, "audio/Music"), 1) << audio->Describe();
class RecordAudio {
 public:
  RecordAudio() {
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    recording_ = backend.get();
    previous_ = engine::Audio::SetBackend(std::move(backend));
  }
  ~RecordAudio() { engine::Audio::SetBackend(std::move(previous_)); }
  RecordAudio(const RecordAudio&) = delete;
  RecordAudio& operator=(const RecordAudio&) = delete;
  engine::RecordingAudioBackend* operator->() const { return recording_; }
  engine::RecordingAudioBackend& operator*() const { return *recording_; }

 private:
  engine::RecordingAudioBackend* recording_;
  std::unique_ptr<engine::AudioBackend> previous_;
};

}  // namespace test
