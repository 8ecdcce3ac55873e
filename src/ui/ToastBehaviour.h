#pragma once
// The toast view: an optional icon beside the message, faded as one group on real time, so it
// also comes and goes while an ad has paused the game.
#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace pinnet {

class ToastBehaviour : public engine::Component {
 public:
  static constexpr float kDefaultDuration = 1.0f;
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kPopScale = 0.9f;  // the panel grows from this as it fades in

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> textMessage;
  engine::Ref<engine::GameObject> context;
  engine::Ref<engine::CanvasGroup> canvasGroup;  // on the panel node

  // Nothing for an empty or blank message; a duration of 0 or less stays 1 second.
  void Show(std::string_view message, float duration, std::shared_ptr<engine::Sprite> iconSprite);
  bool IsShowing() const;
  float Alpha() const;

  void Awake() override;

 private:
  engine::Routine Showing(float duration);
  engine::Routine Fading(float target);
  void SetAlpha(float alpha);
  engine::RoutineHandle routine_{};
};

}  // namespace pinnet
