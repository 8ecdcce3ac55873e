/*
 * Finds a screen's nodes by name and reports those that are missing. The constructor fixes the
 * root to search under and the source name used in log lines; Node does the lookup, and Missing
 * logs a failure once per source and name until the world is reset.
 */
#include "ui/ControlBinder.h"

#include <set>
#include <utility>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace pinnet {

namespace {
// (source, name) pairs already reported: a screen rebuilt on every visit says it once.
std::set<std::pair<std::string, std::string>>& Reported() {
  static std::set<std::pair<std::string, std::string>> reported;
  static bool hooked = [] {
    engine::World::AddResetHook("ControlBinder", [] { reported.clear(); });
    return true;
  }();
  (void)hooked;
  return reported;
}
}  // namespace

ControlBinder::ControlBinder(const engine::Component& screen) : root_(screen.gameObject()) {
  const engine::GameObject* built = root_;
  if (engine::GameObject* r = root_->templateRoot.get()) built = r;
  source_ = built->sourceTemplate ? built->sourceTemplate->path : root_->Path();
}

engine::GameObject* ControlBinder::Node(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) return root_->Find(name);
  return root_->FindDeep(name);
}

void ControlBinder::Missing(std::string_view name, const std::string& component) const {
  // The component is not part of the pair, so a name already reported as a missing node is not
  // reported again for a missing component.
  if (!Reported().emplace(source_, std::string(name)).second) return;
  if (component.empty())
    engine::Log::Error(source_ + ": no node '" + std::string(name) + "'; the screen goes on without it");
  else
    engine::Log::Error(source_ + ": the node '" + std::string(name) + "' has no " + component +
                       "; the screen goes on without it");
}

}  // namespace pinnet
