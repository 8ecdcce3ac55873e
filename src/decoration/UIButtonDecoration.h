#pragma once
// One option button of the decoration screen: the look's thumbnail, and the video marker when
// the look is kept only after a rewarded video. Pressing it runs the screen's click callback.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace pinnet {

class UIButton;

class UIButtonDecoration : public engine::Component {
 public:
  std::function<void(UIButtonDecoration&)> clickEvent;

  // Bound by node name from the button's own nodes.
  engine::Ref<UIButton> button;                // on this node
  engine::Ref<engine::GameObject> iconAds;     // the video marker
  engine::Ref<engine::Image> iconDecoration;   // the look's thumbnail

  int32_t Option() const { return option_; }
  int32_t PaymentType() const { return paymentType_; }
  bool NeedsVideo() const;

  // Shows look `option` obtained by `paymentType` (a PaymentTypes value); a missing `icon` keeps
  // the template's picture.
  void OnUpdate(int32_t option, int32_t paymentType, std::shared_ptr<engine::Sprite> icon,
                std::function<void(UIButtonDecoration&)> click);

  void Awake() override;

 private:
  void OnButtonClick();
  void Bind();

  int32_t option_ = 0;
  int32_t paymentType_ = 0;
  bool bound_ = false;
};

}  // namespace pinnet
