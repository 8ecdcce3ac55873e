// docs/scenarios.md lists exactly the scenario commands the game knows.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/GameSetup.h"
#include "engine/Scenario.h"

namespace {

TEST(ScenarioDocs, EveryCommandIsListedAndEveryListedCommandExists) {
  app::RegisterComponents();
  std::set<std::string> known;
  for (const engine::Scenario::Entry& e : engine::Scenario::Commands()) known.insert(e.name);
  // A nearly empty command set would make the comparison below mean little, so a minimum is
  // required first.
  ASSERT_GT(known.size(), 20u);

  std::ifstream in(std::string(PINNET_SOURCE_DIR) + "/docs/scenarios.md");
  ASSERT_TRUE(in) << "docs/scenarios.md is missing";
  // A table row names its command first: | `tap PATH` | ... or | `pause`, `resume` | ...
  static const std::regex row(R"(^\| `([a-z][a-z-]*))");
  static const std::regex more(R"(, `([a-z][a-z-]*))");
  std::set<std::string> listed;
  std::string line;
  while (std::getline(in, line)) {
    std::smatch m;
    // Lines without a command in backticks at the start of the row, such as prose and table
    // headings, are skipped.
    if (!std::regex_search(line, m, row)) continue;
    listed.insert(m[1].str());
    // Keeps the first cell only; starting at 2 steps over the row's opening bar. From "| `pause`,
    // `resume` | ..." the first pattern takes pause and the second adds resume, while names quoted
    // in later cells are not counted.
    std::string cell = line.substr(0, line.find(" |", 2));
    for (std::sregex_iterator it(cell.begin(), cell.end(), more), end; it != end; ++it) listed.insert((*it)[1].str());
  }
  // Comparing in both directions catches undocumented commands as well as entries for removed
  // ones.
  for (const std::string& name : known) EXPECT_TRUE(listed.count(name)) << "docs/scenarios.md does not list " << name;
  for (const std::string& name : listed) EXPECT_TRUE(known.count(name)) << "docs/scenarios.md lists " << name << ", which the game does not know";
}

}  // namespace
