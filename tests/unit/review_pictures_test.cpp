// The pictures for reviewing the game's look, run as the game binary: the screen tour's are PNGs of
// the asked screen size and a folder it cannot make is refused; the lookbook's hair sheet holds
// every hair, not only the empty slot.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestWorld.h"

namespace {

int ExitCode(const test::RunResult& r) { return WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1; }

// The width and height a PNG file's header gives, or {0, 0} when the file is no PNG.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
  unsigned char h[24] = {};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(h), sizeof h);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(signature, signature + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR") return {0, 0};
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  return {be(16), be(20)};
}

// The first second of the tour (the whole of it is long for the sanitizer builds): the loading
// screen's picture, a PNG of the asked size.
TEST(TourTest, ItsPicturesArePngsOfTheScreenSize) {
  SKIP_WITHOUT_PROCESSES("runs the game's tour");
  test::TempDir dir("tour");
  std::string out = dir.str() + "/shots";
  test::RunResult r = test::RunGame("--tour '" + out + "' --screen 720x1280 --frames 60", "2>&1");
  ASSERT_EQ(ExitCode(r), 0) << r.out;
  EXPECT_TRUE(std::filesystem::exists(out + "/01_loading.png")) << r.out;
  for (const auto& entry : std::filesystem::directory_iterator(out))
    EXPECT_EQ(PngSize(entry.path()), std::make_pair(720, 1280)) << entry.path();
}

TEST(TourTest, AFolderItCannotMakeIsRefused) {
  SKIP_WITHOUT_PROCESSES("runs the game's tour");
  test::TempDir dir("tour-bad");
  std::ofstream(dir.str() + "/file") << "x";
  test::RunResult r = test::RunGame("--tour '" + dir.str() + "/file/shots'", "2>&1");
  EXPECT_EQ(ExitCode(r), 2) << r.out;
  EXPECT_NE(r.out.find("--tour: cannot make the folder"), std::string::npos) << r.out;
}

// Its first sheet once showed only the empty slot (one row): it was laid out before the tables
// answered.
TEST(LookbookTest, TheFirstSheetHoldsEveryItemOfItsType) {
  SKIP_WITHOUT_PROCESSES("runs the game's lookbook");
  test::TempDir dir("lookbook");
  test::RunResult r = test::RunGame("--lookbook '" + dir.str() + "'", "2>&1");
  ASSERT_EQ(ExitCode(r), 0) << r.out;
  auto [width, height] = PngSize(dir.path() / "doll_Hair.png");
  const int row = 260 + 34;  // a head-cropped cell and its label
  EXPECT_EQ(width, 8 * 260);
  EXPECT_GE(height, 2 * row) << "the hair sheet has a single row";
}

}  // namespace
