// The source tree stays layered: every include runs down the order written in docs/screens.md
// (the game's folders) and docs/engine.md (the engine's modules), or sideways within a level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One `layers` block: levels lowest first, each a list of path prefixes under src/.
using Levels = std::vector<std::vector<std::string>>;

// Reads the documents for LayerBlocks and the sources for IncludesOf. A file that cannot be opened
// gives an empty string and no error, so a missing document looks like one without a block.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fenced blocks with the info string "layers" in a markdown text.
std::vector<Levels> LayerBlocks(const std::string& markdown) {
  std::vector<Levels> blocks;
  std::istringstream in(markdown);
  std::string line;
  // The block being filled, or null outside one. A block is added only while this is null, so the
  // vector cannot grow and move the block it points to.
  Levels* open = nullptr;
  while (std::getline(in, line)) {
    // The opening line must match exactly, while any line that starts with the fence closes the
    // block.
    if (!open && line == "```layers") {
      open = &blocks.emplace_back();
    } else if (open && line.rfind("```", 0) == 0) {
      open = nullptr;
    } else if (open) {
      std::istringstream words(line);
      std::vector<std::string> level;
      for (std::string w; words >> w;) level.push_back(w);
      // Words on one line are peers of one level. A blank line adds none, so it does not shift the
      // numbers of the levels after it.
      if (!level.empty()) open->push_back(level);
    }
  }
  return blocks;
}

// The level of a path (relative to src/) in a block: that of its longest prefix; -1 for none.
int LevelOf(const Levels& levels, const std::string& path) {
  int best = -1;
  // The longest prefix wins wherever it stands in the order. With the levels engine/,
  // engine/render/ and engine/ui/, the path engine/ui/Widgets.h matches the first with 7
  // characters and the last with 10, so its level is 2, not 0.
  size_t bestLength = 0;
  for (size_t i = 0; i < levels.size(); ++i)
    for (const std::string& item : levels[i])
      if (path.rfind(item, 0) == 0 && item.size() > bestLength) {
        best = static_cast<int>(i);
        bestLength = item.size();
      }
  return best;
}

struct Include {
  std::string from, to;  // paths relative to src/
  int line;
};

// Every quoted include of a file of our own ("dir/File.h").
std::vector<Include> IncludesOf(const std::string& from, const std::string& text) {
  // Static, so the pattern is compiled once and not for each file. Includes in angle brackets do
  // not match, nor does a line commented out with slashes.
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> out;
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::smatch m;
    if (std::regex_search(line, m, include)) out.push_back({from, m[1].str(), n});
  }
  return out;
}

// What breaks the order: "from line N includes to: level a below b in <doc>", and files the
// first block leaves without a level.
std::vector<std::string> Violations(const std::vector<std::pair<std::string, Levels>>& blocks,
                                    const std::vector<Include>& includes, const std::vector<std::string>& files) {
  std::vector<std::string> out;
  if (!blocks.empty())
    for (const std::string& f : files)
      if (LevelOf(blocks[0].second, f) < 0)
        out.push_back(f + " lies in no level of " + blocks[0].first + ": add its folder to the order there");
  for (const Include& inc : includes)
    for (const auto& [doc, levels] : blocks) {
      int a = LevelOf(levels, inc.from), b = LevelOf(levels, inc.to);
      // A path without a level gives -1 and the block has no say about it; equal levels pass. From
      // core/ (3) up to flow/ (4) in the test's game block is reported, since 4 > 3.
      if (a >= 0 && b >= 0 && b > a)
        out.push_back(inc.from + " line " + std::to_string(inc.line) + " includes " + inc.to + ", which lies above it in " + doc);
    }
  return out;
}

TEST(Layering, TheCheckerFindsAnUpwardIncludeAndAFolderWithoutALevel) {
  const Levels game = {{"engine/"}, {"state/"}, {"ui/"}, {"core/", "dressup/"}, {"flow/"}};
  // The game block sees engine/ as one level and this one splits it. An include from render/ up to
  // ui/ is 0 to 0 there but 1 to 2 here, so this block alone reports it.
  const Levels engine = {{"engine/"}, {"engine/render/"}, {"engine/ui/"}};
  const std::vector<std::pair<std::string, Levels>> blocks = {{"game", game}, {"engine", engine}};
  struct Case {
    const char* what;
    Include include;
    bool broken;
  } cases[] = {
      {"down", {"ui/UILayer.cpp", "state/GameData.h", 1}, false},
      {"sideways between peers", {"core/UIHome.cpp", "dressup/Pinnet.h", 1}, false},
      {"within a folder", {"flow/GameFlow.cpp", "flow/GameFlow.h", 1}, false},
      {"a screen up into the flow", {"core/UIHome.cpp", "flow/GameFlow.h", 7}, true},
      {"the saved state up into the framework", {"state/GameData.cpp", "ui/GameUI.h", 3}, true},
      {"render up into the engine's ui", {"engine/render/Canvas.cpp", "engine/ui/Widgets.h", 2}, true},
      {"the engine's ui down into render", {"engine/ui/Widgets.cpp", "engine/render/Graphic.h", 2}, false},
      {"outside the tree (a library header)", {"core/UIHome.cpp", "nlohmann/json.hpp", 2}, false},
  };
  for (const Case& c : cases) {
    // The including file is also passed as a file to place. It needs a level in the game block, or
    // a case expected to pass would get a finding for that instead.
    auto found = Violations(blocks, {c.include}, {c.include.from});
    EXPECT_EQ(!found.empty(), c.broken) << c.what;
  }
  auto found = Violations(blocks, {{"core/UIHome.cpp", "flow/GameFlow.h", 7}}, {"core/UIHome.cpp"});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], "core/UIHome.cpp line 7 includes flow/GameFlow.h, which lies above it in game");
  found = Violations(blocks, {}, {"newthing/File.cpp"});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].find("newthing/File.cpp lies in no level of game"), std::string::npos);
}

TEST(Layering, EveryIncludeOfTheSourceTreeRunsDownTheWrittenOrder) {
  const fs::path root = PINNET_SOURCE_DIR;
  std::vector<std::pair<std::string, Levels>> blocks;
  for (const char* doc : {"docs/screens.md", "docs/engine.md"}) {
    std::vector<Levels> found = LayerBlocks(ReadFile(root / doc));
    ASSERT_LE(found.size(), 1u) << doc << " has more than one layers block";
    if (!found.empty()) blocks.emplace_back(doc, found[0]);
  }
  // The order matters as well: Violations demands a level for each file from the first block, and
  // that must be the one covering the whole game.
  ASSERT_FALSE(blocks.empty() || blocks[0].first != "docs/screens.md") << "docs/screens.md has no layers block";

  std::vector<std::string> files;
  std::vector<Include> includes;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    // Forward slashes on every platform, to match the prefixes written in the documents.
    std::string rel = entry.path().lexically_relative(root / "src").generic_string();
    files.push_back(rel);
    // An include is kept only if its path exists under src/, which drops library headers written
    // in quotes.
    for (Include& inc : IncludesOf(rel, ReadFile(entry.path())))
      if (fs::exists(root / "src" / inc.to)) includes.push_back(inc);
  }
  // A scan that found next to nothing would have no violations either and would pass.
  ASSERT_GT(files.size(), 100u) << "the source tree was not found under " << root;
  std::vector<std::string> broken = Violations(blocks, includes, files);
  std::string all;
  for (const std::string& b : broken) all += "\n  " + b;
  EXPECT_TRUE(broken.empty()) << broken.size() << " includes break the layer order:" << all;
}

}  // namespace
