#pragma once
// The purchase pop-up of a wardrobe item: its thumbnail and price, a buy button that pays in
// coins and a watch-ad button that obtains it with a rewarded video. Buying and a granted ad run
// the bought callback and close without the close callback; the close button closes and runs
// it (the dress-up screen takes the try-on off again). Too few coins: the game manager's
// not-enough toast, and the pop-up stays open.
#include <cstdint>
#include <functional>

#include "config/Enums.h"
#include "config/ItemConfig.h"
#include "ui/UILayer.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace pinnet {

class UIButton;

class UIOrderConfirm : public UILayer {
 public:
  static constexpr const char* kDescription = "This product cost: {0}";
  static constexpr const char* kBuySource = "buyItem";
  static constexpr const char* kAdPlacement = "getItem";
  // The height of the item's panel: make-up thumbnails are drawn flatter than outfits.
  static constexpr float kPanelHeightMakeUp = 300;
  static constexpr float kPanelHeightOutfit = 400;

  int32_t coinPrice = 0;
  std::function<void(bool ads)> boughtEvent;

  // Controls, bound by node name.
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Text> textPrice;
  engine::Ref<engine::Text> textDescription;
  engine::Ref<UIButton> buttonBuy;
  engine::Ref<UIButton> buttonClose;
  engine::Ref<UIButton> buttonWatchAd;
  engine::Ref<engine::GameObject> panelFade;

  // A pop-up above the screens; it closes itself, with no fade behind it, and is kept.
  int Order() const override { return 1; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return false; }
  bool DestroyOnHide() const override { return false; }

  using UILayer::Show;
  // `bought(ads)` runs when the item is obtained (ads: by a video); `close` when the player
  // closes the pop-up without it. A mode other than MakeUp and DressUp keeps the last thumbnail.
  void Show(ItemRef itemBase, Modes mode, std::function<void(bool)> bought, std::function<void()> close);
  void OnButtonBuyClick();
  void OnButtonWatchAdClick();

  void Awake() override;

 private:
  // Obtained: the bought callback, then closed without the close callback.
  void Obtained(bool ads);
};

}  // namespace pinnet
