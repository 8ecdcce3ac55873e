#pragma once
// The tutorial overlay: a layer above every screen that dims the screen, opens a rounded window
// on one control and puts its own tap target over it, so the player can take exactly one path.
// The window zooms in from ten times its size; only once it has arrived does the tap target
// answer, and tapping it runs the step's action and closes the overlay. Every other touch stops
// at the overlay. Made on first use and kept.
#include <functional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UILayer.h"

namespace engine {
class Image;
}

namespace pinnet {

class GuideHand;
class UIButton;

class UIGuide : public UILayer {
 public:
  static constexpr float kZoomFrom = 10;     // the window's scale when a step starts
  static constexpr float kFocusTime = 0.5f;  // seconds before the tap target answers

  std::function<void()> onClick;                // the current step's action
  engine::Ref<engine::Image> cutoutImage;       // the window's frame and glow: only when focused
  engine::Ref<engine::Image> cutoutRim;         // rounds and softens the opening on every step
  engine::Ref<engine::Image> cutoutGlow;        // the halo round the focused window
  engine::Ref<engine::GameObject> cutout;       // the focus window, placed and sized per step
  engine::Ref<engine::GameObject> background;   // the dim backdrop, cut open by the window
  engine::Ref<UIButton> buttonHandle;           // the tap target standing in for the control
  engine::Ref<engine::GameObject> buttonObject; // carries the tap target; shown after the zoom
  engine::Ref<GuideHand> hand;                  // points at the tap target while it answers

  // Layer settings: the tutorial group, closes itself, no screen fade, kept when hidden.
  int Order() const override { return 2; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return false; }
  bool DestroyOnHide() const override { return false; }

  // Shows the overlay with its window centred on the world position `position`, `size` canvas
  // units large; `ppu` is the window pictures' pixels-per-unit multiplier (their corner radius),
  // `focus` whether the frame and glow are drawn (the opening is rounded either way). `click`
  // is the step's action. A new step while one is shown replaces the action and restarts the zoom.
  void SetTouchPoint(engine::Vector3 position, engine::Vector2 size, float ppu, bool focus, std::function<void()> click);
  // The tap target's action: closes the overlay and runs the step's action.
  void OnButtonHandleClick();
  // The tap target answers (the window has zoomed in).
  bool Answering() const;

  void Awake() override;

 private:
  engine::Routine Focus(engine::Vector3 position, std::function<void()> onEnd);
  void ZoomPictures(float zoom);
  engine::RoutineHandle focus_{};
  float ppu_ = 1;  // the step's multiplier for the window pictures
};

}  // namespace pinnet
