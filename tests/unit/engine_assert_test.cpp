// ENGINE_ASSERT: in builds that have it, a programmer error stops the program with the file,
// the line and what to do; elsewhere the condition is not even evaluated.
#include <gtest/gtest.h>

#include <string>

#include "engine/Assert.h"
#include "engine/Scenario.h"

TEST(EngineAssertDeathTest, StopsWithFileLineAndWhatToDo) {
#ifndef ENGINE_ASSERTS
  GTEST_SKIP() << "this build has no assertions (ENGINE_ASSERTS is defined for Debug and PINNET_SANITIZE builds)";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const int line = __LINE__ + 1;
  EXPECT_DEATH(ENGINE_ASSERT(1 + 1 == 3, "sums are off: fix the arithmetic"),
               "engine_assert_test\\.cpp:" + std::to_string(line) + ": sums are off: fix the arithmetic");
  // One of the engine's own: a game command may not take a built-in command's name.
  EXPECT_DEATH(engine::Scenario::AddCommand("tap", "tap PATH", "", [](const std::vector<std::string>&) { return std::string(); }),
               "Scenario\\.cpp:[0-9]+: 'tap' is a built-in scenario command: give the game's command another name");
#endif
}

TEST(EngineAssert, EvaluatesItsConditionOnlyInBuildsThatHaveIt) {
  int evaluated = 0;
  ENGINE_ASSERT(++evaluated > 0, "never fails");
#ifdef ENGINE_ASSERTS
  EXPECT_EQ(evaluated, 1);
#else
  EXPECT_EQ(evaluated, 0);
#endif
}
