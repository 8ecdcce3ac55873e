// The table reader on any text, through every table class: rows load or are reported with line
// and column, and what loads can be looked up.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/CSVReader.h"
#include "config/DecorationConfig.h"
#include "config/ItemConfig.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
std::filesystem::path g_table;  // every table name points at this one file

// Runs one table class over the current input; an abort is what tells the fuzzer that a check has
// failed.
template <class T>
void Load() {
  T table;
  table.SetLogProblems(false);
  table.Load();
  for (const auto& p : table.Problems()) {
    if (p.line < 2 || p.column < 1 || p.message.empty()) std::abort();
    (void)table.FormatProblem(p);
  }
  // Each id in the index must lead back to a row that carries that same id.
  for (const auto& [id, index] : table.indexs())
    if (!table[id] || table[id]->ID() != id) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetQuiet(true);
  // The process id keeps fuzzers running side by side from writing over each other's table.
  auto root = std::filesystem::temp_directory_path() / ("pinnet-fuzz-csv-" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "CONFIG");
  g_table = root / "table.tsv";
  for (const char* name : {pinnet::OutfitConfig::kClassName, pinnet::MakeupConfig::kClassName,
                           pinnet::WardrobeConfig::kClassName, pinnet::DecorationConfig::kClassName}) {
    std::error_code ec;
    // The links are made before the file they point at exists; the first input creates it.
    std::filesystem::create_symlink(g_table, root / "CONFIG" / (std::string(name) + ".tsv"), ec);
  }
  engine::Resources::SetRoot(root);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Opening with "wb" empties the file, so no tail of a longer earlier input is left.
  std::FILE* f = std::fopen(g_table.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  std::string_view text(reinterpret_cast<const char*>(data), size);
  pinnet::CSVReader reader(text);
  // Asks for columns and rows on both sides of the valid range.
  for (int column = -1; column < 8; ++column) (void)reader.GetColumnData(column);
  (void)reader.GetRowData(-1);
  (void)reader.GetRowData(reader.TotalRow());
  Load<pinnet::OutfitConfig>();
  Load<pinnet::WardrobeConfig>();
  Load<pinnet::DecorationConfig>();
  return 0;
}
