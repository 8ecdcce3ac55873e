/*
 * Indexes the table's rows by room and type, so that both lookups answer from maps.
 */
#include "config/DecorationConfig.h"

namespace pinnet {

// Clearing comes first, as emplace would otherwise keep an earlier load's rows.
void DecorationConfig::Load() {
  CSVDocument<DecorationBase>::Load();
  decorations_.clear();
  for (const auto& row : data_) decorations_[row->Room()].emplace(row->Type(), row);  // first row wins
}

int32_t DecorationConfig::GetTotalDecorationNumber(int32_t room) const {
  auto it = decorations_.find(room);
  return it == decorations_.end() ? 0 : static_cast<int32_t>(it->second.size());
}

// The returned row shares ownership, so it outlives a reload.
DecorationRef DecorationConfig::GetDecoration(int32_t room, int32_t type) const {
  auto it = decorations_.find(room);
  if (it == decorations_.end()) return nullptr;
  auto found = it->second.find(type);
  return found == it->second.end() ? nullptr : found->second;
}

}  // namespace pinnet
