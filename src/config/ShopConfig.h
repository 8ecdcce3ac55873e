#pragma once
// The built-in shop configuration ("BUILTIN/ShopConfig.json"): the timed free-coin gift and the
// shop's popular video pack.
#include <cstdint>
#include <memory>

#include "config/JsonRead.h"

namespace pinnet {

class ShopConfig {
 public:
  static constexpr const char* kClassName = "ShopConfig";

  int32_t freeCoinValue = 0;     // coins per free-coin gift
  int32_t freeCoinCooldown = 0;  // seconds between two gifts
  int32_t popularCoinValue = 0;  // coins of the popular pack
  int32_t popularCooldown = 0;   // seconds between two packs

  int32_t FreeCoinValue() const { return freeCoinValue; }
  int32_t FreeCoinCooldown() const { return freeCoinCooldown; }
  int32_t PopularCoinValue() const { return popularCoinValue; }
  int32_t PopularCooldown() const { return popularCooldown; }

  static std::shared_ptr<ShopConfig> FromJson(const engine::Json& json, std::vector<JsonIssue>* issues);
};

}  // namespace pinnet
