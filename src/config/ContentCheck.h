#pragma once
// Checks all built-in content under the content root: the rules of the tables, of the
// configuration assets and of the asset lists, and that every picture, sound and template that
// content names exists. Every line reads "file line N, column M: what" (line and column where
// they apply), with the file as a resource path ("CONFIG/OutfitConfig").
#include <ostream>
#include <string>
#include <vector>

namespace pinnet {

struct ContentReport {
  // Broken rules of tables, configuration and asset lists.
  std::vector<std::string> problems;
  // Pictures, sounds and templates that are named (or expected) but absent.
  std::vector<std::string> missing;

  bool Clean() const { return problems.empty() && missing.empty(); }
};

// Checks the content under engine::Resources::Root(). `layerClasses` are the game's screen and
// pop-up classes, each of which needs its layer template "UI/<class>".
ContentReport CheckContentReport(const std::vector<std::string>& layerClasses);
// Every problem, then every missing piece.
std::vector<std::string> CheckContent(const std::vector<std::string>& layerClasses);
// Prints the report; returns 0 when clean, 1 when a rule is broken, 2 when only content is
// missing (the exit status of --check-content).
int RunContentCheck(std::ostream& out, const std::vector<std::string>& layerClasses);

}  // namespace pinnet
