#pragma once
// The layer of flying reward pieces. A burst sends a number of pieces from one point to a
// counter; each landing piece adds its share to the displayed balance (the stored balance was
// booked before), plays a soft blip and a small sparkle at the counter, so the number climbs in
// step with the shower. Bursts may overlap; the layer hides when the last piece of all has
// landed and then runs the hide callback of the latest burst.
//
// Callers book first, then fly:
//   gm->CurrencyModifier(Currencies::Coin, coins, "win", false);
//   GameUI::Get<UICollector>()->Tween(Currencies::Coin, 10, coins, rewardCoin->transform().position(),
//                                     iconCoinPoint->transform().position(), [this] { ShowNavigation(); });
// A negative total (a payment) lowers the counter as the piece lands.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "config/Enums.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UILayer.h"

namespace pinnet {

class UICollectItem;

class UICollector : public UILayer {
 public:
  static constexpr const char* kImpactGroup = "Particles";
  static constexpr const char* kLandingSound = "Count";

  int32_t totalCollectItem = 0;            // pieces still to land, of every burst
  float tweenDuration = 0.5f;              // seconds over which one burst's pieces are launched
  engine::Vector2 tweenRadius{0.5f, 1.1f};  // world units from the burst centre to a piece
  engine::Vector2 tweenTurnOffset{0, 360};  // degrees: a random turn of each burst's ring
  engine::Ref<engine::GameObject> impactParticle;  // played where a piece lands; may be absent
  std::vector<UICollectItem*> collectItems;        // the first is the template of the others

  int Order() const override { return 2; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return false; }
  bool DestroyOnHide() const override { return false; }

  // Sends `quantity` pieces (at least 1) from `startPos` to `endPos` (world positions) that
  // together add `totalValue` to the displayed balance of `currency`. `hide` (may be none)
  // replaces the hide callback of earlier bursts.
  void Tween(Currencies currency, int32_t quantity, int32_t totalValue, engine::Vector3 startPos, engine::Vector3 endPos,
             std::function<void()> hide = nullptr);
  // Hiding with pieces still to land settles them at once: the displayed balances catch up.
  void Hide() override;
  using UILayer::Show;

  void Awake() override;
  void Deserialize(engine::PropertyReader& props) override;

  // What each piece of a burst adds: no more pieces than units of the total (so every landing
  // moves the counter) and at least one; the shares differ by at most one and sum to exactly
  // `totalValue`.
  static std::vector<int32_t> Shares(int32_t quantity, int32_t totalValue);
  // A world position of the game camera's view as a world position of the UI camera's (z 0).
  static engine::Vector3 ConvertWorldPositionToCanvasPosition(engine::Vector3 worldPosition);

 private:
  engine::Routine Tweening(Currencies currency, std::vector<int32_t> shares, engine::Vector3 startPos, engine::Vector3 endPos);
  void OnUpdateCurrency(Currencies currency, int32_t value, engine::Vector3 endPos);
  void UpdateCollectItem();

  engine::Ref<engine::GameObject> pieces_;  // parent of the pieces
  // Per currency, what has been promised to the displayed balance and not landed yet.
  std::map<Currencies, int64_t> outstanding_;
  bool settling_ = false;
};

}  // namespace pinnet
