#pragma once
// A table of rows read from the text "CONFIG/" + the table's class name. `CSVDocument<>` is the
// base of every table; `CSVDocument<T>` holds rows of class T with an index by row id.
//
// A line that does not convert, repeats an earlier id or is empty is reported with the table,
// line and column ("CONFIG/OutfitConfig line 7, column 3: 'x' is not an integer"); that row is
// skipped and the rest of the table loads.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "config/CSVReader.h"
#include "config/CSVRow.h"

namespace pinnet {

// A broken line of a table text: line is 1-based (the header is line 1), column 1-based.
struct CSVProblem {
  int line = 0;
  int column = 0;
  std::string message;
};

template <class T = void>
class CSVDocument;

template <>
class CSVDocument<void> {
 public:
  virtual ~CSVDocument() = default;
  virtual void Load() = 0;
  // The table's class name, which names its text ("OutfitConfig").
  virtual std::string ClassName() const = 0;

  // "CONFIG/" + the class name.
  std::string ResourcePath() const;
  // The table text, or "" when the resource does not exist.
  std::string GetDataFromResources() const;

  // What the last Load found broken, in line order.
  const std::vector<CSVProblem>& Problems() const { return problems_; }
  // "CONFIG/OutfitConfig line 7, column 3: 'x' is not an integer"
  std::string FormatProblem(const CSVProblem& problem) const;
  // Problems are written to the log as they are found unless this is switched off (the content
  // checker collects them itself).
  void SetLogProblems(bool log) { logProblems_ = log; }

 protected:
  void Report(int line, int column, std::string message);
  std::vector<CSVProblem> problems_;

 private:
  bool logProblems_ = true;
};

template <class T>
class CSVDocument : public CSVDocument<void> {
  static_assert(std::is_base_of_v<CSVRow, T>, "table rows derive from CSVRow");

 public:
  using RowType = T;

  void Load() override;

  // The row whose ID is `id`, or none.
  std::shared_ptr<const T> operator[](int32_t id) const {
    auto it = indexs_.find(id);
    return it == indexs_.end() ? nullptr : data_[static_cast<size_t>(it->second)];
  }
  // The rows in text order.
  const std::vector<std::shared_ptr<const T>>& Data() const { return data_; }
  // Row id -> position in Data.
  const std::unordered_map<int32_t, int>& indexs() const { return indexs_; }

 protected:
  std::vector<std::shared_ptr<const T>> data_;
  std::unordered_map<int32_t, int> indexs_;
};

template <class T>
void CSVDocument<T>::Load() {
  data_.clear();
  indexs_.clear();
  problems_.clear();
  std::string text = GetDataFromResources();
  if (CSVReader::Trim(text).empty()) return;
  CSVReader reader(text);
  std::unordered_map<int32_t, int> lineOfId;
  for (int r = 0; r < reader.TotalRow(); ++r) {
    const std::vector<std::string>& cells = *reader.GetRowData(r);
    int line = CSVReader::LineOfRow(r);
    if (cells.size() == 1 && cells[0].empty()) {
      Report(line, 1, "empty line (every line after the header is a row)");
      continue;
    }
    auto row = std::make_shared<T>();
    auto errors = row->ReadData(cells);
    if (!errors.empty()) {
      for (const auto& e : errors) Report(line, e.column + 1, e.message);
      continue;
    }
    int32_t id = row->ID();
    if (auto seen = lineOfId.find(id); seen != lineOfId.end()) {
      Report(line, 1, "id " + std::to_string(id) + " repeats the id of line " + std::to_string(seen->second));
      continue;
    }
    lineOfId.emplace(id, line);
    indexs_.emplace(id, static_cast<int>(data_.size()));
    data_.push_back(std::move(row));
  }
}

}  // namespace pinnet
