#pragma once
// Opponent names, from the text resource "Names" (one name per line), loaded on first use.
#include <string>
#include <string_view>
#include <vector>

namespace pinnet {

class Name {
 public:
  // What an opponent is called when the resource holds no name.
  static constexpr const char* kFallback = "Rival";

  // A name drawn uniformly from the shared random source.
  static std::string GetRandom();
  // The loaded names (loads them first if needed).
  static const std::vector<std::string>& Names();

  // One name per line; spaces and carriage returns around a name are trimmed, and a line that
  // holds nothing else (a trailing line feed, a blank line) gives no name.
  static std::vector<std::string> Parse(std::string_view text);

 private:
  static void LoadNames();
};

}  // namespace pinnet
