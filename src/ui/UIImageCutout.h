#pragma once
// An image that draws everywhere except inside its nearest parent mask: placed under a mask, a
// dark overlay with a see-through hole (the tutorial's spotlight). Presses pass through the hole.
#include "engine/render/Graphic.h"

namespace pinnet {

class UIImageCutout : public engine::Image {
 public:
  UIImageCutout() { cutout = true; }
  void Deserialize(engine::PropertyReader& props) override {
    engine::Image::Deserialize(props);
    cutout = true;
  }
};

}  // namespace pinnet
