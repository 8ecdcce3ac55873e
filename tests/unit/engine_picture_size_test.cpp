// A picture's size comes from the start of its file, and it is the size the rasteriser gives
// it: for each case below, and for every picture the game ships.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Assets.h"
#include "engine/Resources.h"

using namespace engine;

namespace {

// The size SDL_image makes of the whole file, or {-1, -1} when it cannot decode it.
std::pair<int, int> Decoded(const std::string& bytes) {
  // The stream borrows the bytes without copying them, so the string must outlive the load. The 1
  // passed to IMG_Load_RW makes it close the stream, whether or not decoding succeeds.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  if (!s) return {-1, -1};
  std::pair<int, int> size{s->w, s->h};
  SDL_FreeSurface(s);
  return size;
}

struct HeaderCase {
  const char* what;
  const char* svgAttributes;  // of the root element
  bool plain;                 // the header gives the size without decoding
};

// No row states an expected size: the test takes that from the decoder, so a row only says what
// the root element holds and whether the header is enough.
const HeaderCase kCases[] = {
    {"width and height", R"(width="240" height="120" viewBox="0 0 240 120")", true},
    {"fractions round up", R"(width='10.4' height='20.6')", true},
    {"only a viewBox", R"(viewBox="0 0 33.5 12.2")", true},
    {"a viewBox with commas", R"(viewBox="0,0,30,40")", true},
    {"absolute units", R"(width="1in" height="10mm" viewBox="0 0 5 5")", true},
    {"points and picas", R"(width="12pt" height="2pc")", true},
    {"a zero width takes the viewBox's", R"(width="0" height="40" viewBox="0 0 30 40")", true},
    {"spaced around the equals sign", "width = \"64\"\n   height=\"32\"", true},
    {"a percentage is left to the rasteriser", R"(width="50%" height="40" viewBox="0 0 30 40")", false},
    {"a relative unit is left to it", R"(width="2em" height="40" viewBox="0 0 30 40")", false},
    {"no size at all is left to it", R"(id="x")", false},
    {"a negative width is left to it", R"(width="-5" height="40" viewBox="0 0 30 40")", false},
};

class PictureHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PictureHeaderTest, GivesTheRasterisersSizeOrSaysItCannot) {
  const HeaderCase& c = GetParam();
  // The leading comment holds text that starts like the root tag, so a plain search for it would
  // stop too early. The inner rect has its own width and height, 5 by 7, which must not be taken
  // for the picture's.
  std::string svg = std::string("<?xml version=\"1.0\"?>\n<!-- a <svgish> comment -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" ") +
                    c.svgAttributes + "><rect x=\"3\" width=\"5\" height=\"7\"/></svg>";
  float w = 0, h = 0;
  ASSERT_EQ(PictureSizeFromHeader(svg, w, h), c.plain);
  if (!c.plain) return;
  // The casts drop any fraction, so a header size of 10.4 would compare as 10 and fail wherever
  // the decoder rounds up to 11.
  EXPECT_EQ(std::make_pair(static_cast<int>(w), static_cast<int>(h)), Decoded(svg));
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureHeaderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name;
                           // GoogleTest takes only letters, digits and underscores in a case name,
                           // so spaces and punctuation are dropped. Two descriptions that differ
                           // only in those would clash.
                           for (const char* p = info.param.what; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

TEST(PictureSize, PngHeaderAndWhatIsNoPicture) {
  // Width and height differ, so swapping them would fail the checks below.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_RGBA32);
  auto file = std::filesystem::temp_directory_path() / "pinnet-picture-size.png";
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
  SDL_FreeSurface(s);
  std::ifstream in(file, std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  float w = 0, h = 0;
  ASSERT_TRUE(PictureSizeFromHeader(png, w, h));
  EXPECT_EQ(w, 37);
  EXPECT_EQ(h, 21);
  // A PNG has an 8-byte signature, then 8 bytes of chunk length and type, then the width in bytes
  // 16 to 19 and the height in 20 to 23. Twenty bytes therefore end just before the height.
  EXPECT_FALSE(PictureSizeFromHeader(png.substr(0, 20), w, h)) << "cut short";
  EXPECT_FALSE(PictureSizeFromHeader("", w, h));
  EXPECT_FALSE(PictureSizeFromHeader("<svg width=\"10\" height=\"10\"", w, h)) << "the element never closes";
}

TEST(PictureSize, EveryShippedPictureMeasuresAsTheRasteriserDrawsIt) {
  int pictures = 0;
  for (auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(PINNET_ASSETS_DIR) / "art")) {
    if (entry.path().extension() != ".svg" && entry.path().extension() != ".png") continue;
    SCOPED_TRACE(entry.path().string());
    std::string bytes;
    ASSERT_TRUE(Resources::ReadFile(entry.path(), bytes));
    float w = 0, h = 0;
    // The header reader gets at most the first 4096 bytes, while the decoder below gets the whole
    // file, so a size stated later than that fails here.
    ASSERT_TRUE(PictureSizeFromHeader(bytes.substr(0, 4096), w, h)) << "every shipped picture states its size plainly";
    EXPECT_EQ(std::make_pair(static_cast<int>(w), static_cast<int>(h)), Decoded(bytes));
    ++pictures;
  }
  // Without a lower bound, a folder with no matching pictures would pass with nothing measured.
  EXPECT_GT(pictures, 100);
}

}  // namespace
