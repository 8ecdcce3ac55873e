/*
 * Parses JSON without throwing, explains a refusal by line and column, and repairs broken UTF-8 in
 * place. ParseJson first scans for excessive nesting, then builds the tree; only when that fails
 * does it read the text again through FaultFinder to learn where and why. RepairUtf8 stands apart:
 * ParseJson does not call it, so a caller that wants bad bytes replaced runs it first.
 */
#include "engine/Json.h"

namespace engine {

namespace {

std::pair<int, int> LineAndColumn(std::string_view text, size_t offset) {
  int line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// The offset at which the text first opens a level beyond kMaxJsonDepth, if it does.
std::optional<size_t> TooDeep(std::string_view text) {
  // Brackets are counted, not matched. A stray closer can take the count below zero, but the
  // parser refuses such a text afterwards.
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Steps over the escaped byte, so an escaped quote does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

// Accepts everything and remembers the first fault with its position.
struct FaultFinder : nlohmann::json_sax<Json> {
  size_t position = 0;
  std::string message;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& e) override {
    position = at;
    message = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
    if (auto close = message.find("] "); close != std::string::npos) message = message.substr(close + 2);
    // Describe adds the position itself, so the library's own is cut off here. A number overflow
    // message does not start this way and stays whole.
    if (message.rfind("parse error", 0) == 0)
      if (auto colon = message.find(": "); colon != std::string::npos) message = message.substr(colon + 2);
    return false;
  }
};

}  // namespace

std::string JsonError::Describe() const {
  if (line <= 0) return message;
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

std::optional<Json> ParseJson(std::string_view text, JsonError* error) {
  auto fail = [&](size_t offset, std::string message) -> std::optional<Json> {
    if (error) {
      auto [line, column] = LineAndColumn(text, offset);
      *error = {line, column, std::move(message)};
    }
    return std::nullopt;
  };
  if (auto deep = TooDeep(text)) return fail(*deep, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  // The last argument turns exceptions off; a fault then yields a discarded value.
  Json json = Json::parse(text.begin(), text.end(), nullptr, false);
  if (!json.is_discarded()) return json;
  FaultFinder finder;
  Json::sax_parse(text.begin(), text.end(), &finder);
  if (finder.message.empty()) finder.message = "not JSON";
  // The reported position counts the byte that stopped the reader.
  return fail(finder.position > 0 ? finder.position - 1 : 0, finder.message);
}

size_t RepairUtf8(std::string& text, size_t* first) {
  std::string out;
  size_t replaced = 0;
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = byte(i);
    // Length 0 marks a byte that cannot lead a sequence: a continuation byte, C0, C1, or F5 and
    // above.
    size_t length = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
    bool ok = length > 0 && i + length <= text.size();
    for (size_t k = 1; ok && k < length; ++k) ok = (byte(i + k) & 0xC0) == 0x80;
    if (ok && length >= 3) {
      unsigned char second = byte(i + 1);
      // No overlong forms, no surrogates, nothing past U+10FFFF.
      if (c == 0xE0) ok = second >= 0xA0;
      else if (c == 0xED) ok = second < 0xA0;
      else if (c == 0xF0) ok = second >= 0x90;
      else if (c == 0xF4) ok = second < 0x90;
    }
    if (ok) {
      if (replaced) out.append(text, i, length);
      i += length;
      continue;
    }
    // The good prefix is copied only at the first bad byte, so well-formed text is left untouched
    // and `first` is not written.
    if (replaced++ == 0) {
      out.assign(text, 0, i);
      if (first) *first = i;
    }
    out += "\xEF\xBF\xBD";
    // Only one byte is passed, and the rest of a broken sequence is judged anew: E2 82 followed by
    // "b" becomes two replacement characters and "b".
    ++i;
  }
  if (replaced) text = std::move(out);
  return replaced;
}

}  // namespace engine
