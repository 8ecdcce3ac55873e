#pragma once
// Reading configuration records from JSON with every doubtful value reported by its JSON
// pointer ("/dailyRewards/2/day"), so that a broken file names what and where. A missing field
// keeps its default; a field of the wrong type keeps its default and is reported.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Json.h"

namespace pinnet {

struct JsonIssue {
  std::string pointer;  // where, as a JSON pointer ("" = the whole file)
  std::string message;
};

class JsonFields {
 public:
  JsonFields(const engine::Json& object, std::string pointer, std::vector<JsonIssue>* issues);

  // False (and reported) when the value is not an object; the readers then do nothing.
  bool Valid() const { return valid_; }
  bool Has(const char* key) const;
  const engine::Json* Get(const char* key) const;

  void Int(const char* key, int32_t& out);
  void Float(const char* key, float& out);
  void String(const char* key, std::string& out);
  // The array under key; none when absent or not an array (reported).
  const engine::Json* Array(const char* key);
  // Reports every key that is not in `known` (usually a typo).
  void OnlyKeys(std::initializer_list<const char*> known);

  std::string At(const char* key) const { return Pointer(pointer_, key); }
  std::string At(size_t index) const { return pointer_ + "/" + std::to_string(index); }
  void Issue(std::string pointer, std::string message);

  static std::string Pointer(const std::string& parent, std::string_view key);
  // Reads an integer value; none (without a report) when it is not one.
  static std::optional<int32_t> AsInt(const engine::Json& value);

 private:
  const engine::Json& object_;
  std::string pointer_;
  std::vector<JsonIssue>* issues_;
  bool valid_;
};

// The text line of every value of a JSON text, by JSON pointer. The text must be valid JSON.
class JsonLines {
 public:
  explicit JsonLines(std::string_view text);
  // The line of the value at pointer, or of its nearest enclosing value; 0 when unknown.
  int LineOf(std::string pointer) const;

 private:
  void Value(const std::string& pointer);
  void SkipSpace();
  std::string ReadString();
  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  std::unordered_map<std::string, int> lines_;
};

}  // namespace pinnet
