#pragma once
// Stand-in until the screen-layers issue brings the real layer base (templates, drawing groups,
// screen fade): a layer that can be shown and hidden, with the one-shot hide callback.
#include <functional>

#include "engine/Object.h"

namespace pinnet {

class UILayer : public engine::Component {
 public:
  virtual bool UseManualHide() const { return false; }
  virtual void Show();
  // `hideCallback` runs once, when this layer hides.
  virtual void Show(std::function<void()> hideCallback);
  virtual void Hide();
  bool IsShown() const { return shown_; }

 private:
  bool shown_ = false;
  std::function<void()> hideCallback_;
};

}  // namespace pinnet
