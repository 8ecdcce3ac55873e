#pragma once
// One task card of the task pop-up: a decoration slot's thumbnail, its name and its price in
// stars on the pay button. Pressing the button runs the pop-up's task callback.
#include <functional>
#include <memory>

#include "config/DecorationConfig.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace pinnet {

class UIButton;

class UITaskBoard : public engine::Component {
 public:
  std::function<void(UITaskBoard&)> taskHandle;

  // Bound by node name from the card's own nodes.
  engine::Ref<engine::Text> textStar;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Image> thumbnail;
  engine::Ref<UIButton> button;

  // The slot offered.
  const DecorationRef& Decoration() const { return decoration_; }
  // Shows the slot; a missing `icon` keeps the template's picture.
  void OnUpdate(DecorationRef decorationBase, std::shared_ptr<engine::Sprite> icon, std::function<void(UITaskBoard&)> handle);
  void ButtonHandleEnable(bool value);
  // Where the pay button is (the flying star lands there).
  engine::Vector3 ButtonHandlePosition() const;

  void Awake() override;

 private:
  void Bind();

  DecorationRef decoration_;
  bool bound_ = false;
};

}  // namespace pinnet
