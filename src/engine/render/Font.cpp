/*
 * Turns text into line breaks, measurements and white SDL surfaces, using SDL_ttf fonts that are
 * opened on first use and kept in one shared state. Layout breaks a text into lines and hands them
 * to Measure, Fit runs Layout at several sizes to find the largest that fits, and Render draws a
 * measured block. They all obtain their font through Get, which asks FaceBytes for the file's
 * bytes when no open font matches. Render relies on the widths and heights Measure fills in, so a
 * Lines has to come from Layout, Fit or Measure.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine::fonts {

namespace {
// The outline is part of the key because it is a setting kept on the open TTF_Font: with one
// shared handle, plain text would come out outlined.
struct FontKey {
  std::string face;
  int px, outline;
  bool operator<(const FontKey& o) const { return std::tie(face, px, outline) < std::tie(o.face, o.px, o.outline); }
};
// lastUse is a value of State::uses, a counter and not a time; the smallest one marks the font to
// close first.
struct Cached {
  TTF_Font* font = nullptr;
  int64_t lastUse = 0;
};
struct State {
  bool init = false;
  std::map<std::string, std::unique_ptr<std::string>, std::less<>> files;  // face -> bytes (fonts read from them)
  std::map<std::string, bool, std::less<>> missing;
  std::map<FontKey, Cached> fonts;
  int64_t uses = 0;
};
State& S() {
  static State s;
  return s;
}
constexpr size_t kMaxFonts = 48;

// A face with a slash is looked up as a resource path, any other as a file of the fonts folder. A
// failure is remembered in `missing`, so the error is logged once and the disk is not asked again
// until Shutdown clears it. The returned bytes belong to the state.
const std::string* FaceBytes(const std::string& face) {
  auto& s = S();
  if (auto it = s.files.find(face); it != s.files.end()) return it->second.get();
  if (s.missing.count(face)) return nullptr;
  std::optional<std::filesystem::path> file;
  if (face.find('/') != std::string::npos) {
    file = Resources::Find(face, {".ttf", ".otf"});
  } else {
    auto p = Resources::Root() / "fonts" / ("Quicksand-" + face + ".ttf");
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) file = p;
  }
  auto bytes = std::make_unique<std::string>();
  if (!file || !Resources::ReadFile(*file, *bytes)) {
    Log::Error("font '" + face + "' is missing (expected fonts/Quicksand-" + face + ".ttf in the content folder)");
    s.missing[face] = true;
    return nullptr;
  }
  return s.files.emplace(face, std::move(bytes)).first->second.get();
}

// Next UTF-8 code point boundary after i.
size_t NextChar(const std::string& s, size_t i) {
  // Bytes of the form 10xxxxxx continue a character, so they are stepped over: in a string
  // starting with a two-byte letter, 0 leads to 2. At the end of the string the result is its
  // size.
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

int Width(TTF_Font* f, const std::string& s) {
  if (s.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return w;
}
}  // namespace

// The pointer stays owned by the cache. A later call that opens another font may close it to make
// room, so fetch it again for each use instead of storing it.
TTF_Font* Get(const std::string& face, int px, int outline) {
  auto& s = S();
  if (!s.init) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
      Log::Error(std::string("cannot start the text renderer: ") + TTF_GetError());
      return nullptr;
    }
    s.init = true;
  }
  // Clamped before the key is built, so sizes 0 and 1 share one cache entry.
  px = std::clamp(px, 1, 1024);
  FontKey key{face, px, outline};
  if (auto it = s.fonts.find(key); it != s.fonts.end()) {
    it->second.lastUse = ++s.uses;
    return it->second.font;
  }
  const std::string* bytes = FaceBytes(face);
  if (!bytes) return nullptr;
  // SDL reads straight from this memory without copying it, so the bytes must outlive the font.
  // The 1 passed to TTF_OpenFontRW hands it the stream, which it then closes itself.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
  if (!f) {
    Log::Error("cannot open font '" + face + "': " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(f, outline);
  // Makes room before inserting, which keeps at most kMaxFonts fonts open. The scan is linear, but
  // it runs just when a new font is opened into a full cache.
  if (s.fonts.size() >= kMaxFonts) {
    auto oldest = s.fonts.begin();
    for (auto it = s.fonts.begin(); it != s.fonts.end(); ++it)
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    TTF_CloseFont(oldest->second.font);
    s.fonts.erase(oldest);
  }
  s.fonts[key] = {f, ++s.uses};
  return f;
}

bool Measure(const std::vector<std::string>& lines, const std::string& face, int px, float lineSpacing, Lines& out) {
  TTF_Font* f = Get(face, px);
  if (!f) return false;
  // The caller may pass out.lines itself as `lines`; then there is nothing to copy.
  if (&out.lines != &lines) out.lines = lines;
  out.px = px;
  out.lineHeight = TTF_FontHeight(f);
  // At least one pixel, so a zero or negative spacing cannot stack the lines upwards.
  out.lineAdvance = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(f) * lineSpacing)));
  out.widths.clear();
  out.width = 0;
  for (auto& l : out.lines) {
    out.widths.push_back(Width(f, l));
    out.width = std::max(out.width, out.widths.back());
  }
  int n = static_cast<int>(out.lines.size());
  // The last line counts with its full height, the others with their advance: 3 lines with advance
  // 24 and height 22 give 2 * 24 + 22 = 70.
  out.height = n == 0 ? 0 : (n - 1) * out.lineAdvance + out.lineHeight;
  return true;
}

bool Layout(const std::string& text, const std::string& face, int px, float maxWidth, float lineSpacing, Lines& out) {
  TTF_Font* f = Get(face, px);
  if (!f) return false;
  // Kept from call to call: a text that changes every frame (a counter) is laid out again
  // without allocating.
  static thread_local std::vector<std::string> lines;
  lines.clear();
  size_t start = 0;
  // `<=` lets a text that ends in a line break yield a last empty line: "a\n" gives "a" and "". An
  // empty text gives one empty line, which still has a height.
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (maxWidth <= 0 || Width(f, para) <= maxWidth) {
      lines.push_back(std::move(para));
    } else {
      // Greedy by words; a word wider than the line is broken between characters.
      std::string line;
      size_t i = 0;
      while (i < para.size()) {
        size_t sp = para.find(' ', i);
        std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        if (Width(f, candidate) <= maxWidth) {
          line = std::move(candidate);
        } else {
          if (!line.empty()) lines.push_back(std::move(line));
          line.clear();
          // Cuts off the longest run of whole characters that fits, but at least one, so the loop
          // advances even when a single character is wider than the line.
          while (Width(f, word) > maxWidth && word.size() > 1) {
            size_t cut = NextChar(word, 0);
            while (cut < word.size()) {
              size_t next = NextChar(word, cut);
              if (Width(f, word.substr(0, next)) > maxWidth) break;
              cut = next;
            }
            lines.push_back(word.substr(0, cut));
            word = word.substr(cut);
          }
          // What is left of the word opens the next line, and the following words may still join
          // it.
          line = std::move(word);
        }
        if (sp == std::string::npos) break;
        i = sp + 1;
      }
      lines.push_back(std::move(line));
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return Measure(lines, face, px, lineSpacing, out);
}

int Fit(const std::string& text, const std::string& face, int minPx, int maxPx, float width, float height, bool wrap,
        float lineSpacing, Lines& out) {
  minPx = std::max(1, minPx);
  maxPx = std::max(minPx, maxPx);
  // The half pixel of tolerance absorbs fractions in the scaled box, as the measured sizes are
  // whole pixels.
  auto fits = [&](int px, Lines& l) {
    if (!Layout(text, face, px, wrap ? width : 0, lineSpacing, l)) return false;
    return l.height <= height + 0.5f && l.width <= width + 0.5f;
  };
  if (fits(maxPx, out)) return maxPx;
  // Binary search, which relies on a size above a failing one failing too. With 10 to 20 and 16
  // the largest that fits: 20 fails, then 14 fits, 17 fails, 15 and 16 fit. If nothing fits, the
  // result is minPx and its layout overflows the box.
  int lo = minPx, hi = maxPx - 1, best = minPx;
  static thread_local Lines probe;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (fits(mid, probe)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  // `probe` holds the last size tried, which need not be the best one, so the winner is laid out
  // once more.
  Layout(text, face, best, wrap ? width : 0, lineSpacing, out);
  return best;
}

// The caller owns the surface and must free it. Null comes back for a missing font, a block
// without area or a failed allocation.
SDL_Surface* Render(const Lines& lines, const std::string& face, int align, int pad, int outline) {
  TTF_Font* f = Get(face, lines.px, outline);
  if (!f || lines.width <= 0 || lines.height <= 0) return nullptr;
  int w = lines.width + 2 * pad, h = lines.height + 2 * pad;
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return nullptr;
  // Transparent white, so blending white glyphs over it leaves no dark fringe.
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < lines.lines.size(); ++i) {
    // Nothing to draw, but the line keeps its place, since y is computed from the index.
    if (lines.lines[i].empty()) continue;
    SDL_Surface* line = TTF_RenderUTF8_Blended(f, lines.lines[i].c_str(), white);
    if (!line) continue;
    int lw = lines.widths[i];
    int x = align == 0 ? 0 : (align == 1 ? (lines.width - lw) / 2 : lines.width - lw);
    int y = static_cast<int>(i) * lines.lineAdvance;
    // The outlined glyphs start `outline` pixels up and left of the plain ones.
    SDL_Rect dst{pad + x - outline, pad + y - outline, line->w, line->h};
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(line, nullptr, block, &dst);
    SDL_FreeSurface(line);
  }
  return block;
}

void Shutdown() {
  auto& s = S();
  // Fonts are closed before their bytes are released, because they read from them while open.
  for (auto& [k, c] : s.fonts) TTF_CloseFont(c.font);
  s.fonts.clear();
  s.files.clear();
  s.missing.clear();
}

}  // namespace engine::fonts
