/*
 * Keeps an index by item type and item number over the rows of the table, so that a look-up by
 * type needs no scan. The index stores positions in data_, not rows, so it fits only the data_ it
 * was built from and Load rebuilds it after each generic load.
 */
#include "config/ItemConfig.h"

namespace pinnet {

void ItemConfig::Load() {
  CSVDocument<ItemBase>::Load();
  items_.clear();
  for (size_t i = 0; i < data_.size(); ++i) {
    const ItemBase& row = *data_[i];
    TypeIndex& index = items_[row.ItemType()];
    // The first row of a type and number wins.
    if (index.byItemID.emplace(row.ItemID(), static_cast<int>(i)).second) index.positions.push_back(static_cast<int>(i));
  }
}

std::vector<ItemRef> ItemConfig::GetItems(int32_t itemType) const {
  std::vector<ItemRef> out;
  auto it = items_.find(itemType);
  if (it == items_.end()) return out;
  out.reserve(it->second.positions.size());
  for (int p : it->second.positions) out.push_back(data_[static_cast<size_t>(p)]);
  return out;
}

std::vector<ItemRef> ItemConfig::GetItems(PaymentTypes paymentType) const {
  std::vector<ItemRef> out;
  // Scans data_ instead of the index, so a row that repeats a type and number is returned here
  // although the look-up by type leaves it out.
  for (const auto& row : data_)
    if (row->PaymentType() == paymentType) out.push_back(row);
  return out;
}

ItemRef ItemConfig::GetItem(int32_t itemType, int32_t itemID) const {
  auto it = items_.find(itemType);
  if (it == items_.end()) return nullptr;
  auto found = it->second.byItemID.find(itemID);
  return found == it->second.byItemID.end() ? nullptr : data_[static_cast<size_t>(found->second)];
}

}  // namespace pinnet
