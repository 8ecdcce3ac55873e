/*
 * Splits a total into whole shares, sends one piece per share to a counter and passes each share
 * to DisplaySync as its piece lands. Tween raises the shared piece count and the currency's
 * outstanding sum before it starts the launching routine; each landing lowers both, and a count of
 * 0 hides the layer. Hide passes on what is still outstanding in one step, so a burst that is cut
 * short adds the same total as one that lands.
 */
#include "rewards/UICollector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/GameManager.h"
#include "engine/Assert.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/render/Camera.h"
#include "rewards/UICollectItem.h"
#include "rewards/UIRewardItem.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "util/AudioManager.h"
#include "util/GameExtensions.h"
#include "util/GameHelper.h"
#include "util/ObjectPool.h"

namespace pinnet {

void UICollector::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(pieces_, "pieces");
  if (!impactParticle) bind(impactParticle, "impactParticle");
  if (UICollectItem* first = bind.Find<UICollectItem>("collectItem")) collectItems = {first};
  // The templates stay switched off; pieces and effects are copies made as needed.
  for (UICollectItem* piece : collectItems) piece->gameObject()->SetActive(false);
  if (engine::GameObject* effect = impactParticle.get()) effect->SetActive(false);
}

void UICollector::Deserialize(engine::PropertyReader& props) {
  props.Read("tweenDuration", tweenDuration);
  props.Read("tweenRadius", tweenRadius);
  props.Read("tweenTurnOffset", tweenTurnOffset);
}

// Each share is the difference of neighbouring cut points i * total / n: 10 over 3 pieces cuts at
// 0, 3, 6 and 10 and gives 3, 3, 4. Ten pieces for 4 units become 4 shares, and a total of 0 gives
// one share of 0. Working on the size in 64 bits and putting the sign back keeps the products and
// the lowest 32-bit total from overflowing.
std::vector<int32_t> UICollector::Shares(int32_t quantity, int32_t totalValue) {
  int64_t total = std::llabs(static_cast<int64_t>(totalValue));
  int64_t sign = totalValue < 0 ? -1 : 1;
  int64_t n = std::clamp<int64_t>(quantity, 1, std::max<int64_t>(total, 1));
  std::vector<int32_t> shares(static_cast<size_t>(n));
  // Piece i carries the units between i/n and (i+1)/n of the total: the sums telescope to it.
  for (int64_t i = 0; i < n; ++i) shares[static_cast<size_t>(i)] = static_cast<int32_t>(sign * ((i + 1) * total / n - i * total / n));
  return shares;
}

engine::Vector3 UICollector::ConvertWorldPositionToCanvasPosition(engine::Vector3 worldPosition) {
  engine::Camera* game = engine::Camera::main();
  engine::Camera* ui = GameUI::RenderCamera();
  // Without two different cameras there is nothing to convert between, so the position is only
  // flattened to z 0.
  if (!game || !ui || game == ui) return {worldPosition.x, worldPosition.y, 0};
  // The viewport links the two cameras: the middle of the game's view becomes the middle of the
  // UI's.
  engine::Vector3 p = ui->ViewportToWorldPoint(game->WorldToViewportPoint(worldPosition));
  return {p.x, p.y, 0};
}

void UICollector::Tween(Currencies currency, int32_t quantity, int32_t totalValue, engine::Vector3 startPos,
                        engine::Vector3 endPos, std::function<void()> hide) {
  ENGINE_ASSERT(quantity >= 1, "UICollector::Tween needs at least one piece");
  onHideEvent = std::move(hide);
  if (!IsActive()) UILayer::Show();
  std::vector<int32_t> shares = Shares(quantity, totalValue);
  // The shares are counted, not quantity, because Shares may have lowered the number and each
  // share lands once.
  totalCollectItem += static_cast<int32_t>(shares.size());
  // The whole total is entered before the first launch, so Hide can also settle shares that have
  // no piece yet.
  outstanding_[currency] += totalValue;
  StartRoutine(Tweening(currency, std::move(shares), startPos, endPos));
}

