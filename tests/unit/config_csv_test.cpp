/*
 * Checks table loading in layers: text is split into cells, cells are converted into the typed
 * fields of a row, and a whole file becomes a table searched by id. The first line is a header and
 * never counts as a row. Row tests feed cells straight to a small local row class, while document
 * tests write a file into a TempContent folder before they call Load. Bad input does not stop a
 * load: the row is left out and the problem is kept with its line and column.
 */
#include <gtest/gtest.h>

#include "config/CSVReader.h"
#include "config/CSVRow.h"
#include "config/DecorationConfig.h"
#include "config/ItemConfig.h"
#include "config_fixture.h"
#include "engine/Log.h"

using namespace pinnet;

namespace {
using Cells = std::vector<std::string>;

// A row with an integer, a text and an integer column.
class Row : public CSVRow {
 public:
  int32_t ID() const override { return id; }
  int32_t id = 0;
  std::string name;
  int32_t value = 0;

 protected:
  // Ties columns to members by position: the first call takes cell 0, the next cell 1. ReadData
  // gets no header, so the names play no part in finding a cell.
  void DeclareColumns(CSVColumns& c) override {
    c.Int("ID", id);
    c.Text("Name", name);
    c.Int("Value", value);
  }
};
}  // namespace

// The header counts as present even when the text is empty. With no rows, a row lookup gives null
// and a column lookup gives no value.
TEST(CSVReader, HeaderOnlyGivesNoRows) {
  for (const char* text : {"", "ID\tName", "ID\tName\r"}) {
    CSVReader reader(text);
    EXPECT_EQ(reader.TotalRow(), 0) << text;
    EXPECT_EQ(reader.GetRowData(0), nullptr);
    EXPECT_FALSE(reader.GetColumnData(0).has_value());
  }
}

TEST(CSVReader, CarriageReturnLineFeedSplitsLikeLineFeed) {
  CSVReader lf("h\n1\ta\t\t4\n2\tb");
  CSVReader crlf("h\r\n1\ta\t\t4\r\n2\tb\r\n");
  ASSERT_EQ(crlf.TotalRow(), 3);  // the final line feed leaves an empty row
  EXPECT_EQ(*lf.GetRowData(0), *crlf.GetRowData(0));
  EXPECT_EQ(*lf.GetRowData(0), (Cells{"1", "a", "", "4"}));  // an inner empty cell keeps its place
  EXPECT_EQ(*lf.GetRowData(1), *crlf.GetRowData(1));
  EXPECT_EQ(*crlf.GetRowData(2), (Cells{""}));
}

TEST(CSVReader, TrimmingDropsEmptyFirstAndLastCells) {
  // The line splits into five cells: an empty one, 7, name and two more empty ones. Trimming both
  // ends leaves two, which is why a blank first column shifts the rest.
  CSVReader reader("h\n\t7\tname\t\t");
  EXPECT_EQ(*reader.GetRowData(0), (Cells{"7", "name"}));
  Row row;
  row.ReadData(*reader.GetRowData(0));
  EXPECT_EQ(row.id, 7);  // every cell moved one column to the left
  EXPECT_EQ(row.name, "name");
}

TEST(CSVReader, OtherSeparator) {
  CSVReader reader("a,b\n1,,3", ',');
  EXPECT_EQ(*reader.GetRowData(0), (Cells{"1", "", "3"}));
}

// Row 0 sets the width: with three cells, columns 0 to 2 exist.
TEST(CSVReader, GetColumnDataBounds) {
  CSVReader reader("h\n1\ta\t10\n2\tb\t20");
  EXPECT_EQ(reader.GetColumnData(2), (Cells{"10", "20"}));
  EXPECT_FALSE(reader.GetColumnData(3).has_value());  // equal to row 0's cell count
  EXPECT_FALSE(reader.GetColumnData(-1).has_value());
  CSVReader shortRow("h\n1\ta\t10\n2\tb");
  // Row 1 has no third cell, so the whole column is refused instead of coming back one entry
  // short. Column 1 is present in both rows and still works.
  EXPECT_FALSE(shortRow.GetColumnData(2).has_value());
  EXPECT_EQ(shortRow.GetColumnData(1), (Cells{"a", "b"}));
}

TEST(CSVRow, MissingCellsKeepDefaultsAndExtraCellsAreIgnored) {
  Row few;
  // ReadData returns the list of errors; a missing cell is not one, and neither is a surplus cell.
  EXPECT_TRUE(few.ReadData({"3"}).empty());
  EXPECT_EQ(few.id, 3);
  EXPECT_EQ(few.name, "");
  EXPECT_EQ(few.value, 0);
  Row many;
  EXPECT_TRUE(many.ReadData({"4", "n", "5", "x", "y"}).empty());
  EXPECT_EQ(many.value, 5);
}

// The cells are raw strings, so the text between the parentheses is the exact cell. Quotes are
// taken from left to right in threes, each three becoming one, and what remains is copied
// unchanged.
TEST(CSVRow, TripleQuotesStandForOneQuote) {
  struct Case {
    const char* cell;
    const char* text;
  } cases[] = {
      {R"("""word""")", R"("word")"},
      {R"(""pair"")", R"(""pair"")"},        // a doubled quote stays doubled
      {R"("""""x)", R"("""x)"},              // three then two: one quote, then the pair
      {R"(""""""y)", R"(""y)"},              // two runs of three
      {R"(a""""b)", R"(a""b)"},              // four: one run of three and a single
      {"plain", "plain"},
  };
  for (const auto& c : cases) {
    Row row;
    row.ReadData({"1", c.cell});
    EXPECT_EQ(row.name, c.text) << c.cell;
  }
}

