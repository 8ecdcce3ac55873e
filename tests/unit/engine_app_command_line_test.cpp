// The engine's command line as the game binary has it: the usage text with the game's own
// options, the list of scenario commands (the game's included), and values that are refused
// with what and where.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <sstream>
#include <string>

#include "support/TestWorld.h"

namespace {

int ExitCode(const test::RunResult& r) { return WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1; }

// The game binary with `args` after good values: were `args` ignored or taken wrongly, the run
// would still end after a frame, in a data folder of its own.
test::RunResult RunBounded(const std::string& args, bool withErrors = false) {
  test::TempDir data("command-line");
  return test::RunGame("--headless --frames 1 --data-dir '" + data.str() + "' " + args, withErrors ? "2>&1" : "2>/dev/null");
}

TEST(AppCommandLine, UsageNamesTheGameItsOptionsAndWhereScenarioCommandsAreListed) {
  SKIP_WITHOUT_PROCESSES("runs the game with each command line");
  test::RunResult r = RunBounded("--help");
  EXPECT_EQ(ExitCode(r), 0);
  EXPECT_EQ(r.out.rfind("usage: pinnet [options]\n", 0), 0u) << r.out;
  for (const char* line : {"  --frames N          stop after N frames\n",
                           "  --gallery           show the widget gallery instead of the game\n",
                           "  --scenario-commands print every command of scenario scripts with its usage\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  EXPECT_NE(r.out.find("docs/scenarios.md"), std::string::npos) << r.out;
}

TEST(AppCommandLine, ScenarioCommandsListsEveryCommandOnALineOfItsOwn) {
  SKIP_WITHOUT_PROCESSES("runs the game with each command line");
  test::RunResult r = RunBounded("--scenario-commands");
  EXPECT_EQ(ExitCode(r), 0);
  std::istringstream lines(r.out);
  std::string line;
  std::vector<std::string> names;
  bool tapDescribed = false;
  while (std::getline(lines, line)) {
    names.push_back(line.substr(0, line.find(' ')));
    if (line.starts_with("tap PATH ") && line.find("as a player would") != std::string::npos) tapDescribed = true;
  }
  EXPECT_TRUE(tapDescribed) << r.out;
  for (const char* name : {"frames", "expect", "quit", "expect-number", "toast"})  // built in, then the game's
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << "\n" << r.out;
  EXPECT_EQ(names.front(), "frames");
}

struct BadCase {
  const char* args;
  const char* message;
};

const BadCase kBad[] = {
    {"--frames", "--frames needs a whole number of frames"},
    {"--frames 1x", "--frames: '1x' is not a whole number of frames"},
    {"--seed 4294967297", "--seed: '4294967297' is not a whole number from 0 to 4294967295"},
    {"--screen 7", "--screen: '7' is not a size like 720x1280"},
    {"--data-dir", "--data-dir needs a folder"},
    {"--lookbook", "--lookbook needs a value"},
    {"--bogus", "unknown option '--bogus'"},
};

TEST(AppCommandLine, RefusedValuesSayWhatIsWrongAndExitWithTwo) {
  SKIP_WITHOUT_PROCESSES("runs the game with each command line");
  for (const BadCase& c : kBad) {
    SCOPED_TRACE(c.args);
    test::RunResult r = RunBounded(c.args, true);
    EXPECT_EQ(ExitCode(r), 2);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
}

}  // namespace