engine::Routine UICollector::Tweening(Currencies currency, std::vector<int32_t> shares, engine::Vector3 startPos,
                                      engine::Vector3 endPos) {
  const size_t n = shares.size();
  const float turnOffset = engine::Random::Range(tweenTurnOffset.x, tweenTurnOffset.y);
  const engine::Vector3 start = ConvertWorldPositionToCanvasPosition(startPos);
  const engine::Vector3 end = ConvertWorldPositionToCanvasPosition(endPos);
  std::shared_ptr<engine::Sprite> icon = CurrencyIcon(currency);
  engine::GameObject* parent = pieces_ ? pieces_.get() : context.get();
  for (size_t i = 0; i < n; ++i) {
    const int32_t value = shares[i];
    float radius = 0, angle = 0;
    if (n >= 2) {
      radius = engine::Random::Range(tweenRadius.x, tweenRadius.y);
      // Four pieces with a turn of 30 stand at 30, 120, 210 and 300 degrees; a single piece keeps
      // radius 0 and stays at the centre.
      angle = turnOffset + 360.0f / static_cast<float>(n) * static_cast<float>(i);
    }
    UICollectItem* piece = collectItems.empty() ? nullptr : GameExtensions::CloneObjectInList(collectItems, collectItems[0], parent);
    if (!piece) {
      // Without a piece to show, the share still reaches the counter.
      OnUpdateCurrency(currency, value, end);
      UpdateCollectItem();
      continue;
    }
    GameExtensions::Reset(piece->transform(), engine::Space::Self);
    piece->transform().SetAsLastSibling();
    float a = angle * engine::kDeg2Rad;
    // The up vector turned by the angle about the view axis.
    piece->transform().SetPosition(start + engine::Vector3{-std::sin(a), std::cos(a), 0} * radius);
    // The share is taken off before the piece is counted down: the last piece triggers Hide, which
    // would otherwise settle that share and see it added again.
    piece->Move(icon, start, end, [this, currency, value, end] {
      OnUpdateCurrency(currency, value, end);
      UpdateCollectItem();
    });
    // Ten pieces over 0.5 seconds leave 0.05 seconds apart.
    if (n > 1) co_await GameHelper::GetWaitForSeconds(tweenDuration / static_cast<float>(n));
  }
  co_await engine::NextFrame();
}

void UICollector::OnUpdateCurrency(Currencies currency, int32_t value, engine::Vector3 endPos) {
  outstanding_[currency] -= value;
  if (engine::GameObject* effect = impactParticle.get()) {
    engine::GameObject* parent = context ? context.get() : gameObject();
    if (engine::GameObject* spark = ObjectPool::Spawn(PoolTemplate(effect), parent, kImpactGroup)) {
      GameExtensions::Reset(spark->transform(), engine::Space::Self);
      spark->transform().SetPosition(endPos);
      spark->transform().SetAsLastSibling();
    }
  }
  AudioManager::Instance()->PlaySound(kLandingSound);
  if (GameManager* gm = GameManager::Existing()) gm->DisplaySync(currency, value);
}

void UICollector::UpdateCollectItem() {
  if (settling_) return;
  --totalCollectItem;
  if (totalCollectItem <= 0) Hide();
}

void UICollector::Hide() {
  if (settling_) return;
  // Held through the whole settling, so a Hide or a landing reached from the calls below returns
  // early and nothing is settled twice.
  settling_ = true;
  // Launching stops first, so no new piece appears after those in flight are cancelled.
  StopAllRoutines();
  for (UICollectItem* piece : collectItems)
    if (piece->gameObject()->activeSelf()) piece->Cancel();
  GameManager* gm = GameManager::Existing();
  // Cancelled pieces run no callback, so their shares are still in here: with 10 of 100 landed, 90
  // is added at once.
  for (auto& [currency, value] : outstanding_)
    if (value != 0 && gm) gm->DisplaySync(currency, static_cast<int32_t>(value));
  // The books are emptied before the layer hides, so a burst started from then on counts from
  // zero.
  outstanding_.clear();
  totalCollectItem = 0;
  settling_ = false;
  UILayer::Hide();
}

}  // namespace pinnet
