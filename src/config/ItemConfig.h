#pragma once
// The item tables: outfit, make-up and wardrobe items share one row layout and one table class
// with look-ups by type and by item number.
//
// Columns: ID, ItemType, ItemID, PaymentType, Price, Score (all integers).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/CSVDocument.h"
#include "config/Enums.h"

namespace pinnet {

class ItemBase : public CSVRow {
 public:
  ItemBase() = default;
  ItemBase(int32_t id, int32_t itemType, int32_t itemID, PaymentTypes paymentType, int32_t price, int32_t score)
      : id_(id), itemType_(itemType), itemID_(itemID), paymentType_(ToInt(paymentType)), price_(price), score_(score) {}

  int32_t ID() const override { return id_; }
  // An Outfits value (outfit and wardrobe tables) or a MakeUps value (make-up table).
  int32_t ItemType() const { return itemType_; }
  // The item's number within its type; it names the visual and the thumbnail.
  int32_t ItemID() const { return itemID_; }
  PaymentTypes PaymentType() const { return static_cast<PaymentTypes>(paymentType_); }
  // Coins, for Coin items.
  int32_t Price() const { return price_; }
  // Contribution to battle judging.
  int32_t Score() const { return score_; }

 protected:
  void DeclareColumns(CSVColumns& c) override {
    c.Int("ID", id_);
    c.Int("ItemType", itemType_);
    c.Int("ItemID", itemID_);
    c.Int("PaymentType", paymentType_);
    c.Int("Price", price_);
    c.Int("Score", score_);
  }

 private:
  int32_t id_ = 0, itemType_ = 0, itemID_ = 0, paymentType_ = 0, price_ = 0, score_ = 0;
};

using ItemRef = std::shared_ptr<const ItemBase>;

class ItemConfig : public CSVDocument<ItemBase> {
 public:
  // The generic load, then the index by type and item number.
  void Load() override;

  // The rows of one type in text order (a row repeating a type and number is left out); empty
  // for a type without rows.
  std::vector<ItemRef> GetItems(int32_t itemType) const;
  std::vector<ItemRef> GetItems(Outfits type) const { return GetItems(ToInt(type)); }
  std::vector<ItemRef> GetItems(MakeUps type) const { return GetItems(ToInt(type)); }
  // Every row with that payment type, in text order.
  std::vector<ItemRef> GetItems(PaymentTypes paymentType) const;

  // The first row with that type and number, or none.
  ItemRef GetItem(int32_t itemType, int32_t itemID) const;
  ItemRef GetItem(Outfits type, int32_t itemID) const { return GetItem(ToInt(type), itemID); }
  ItemRef GetItem(MakeUps type, int32_t itemID) const { return GetItem(ToInt(type), itemID); }

 private:
  struct TypeIndex {
    std::vector<int> positions;                 // text order
    std::unordered_map<int32_t, int> byItemID;  // item number -> position in Data
  };
  std::map<int32_t, TypeIndex> items_;
};

class OutfitConfig final : public ItemConfig {
 public:
  static constexpr const char* kClassName = "OutfitConfig";
  std::string ClassName() const override { return kClassName; }
};

class MakeupConfig final : public ItemConfig {
 public:
  static constexpr const char* kClassName = "MakeupConfig";
  std::string ClassName() const override { return kClassName; }
};

class WardrobeConfig final : public ItemConfig {
 public:
  static constexpr const char* kClassName = "WardrobeConfig";
  std::string ClassName() const override { return kClassName; }
};

}  // namespace pinnet
