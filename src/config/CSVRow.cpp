/*
 * Turns the text cells of one table line into the fields of a row object and reports the cells
 * that do not convert. ReadData asks the row class for its column bindings, unescapes each cell
 * and stores it through the bound pointer, as an integer or as text. ColumnNames and ColumnCount
 * go through the same bindings, so they agree with ReadData on order and number.
 */
#include "config/CSVRow.h"

#include <algorithm>
#include <limits>

#include "config/CSVReader.h"

namespace pinnet {

std::string CSVRow::Unescape(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (size_t i = 0; i < cell.size();) {
    // Five quotes in a row become three: one for the first three, then the two left over as they
    // are.
    if (cell.compare(i, 3, "\"\"\"") == 0) {
      out.push_back('"');
      i += 3;
    } else {
      out.push_back(cell[i++]);
    }
  }
  return out;
}

std::optional<int32_t> CSVRow::ParseInt(std::string_view cell) {
  std::string_view s = CSVReader::Trim(cell);
  if (s.empty()) return std::nullopt;
  bool negative = false;
  size_t i = 0;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    i = 1;
  }
  if (i == s.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    value = value * 10 + (s[i] - '0');
    // The bound is one above the largest int32, so 2147483648 survives until the sign is applied
    // and -2147483648 parses. Stopping here also keeps a long run of digits from overflowing the
    // 64-bit value.
    if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

CSVColumns CSVRow::Columns() const {
  CSVColumns columns;
  // Declaring only binds addresses; nothing is written here.
  const_cast<CSVRow*>(this)->DeclareColumns(columns);
  return columns;
}

std::vector<CSVCellError> CSVRow::ReadData(const std::vector<std::string>& rowDatas) {
  CSVColumns columns = Columns();
  std::vector<CSVCellError> errors;
  size_t n = std::min(rowDatas.size(), columns.columns_.size());
  for (size_t i = 0; i < n; ++i) {
    std::string cell = Unescape(rowDatas[i]);
    const auto& column = columns.columns_[i];
    if (column.integer) {
      if (auto value = ParseInt(cell)) {
        *column.integer = *value;
      } else {
        errors.push_back({static_cast<int>(i), cell, "'" + cell + "' is not an integer"});
      }
    } else {
      *column.text = std::move(cell);
    }
  }
  return errors;
}

std::vector<std::string> CSVRow::ColumnNames() const {
  std::vector<std::string> names;
  for (const auto& c : Columns().columns_) names.emplace_back(c.name);
  return names;
}

int CSVRow::ColumnCount() const { return static_cast<int>(Columns().columns_.size()); }

}  // namespace pinnet
