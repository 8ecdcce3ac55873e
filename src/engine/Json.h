#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Why a text is not JSON, and where (1-based line and column of the byte where reading stopped).
struct JsonError {
  int line = 0, column = 0;
  std::string message;  // "syntax error while parsing value - invalid literal", "number overflow parsing '1e400'"
  // "line 3, column 7: number overflow parsing '1e400'"
  std::string Describe() const;
};

// Texts nested deeper than this are refused: every walk over a tree recurses.
constexpr int kMaxJsonDepth = 200;

// Reads a whole JSON text. Every kind of fault (syntax, a number out of range, bytes that are not
// UTF-8, nesting deeper than kMaxJsonDepth) answers none and fills `error`; nothing throws.
std::optional<Json> ParseJson(std::string_view text, JsonError* error = nullptr);

// Replaces each byte that does not belong to a well-formed UTF-8 sequence with U+FFFD; returns
// how many bytes were replaced and, through `first`, the offset of the first.
size_t RepairUtf8(std::string& text, size_t* first = nullptr);
}  // namespace engine
