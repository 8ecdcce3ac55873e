#pragma once
// A clean game world per test, driven frame by frame on simulated time.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"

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
    engine::World::Reset();
  }
  void TearDown() override { engine::World::Reset(); }
};

}  // namespace test
