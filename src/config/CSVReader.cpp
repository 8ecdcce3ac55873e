/*
 * Cuts a text into rows of cells once, in the constructor; the getters only read the stored
 * result. Quotes have no special meaning, so a separator inside them still splits.
 */
#include "config/CSVReader.h"

namespace pinnet {
namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

std::string_view CSVReader::Trim(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

CSVReader::CSVReader(std::string_view data, char separator) {
  size_t lineStart = data.find('\n');
  if (lineStart == std::string_view::npos) return;  // header only
  ++lineStart;
  while (true) {
    size_t lineEnd = data.find('\n', lineStart);
    // Trimming takes off the '\r' of Windows line ends, but it works on the line, not on each
    // cell: "1, 2" gives "1" and " 2".
    std::string_view line = Trim(data.substr(lineStart, lineEnd == std::string_view::npos ? std::string_view::npos
                                                                                         : lineEnd - lineStart));
    std::vector<std::string>& cells = document_.emplace_back();
    size_t cellStart = 0;
    while (true) {
      size_t sep = line.find(separator, cellStart);
      cells.emplace_back(line.substr(cellStart, sep == std::string_view::npos ? std::string_view::npos : sep - cellStart));
      if (sep == std::string_view::npos) break;
      cellStart = sep + 1;
    }
    // A text ending in '\n' still yields one last row, holding a single empty cell.
    if (lineEnd == std::string_view::npos) break;
    lineStart = lineEnd + 1;
  }
}

const std::vector<std::string>* CSVReader::GetRowData(int row) const {
  if (row < 0 || row >= TotalRow()) return nullptr;
  return &document_[static_cast<size_t>(row)];
}

// One short row voids the whole column: with rows of 3 and 2 cells, column 2 gives none.
std::optional<std::vector<std::string>> CSVReader::GetColumnData(int column) const {
  if (document_.empty() || column < 0 || static_cast<size_t>(column) >= document_.front().size()) return std::nullopt;
  std::vector<std::string> out;
  out.reserve(document_.size());
  for (const auto& row : document_) {
    if (static_cast<size_t>(column) >= row.size()) return std::nullopt;
    out.push_back(row[static_cast<size_t>(column)]);
  }
  return out;
}

}  // namespace pinnet
