#pragma once
// One type button of the dress-up screen's type row (hair, top, ... or eyes, lip, ...).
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

class UIButtonType : public engine::Component {
 public:
  int32_t Type = 0;
  std::function<void(int32_t)> clickEvent;
  // Controls, bound by node name.
  engine::Ref<engine::Image> iconType;
  engine::Ref<UIButton> button;

  // Shows `icon` at the picture's own size; a click calls `click(type)`.
  void OnStart(int32_t type, std::shared_ptr<engine::Sprite> icon, std::function<void(int32_t)> click);

  void Awake() override;
};

}  // namespace pinnet
