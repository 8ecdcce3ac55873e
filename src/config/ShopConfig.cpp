/*
 * Fills a ShopConfig from a JSON object: a value that is no object gives null, while unknown keys
 * and misfit values are only reported and leave the zero defaults standing.
 */
#include "config/ShopConfig.h"

namespace pinnet {

std::shared_ptr<ShopConfig> ShopConfig::FromJson(const engine::Json& json, std::vector<JsonIssue>* issues) {
  JsonFields f(json, "", issues);
  if (!f.Valid()) return nullptr;
  auto c = std::make_shared<ShopConfig>();
  f.OnlyKeys({"freeCoinValue", "freeCoinCooldown", "popularCoinValue", "popularCooldown"});
  f.Int("freeCoinValue", c->freeCoinValue);
  f.Int("freeCoinCooldown", c->freeCoinCooldown);
  f.Int("popularCoinValue", c->popularCoinValue);
  f.Int("popularCooldown", c->popularCooldown);
  return c;
}

}  // namespace pinnet
