#pragma once
// Base of every table row. A row class declares its columns in column order, `ID` first, and
// ReadData fills them from the cells of one line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pinnet {

// The column list of a row object: each entry binds a column name to one of its fields.
class CSVColumns {
 public:
  void Int(std::string_view name, int32_t& field) { columns_.push_back({name, &field, nullptr}); }
  void Text(std::string_view name, std::string& field) { columns_.push_back({name, nullptr, &field}); }

 private:
  friend class CSVRow;
  struct Column {
    std::string_view name;
    int32_t* integer;
    std::string* text;
  };
  std::vector<Column> columns_;
};

// A cell that did not convert (column is 0-based).
struct CSVCellError {
  int column = 0;
  std::string cell;
  std::string message;
};

class CSVRow {
 public:
  virtual ~CSVRow() = default;
  virtual int32_t ID() const = 0;

  // Fills the columns in order from the cells. Extra cells are ignored and columns beyond the
  // last cell keep their values. A cell that does not convert leaves its column as it was and
  // is returned.
  std::vector<CSVCellError> ReadData(const std::vector<std::string>& rowDatas);

  // Column names in declaration order.
  std::vector<std::string> ColumnNames() const;
  int ColumnCount() const;

  // Each run of three double quotes stands for one double quote.
  static std::string Unescape(std::string_view cell);
  // An optional sign and decimal digits, with optional surrounding white space, as a 32-bit
  // integer; none for anything else (also for values outside the 32-bit range).
  static std::optional<int32_t> ParseInt(std::string_view cell);

 protected:
  virtual void DeclareColumns(CSVColumns& columns) = 0;

 private:
  CSVColumns Columns() const;
};

}  // namespace pinnet
