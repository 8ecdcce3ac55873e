/*
 * Checks that a capture finds text from a warning logged while it exists, even with logging quiet.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"

TEST(Log, CaptureSeesLinesWrittenWhileItLives) {
  engine::Log::SetQuiet(true);
  {
    engine::Log::Capture capture;
    engine::Log::Warning("table line 7 is broken");
    EXPECT_TRUE(capture.Contains("line 7"));
    EXPECT_FALSE(capture.Contains("line 8"));
  }
  engine::Log::SetQuiet(false);
}
