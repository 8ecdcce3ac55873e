/*
 * The part of a table that does not depend on its row type: finding its text by class name, and
 * keeping and wording its problems.
 */
#include "config/CSVDocument.h"

#include "config/Constant.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace pinnet {

std::string CSVDocument<void>::ResourcePath() const { return std::string(Constant::CONFIG_PATH) + ClassName(); }

std::string CSVDocument<void>::GetDataFromResources() const {
  auto text = engine::Resources::LoadText(ResourcePath());
  return text ? std::move(*text) : std::string();
}

std::string CSVDocument<void>::FormatProblem(const CSVProblem& problem) const {
  return ResourcePath() + " line " + std::to_string(problem.line) + ", column " + std::to_string(problem.column) +
         ": " + problem.message;
}

// The problem is stored before the log switch is looked at, so Problems() holds it even with
// logging off.
void CSVDocument<void>::Report(int line, int column, std::string message) {
  problems_.push_back({line, column, std::move(message)});
  if (logProblems_) engine::Log::Error(FormatProblem(problems_.back()) + "; the row is skipped");
}

}  // namespace pinnet
