// Scenario scripts: the one table of commands (built in and added, each with its usage and
// description), the numbers their arguments take, and what a script run in the frame loop does
// with good and bad arguments.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Scenario.h"
#include "support/TestWorld.h"

using namespace engine;
using Args = std::vector<std::string>;

namespace {

// One text with the answer expected from each of the two parsers; an empty optional means the text
// is refused.
struct NumberCase {
  const char* text;
  std::optional<double> number;
  std::optional<int64_t> whole;  // within [-10, 4294967295]
};

// A whole number must be written as one: 1e3 is refused there although its value is 1000. The
// double column has no range, so -11 and 4294967297 pass in it while the whole column refuses
// them.
const NumberCase kNumbers[] = {
    {"7", 7, 7},
    {"+3", 3, 3},
    {"-10", -10, -10},
    {"-11", -11, std::nullopt},  // below the range: refused
    {"4294967295", 4294967295.0, 4294967295},
    {"4294967297", 4294967297.0, std::nullopt},             // above the range: refused, not wrapped to 1
    {"99999999999999999999", 1e20, std::nullopt},           // past every integer type
    {"2.5", 2.5, std::nullopt},
    {".5", 0.5, std::nullopt},
    {"1e3", 1000, std::nullopt},
    {"1e999", std::nullopt, std::nullopt},                   // not finite
    {"inf", std::nullopt, std::nullopt},
    {"nan", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {"+", std::nullopt, std::nullopt},
    {"+-3", std::nullopt, std::nullopt},
    {" 3", std::nullopt, std::nullopt},                      // the whole text, nothing around it
    {"3 ", std::nullopt, std::nullopt},
    {"12abc", std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt},
};

TEST(ScenarioNumbers, TheWholeTextOrNothing) {
  for (const NumberCase& c : kNumbers) {
    // Quotes around the text keep the empty case and those with spaces readable in a failure
    // message.
    SCOPED_TRACE(std::string("'") + c.text + "'");
    EXPECT_EQ(Scenario::Number(c.text), c.number);
    EXPECT_EQ(Scenario::WholeNumber(c.text, -10, 4294967295), c.whole);
  }
  // The largest int64_t has no exact double (the nearest is one higher, 2^63), so this passes only
  // if whole numbers are not read by way of a double.
  EXPECT_EQ(Scenario::WholeNumber("9223372036854775807", 0, std::numeric_limits<int64_t>::max()),
            std::numeric_limits<int64_t>::max());
}

// The names in table order, so that one comparison of two lists shows additions, losses and moves
// alike.
std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (auto& e : Scenario::Commands()) names.push_back(e.name);
  return names;
}

// The table is shared by the whole process and keeps added commands, so the checks are relative to
// its size at the start of the test.
TEST(ScenarioCommands, OneTableOfBuiltInAndAddedCommandsInAStableOrder) {
  std::vector<Scenario::Entry> before = Scenario::Commands();
  const std::vector<std::string> builtIns = {"frames", "wait",    "tap",     "drag",     "swipe",      "back",
                                             "wait-until", "expect", "clock", "pause", "resume", "restart",
                                             "dump-key", "screenshot", "tree", "quit"};
  // At least, not exactly: commands added elsewhere in the same process may already follow the
  // built-in ones.
  ASSERT_GE(before.size(), builtIns.size());
  for (size_t i = 0; i < builtIns.size(); ++i) {
    SCOPED_TRACE(builtIns[i]);
    EXPECT_EQ(before[i].name, builtIns[i]) << "the built-in commands come first, in their own order";
    // The space after the name matters: without it the usage of wait-until would also pass for
    // wait.
    EXPECT_TRUE(before[i].usage == before[i].name || before[i].usage.starts_with(before[i].name + " "));
    EXPECT_FALSE(before[i].description.empty());
    EXPECT_TRUE(before[i].run);
  }
  EXPECT_EQ(before[2].usage, "tap PATH");

  Scenario::AddCommand("test-first", "test-first N", "the first test command", [](const Args&) { return std::string(); });
  Scenario::AddCommand("test-second", "test-second", "the second test command", [](const Args&) { return std::string(); });
  std::vector<std::string> names = Names();
  // New names go to the end in the order they were added, so test-first stands at index
  // names.size() - 2.
  ASSERT_EQ(names.size(), before.size() + 2);
  EXPECT_EQ(names[names.size() - 2], "test-first");
  EXPECT_EQ(names.back(), "test-second");

  // Registering again replaces the entry where it stands.
  Scenario::AddCommand("test-first", "test-first N M", "replaced", [](const Args&) { return std::string("replaced"); });
  // Equal lists prove that the second registration neither appended an entry nor moved the old
  // one.
  EXPECT_EQ(Names(), names);
  // A copy of the entry, since only the text, the description and the function are looked at here.
  Scenario::Entry first = Scenario::Commands()[names.size() - 2];
  EXPECT_EQ(first.usage, "test-first N M");
  EXPECT_EQ(first.description, "replaced");
  EXPECT_EQ(first.run({}), "replaced");
}

// ---------------------------------------------------------------- scripts in the frame loop

struct ScriptCase {
  const char* name;
  const char* script;
  // Compared as a part of a captured line, so whatever the log puts around the message does not
  // matter.
  const char* failure;  // what the log line says; none: the script passes
};

const ScriptCase kScripts[] = {
    {"Frames", "frames 3\n", nullptr},
    {"FramesWrapped", "frames 4294967297\n", "line 1: not a whole number of frames from 0 to 5184000: 4294967297"},
    {"FramesNegative", "frames -1\n", "line 1: not a whole number of frames from 0 to 5184000: -1"},
    {"FramesMissing", "# nothing to count\nframes\n", "line 2: frames needs 1 argument"},
    {"Wait", "wait 0.25\n", nullptr},
    {"WaitNotANumber", "wait 1.5s\n", "line 1: not a number of seconds from 0 to 86400: 1.5s"},
    {"WaitTooLong", "wait 1e300\n", "line 1: not a number of seconds from 0 to 86400: 1e300"},
    {"WaitUntilSeconds", "wait-until Root visible 2x\n", "line 1: not a number of seconds from 0 to 86400: 2x"},
    {"SwipeNumbers", "swipe Root 10 1e999\n", "line 1: swipe needs numbers DX DY"},
    {"ClockNotFinite", "clock +inf\n", "line 1: clock takes +SECONDS"},
    {"Unknown", "frames 1\nhop Root\n", "line 2: unknown command hop"},
    {"AddedCommandFails", "test-echo bad\n", "line 1: test-echo: bad"},
    {"AddedCommandPasses", "test-echo \"all good\" two\n", nullptr},
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class ScenarioScriptTest : public test::WorldTest, public ::testing::WithParamInterface<ScriptCase> {};

// Global because the command stays in the table after the test that added it has ended; its
// function must not refer to a local.
Args g_echoed;  // what test-echo got last

TEST_P(ScenarioScriptTest, RunsOrStopsWithTheLineAndTheReason) {
  const ScriptCase& c = GetParam();
  GameObject::Create("Root");
  // Cleared for each case, so words echoed by an earlier script cannot satisfy this one.
  g_echoed.clear();
  // Added anew for each case, which replaces the entry of the case before. A returned text is the
  // reason for failing, an empty one means success.
  Scenario::AddCommand("test-echo", "test-echo WORDS", "fails on the word bad", [](const Args& args) -> std::string {
    g_echoed = args;
    return args.size() == 1 && args[0] == "bad" ? "test-echo: bad" : "";
  });
  test::TempDir dir("scenario");
  test::WriteFile(dir.path() / "run.scn", c.script);

  // Capturing starts before the script does, so a message logged while it is being started is
  // caught as well.
  Log::Capture capture;
  Log::SetQuiet(true);
  ASSERT_TRUE(Scenario::Start((dir.path() / "run.scn").string()));
  // The limit of 120 frames turns a script that never ends into a failed check below instead of a
  // hanging test. The longest passing script, wait 0.25, needs about 15 frames at 60 a second.
  for (int i = 0; i < 120 && Scenario::Running(); ++i) test::RunFrames(1);
  Log::SetQuiet(false);

  EXPECT_FALSE(Scenario::Running());
  EXPECT_EQ(Scenario::Failed(), c.failure != nullptr);
  if (c.failure) {
    EXPECT_TRUE(capture.Contains(c.failure)) << testing::PrintToString(capture.Lines());
  }
  // Made a std::string because comparing two char pointers would compare addresses. The quoted
  // words must arrive as one argument without their quotes.
  if (std::string(c.name) == "AddedCommandPasses") {
    EXPECT_EQ(g_echoed, (Args{"all good", "two"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioScriptTest, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

class ScenarioClockTest : public test::WorldTest {};

TEST_F(ScenarioClockTest, MovesTheDeviceClockOnOrBack) {
  auto clock = std::make_unique<ManualClock>(1000);
  // Taken before the move empties the unique_ptr; from then on DeviceClock owns the clock and this
  // pointer only reads it.
  ManualClock* manual = clock.get();
  DeviceClock::Set(std::move(clock));
  test::TempDir dir("scenario-clock");
  test::WriteFile(dir.path() / "clock.scn", "clock +90\nclock -30.5\n");
  ASSERT_TRUE(Scenario::Start((dir.path() / "clock.scn").string()));
  for (int i = 0; i < 10 && Scenario::Running(); ++i) test::RunFrames(1);
  EXPECT_FALSE(Scenario::Failed());
  // 1000 + 90 - 30.5 = 1059.5. The exact match also shows that the frames run in between did not
  // move this clock.
  EXPECT_DOUBLE_EQ(manual->utc, 1059.5);
  // Comes after the last read through manual, because the clock it points to is given up here.
  DeviceClock::Set(nullptr);
}

}  // namespace
