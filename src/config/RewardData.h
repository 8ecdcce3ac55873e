#pragma once
// One reward: an amount of a currency, or an outfit item. Also part of the daily-reward
// configuration.
#include <cstdint>
#include <optional>

#include "config/Enums.h"
#include "engine/Math.h"

namespace pinnet {

struct RewardData {
  int32_t id = 0;        // item number, for Item rewards
  int32_t type = 0;      // Outfits value, for Item rewards
  int32_t quantity = 0;  // amount of the currency; 0 for Item rewards
  Currencies currency = Currencies::Coin;
  // Where the reward flies when its pop-up closes; absent = it does not fly.
  std::optional<engine::Vector3> tweenPosition;

  RewardData() = default;
  RewardData(Currencies currency_, int32_t quantity_) : quantity(quantity_), currency(currency_) {}
  RewardData(Currencies currency_, int32_t id_, int32_t type_) : id(id_), type(type_), currency(currency_) {}
  RewardData(Currencies currency_, int32_t quantity_, engine::Vector3 position)
      : quantity(quantity_), currency(currency_), tweenPosition(position) {}

  bool operator==(const RewardData&) const = default;
};

}  // namespace pinnet
