/*
 * Reads typed fields out of a parsed JSON object and separately finds the text line of a value.
 * JsonFields leaves the target alone when a value does not fit and records an issue under the
 * value's pointer; JsonLines walks the raw text once and notes the line at which a value starts.
 * Both build object keys with JsonFields::Pointer, so the pointer of an issue can be handed to
 * LineOf as it is. The two must keep the same escaping and index form for that to work.
 */
#include "config/JsonRead.h"

#include <cmath>
#include <limits>
#include <optional>

namespace pinnet {

using engine::Json;

JsonFields::JsonFields(const Json& object, std::string pointer, std::vector<JsonIssue>* issues)
    : object_(object), pointer_(std::move(pointer)), issues_(issues), valid_(object.is_object()) {
  if (!valid_) Issue(pointer_, "expected an object");
}

std::string JsonFields::Pointer(const std::string& parent, std::string_view key) {
  std::string out = parent + "/";
  // Escapes keep a slash inside a key apart from the separator: key "a/b~c" under "/x" becomes
  // "/x/a~1b~0c". LineOf relies on this when it cuts at the last slash.
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

void JsonFields::Issue(std::string pointer, std::string message) {
  // A null issues list is allowed and drops the report; the readers still keep their defaults.
  if (issues_) issues_->push_back({std::move(pointer), std::move(message)});
}

bool JsonFields::Has(const char* key) const { return valid_ && object_.contains(key); }

const Json* JsonFields::Get(const char* key) const {
  if (!valid_) return nullptr;
  auto it = object_.find(key);
  return it == object_.end() ? nullptr : &*it;
}

std::optional<int32_t> JsonFields::AsInt(const Json& value) {
  if (value.is_number_integer()) {
    // Compared while still unsigned and 64 bits wide: 3000000000 is above 2147483647 and gives
    // none, where a plain cast would change its value. A number written as 5.0 is no integer here
    // and gives none too.
    if (value.is_number_unsigned()) {
      auto v = value.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
      return static_cast<int32_t>(v);
    }
    auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(v);
  }
  return std::nullopt;
}

void JsonFields::Int(const char* key, int32_t& out) {
  const Json* v = Get(key);
  if (!v) return;
  if (auto i = AsInt(*v)) out = *i;
  else Issue(At(key), "'" + v->dump() + "' is not a 32-bit integer");
}

void JsonFields::Float(const char* key, float& out) {
  const Json* v = Get(key);
  if (!v) return;
  if (v->is_number()) out = v->get<float>();
  else Issue(At(key), "'" + v->dump() + "' is not a number");
}

void JsonFields::String(const char* key, std::string& out) {
  const Json* v = Get(key);
  if (!v) return;
  if (v->is_string()) out = v->get<std::string>();
  else Issue(At(key), v->dump() + " is not a text");
}

const Json* JsonFields::Array(const char* key) {
  const Json* v = Get(key);
  if (!v) return nullptr;
  if (!v->is_array()) {
    Issue(At(key), "expected a list");
    return nullptr;
  }
  return v;
}

void JsonFields::OnlyKeys(std::initializer_list<const char*> known) {
  if (!valid_) return;
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    bool found = false;
    for (const char* k : known) found = found || it.key() == k;
    if (!found) Issue(At(it.key().c_str()), "unknown field '" + it.key() + "'");
  }
}

// ---- line index

JsonLines::JsonLines(std::string_view text) : text_(text) {
  SkipSpace();
  if (pos_ < text_.size()) Value("");
}

int JsonLines::LineOf(std::string pointer) const {
  while (true) {
    if (auto it = lines_.find(pointer); it != lines_.end()) return it->second;
    if (pointer.empty()) return 0;
    // Drops the last step and tries the parent: "/dailyRewards/2/day" falls back to
    // "/dailyRewards/2", then "/dailyRewards", then the root. A pointer that is not empty must
    // therefore begin with a slash.
    pointer.erase(pointer.rfind('/'));
  }
}

void JsonLines::SkipSpace() {
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    // The one place that counts lines. That is enough because valid JSON holds no raw line break
    // inside a string.
    if (c == '\n') ++line_;
    else if (c != ' ' && c != '\t' && c != '\r') break;
    ++pos_;
  }
}

std::string JsonLines::ReadString() {
  std::string out;
  ++pos_;  // opening quote
  while (pos_ < text_.size() && text_[pos_] != '"') {
    if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
      // Keys in our content are plain; an escape is kept as its character.
      out += text_[pos_ + 1];
      pos_ += 2;
      continue;
    }
    out += text_[pos_++];
  }
  ++pos_;  // closing quote
  return out;
}

void JsonLines::Value(const std::string& pointer) {
  // Noted before the value is consumed, so a list or object gets the line of its opening bracket.
  // Callers skip white space first. If a key repeats within an object, emplace keeps the line of
  // the first.
  lines_.emplace(pointer, line_);
  if (pos_ >= text_.size()) return;
  char c = text_[pos_];
  if (c == '{') {
    ++pos_;
    while (true) {
      SkipSpace();
      if (pos_ >= text_.size() || text_[pos_] == '}') break;
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      std::string key = ReadString();
      SkipSpace();
      if (pos_ < text_.size() && text_[pos_] == ':') ++pos_;
      SkipSpace();
      Value(JsonFields::Pointer(pointer, key));
    }
    ++pos_;
  } else if (c == '[') {
    ++pos_;
    size_t index = 0;
    while (true) {
      SkipSpace();
      if (pos_ >= text_.size() || text_[pos_] == ']') break;
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      // The index goes up once per element, not per comma, and matches the form JsonFields::At
      // gives for an index.
      Value(pointer + "/" + std::to_string(index++));
    }
    ++pos_;
  } else if (c == '"') {
    ReadString();
  } else {
    while (pos_ < text_.size() && std::string_view(",]} \t\r\n").find(text_[pos_]) == std::string_view::npos) ++pos_;
  }
}

}  // namespace pinnet