TEST(CSVRow, IntegersAreCultureIndependent) {
  struct Case {
    const char* cell;
    // An empty optional means the cell is refused. 2147483648 is one above the 32-bit range and is
    // refused, not wrapped round to a negative number.
    std::optional<int32_t> value;
  } cases[] = {
      {"42", 42},         {" 42 ", 42},        {"+7", 7},           {"-13", -13},
      {"007", 7},         {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"2147483648", {}}, {"", {}},            {"-", {}},           {"1,000", {}},
      {"1.5", {}},        {"4 2", {}},         {"x", {}},           {"0x10", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CSVRow::ParseInt(c.cell), c.value) << "'" << c.cell << "'";
  Row row;
  auto errors = row.ReadData({"1", "n", "x"});
  ASSERT_EQ(errors.size(), 1u);
  // The column counts from 0 here, whereas FormatProblem prints it from 1.
  EXPECT_EQ(errors[0].column, 2);
  EXPECT_EQ(errors[0].message, "'x' is not an integer");
}

// Cells are matched by position, so changing the order of declarations would load values into the
// wrong fields of existing tables.
TEST(CSVRow, ColumnsInDeclarationOrder) {
  EXPECT_EQ(ItemBase().ColumnNames(), (Cells{"ID", "ItemType", "ItemID", "PaymentType", "Price", "Score"}));
  EXPECT_EQ(DecorationBase().ColumnCount(), 8);
}

TEST(CSVDocument, MissingOrBlankTextGivesAnEmptyTable) {
  // The folder starts empty, so the first Load below finds no file at all.
  TempContent content;
  OutfitConfig missing;
  missing.Load();
  EXPECT_TRUE(missing.Data().empty());
  content.Write("CONFIG/OutfitConfig.tsv", " \n\t\n");
  OutfitConfig blank;
  blank.Load();
  EXPECT_TRUE(blank.Data().empty());
  EXPECT_TRUE(blank.Problems().empty());
  content.Write("CONFIG/OutfitConfig.tsv", "ID\tItemType\tItemID\tPaymentType\tPrice\tScore");
  OutfitConfig header;
  header.Load();
  EXPECT_TRUE(header.Data().empty());
  EXPECT_EQ(header[1], nullptr);
}

TEST(CSVDocument, LookupById) {
  TempContent content;
  std::string text = "header";
  // Ids run 100, 103, up to 121, so that an id can't be mistaken for a position. Row 5 gets id 115
  // and score 5.
  for (int i = 0; i < 8; ++i) text += "\n" + std::to_string(100 + i * 3) + "\t1\t" + std::to_string(i + 1) + "\t0\t0\t" + std::to_string(i);
  content.Write("CONFIG/OutfitConfig.tsv", text);
  OutfitConfig table;
  table.Load();
  ASSERT_EQ(table.Data().size(), 8u);
  auto row5 = table[115];  // the id of row 5
  ASSERT_NE(row5, nullptr);
  EXPECT_EQ(row5, table.Data()[5]);
  EXPECT_EQ(row5->Score(), 5);
  // 116 falls in the gap between 115 and 118 and must not find a neighbour; 0 must not be read as
  // the index of the first row.
  EXPECT_EQ(table[116], nullptr);
  EXPECT_EQ(table[0], nullptr);
}

TEST(CSVDocument, BrokenLinesAreReportedAndSkipped) {
  TempContent content;
  content.Write("CONFIG/OutfitConfig.tsv",
                "ID\tItemType\tItemID\tPaymentType\tPrice\tScore\n"  // line 1
                "1\t1\t1\t0\t0\t10\n"                                // line 2
                "2\t1\tx\t0\t0\t10\n"                                // line 3: not an integer
                "1\t1\t3\t0\t0\t10\n"                                // line 4: repeated id
                "\n"                                                 // line 5: empty
                "5\t1\t5\t0\t0\t10");                                // line 6
  OutfitConfig table;
  engine::Log::SetQuiet(true);
  // Has to exist before Load to catch its messages.
  engine::Log::Capture log;
  table.Load();
  engine::Log::SetQuiet(false);
  ASSERT_EQ(table.Data().size(), 2u);
  EXPECT_EQ(table.Data()[1]->ID(), 5);
  EXPECT_EQ(table[5], table.Data()[1]);
  EXPECT_EQ(table[1]->ItemID(), 1);  // the first row with id 1
  ASSERT_EQ(table.Problems().size(), 3u);
  EXPECT_EQ(table.FormatProblem(table.Problems()[0]), "CONFIG/OutfitConfig line 3, column 3: 'x' is not an integer");
  EXPECT_EQ(table.FormatProblem(table.Problems()[1]), "CONFIG/OutfitConfig line 4, column 1: id 1 repeats the id of line 2");
  EXPECT_EQ(table.Problems()[2].line, 5);
  EXPECT_TRUE(log.Contains("CONFIG/OutfitConfig line 3, column 3: 'x' is not an integer"));
}
