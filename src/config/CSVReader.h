#pragma once
// Splits a table text: the first line is a header and is skipped, every further line is a row.
// Each row line is trimmed, then split at every separator, keeping empty cells in place. There
// is no quoting; a separator is never part of a cell.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pinnet {

class CSVReader {
 public:
  explicit CSVReader(std::string_view data, char separator = '\t');

  int TotalRow() const { return static_cast<int>(document_.size()); }
  // The cells of a row (0 = the line after the header), or none.
  const std::vector<std::string>* GetRowData(int row) const;
  // For every row, its cell at `column`; none when there are no rows, when `column` is not below
  // row 0's cell count, or when a later row is too short to have that cell.
  std::optional<std::vector<std::string>> GetColumnData(int column) const;

  // Every row's cells, in text order.
  const std::vector<std::vector<std::string>>& document() const { return document_; }

  // The 1-based text line that holds a row (the header is line 1).
  static constexpr int LineOfRow(int row) { return row + 2; }
  // Spaces, tabs, carriage returns and the other ASCII white space.
  static std::string_view Trim(std::string_view text);

 private:
  std::vector<std::vector<std::string>> document_;
};

}  // namespace pinnet
