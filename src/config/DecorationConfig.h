#pragma once
// The decoration table: one row per decoration slot of a room, with its star price and the
// payment of each of its up to three options.
//
// Columns: ID, Name, Room, Type, Star, OptionPayment1, OptionPayment2, OptionPayment3.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "config/CSVDocument.h"
#include "config/Enums.h"

namespace pinnet {

class DecorationBase : public CSVRow {
 public:
  DecorationBase() = default;
  DecorationBase(int32_t id, std::string name, int32_t room, int32_t type, int32_t star, int32_t payment1,
                 int32_t payment2, int32_t payment3)
      : id_(id), name_(std::move(name)), room_(room), type_(type), star_(star),
        payment1_(payment1), payment2_(payment2), payment3_(payment3) {}

  int32_t ID() const override { return id_; }
  // The slot's name on its task card.
  const std::string& Name() const { return name_; }
  int32_t Room() const { return room_; }
  // The slot's decoration type within the room, from 1.
  int32_t Type() const { return type_; }
  // Stars to unlock the slot.
  int32_t Star() const { return star_; }
  // A PaymentTypes value; negative when the slot has no such option.
  int32_t OptionPayment1() const { return payment1_; }
  int32_t OptionPayment2() const { return payment2_; }
  int32_t OptionPayment3() const { return payment3_; }
  // The payment of option 1, 2 or 3; -1 for any other number.
  int32_t OptionPayment(int option) const {
    return option == 1 ? payment1_ : option == 2 ? payment2_ : option == 3 ? payment3_ : -1;
  }
  bool HasOption(int option) const { return OptionPayment(option) >= 0; }

 protected:
  void DeclareColumns(CSVColumns& c) override {
    c.Int("ID", id_);
    c.Text("Name", name_);
    c.Int("Room", room_);
    c.Int("Type", type_);
    c.Int("Star", star_);
    c.Int("OptionPayment1", payment1_);
    c.Int("OptionPayment2", payment2_);
    c.Int("OptionPayment3", payment3_);
  }

 private:
  int32_t id_ = 0;
  std::string name_;
  int32_t room_ = 0, type_ = 0, star_ = 0, payment1_ = 0, payment2_ = 0, payment3_ = 0;
};

using DecorationRef = std::shared_ptr<const DecorationBase>;

class DecorationConfig final : public CSVDocument<DecorationBase> {
 public:
  static constexpr const char* kClassName = "DecorationConfig";
  std::string ClassName() const override { return kClassName; }

  // The generic load, then per room the first row of each type.
  void Load() override;

  // How many decoration types the table defines for the room; 0 for none.
  int32_t GetTotalDecorationNumber(int32_t room) const;
  // The row of that room and type, or none.
  DecorationRef GetDecoration(int32_t room, int32_t type) const;

  // Room -> (type -> row), in ascending order.
  const std::map<int32_t, std::map<int32_t, DecorationRef>>& decorations() const { return decorations_; }

 private:
  std::map<int32_t, std::map<int32_t, DecorationRef>> decorations_;
};

}  // namespace pinnet
