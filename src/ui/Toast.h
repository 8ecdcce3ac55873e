#pragma once
// A short message that fades in, stays a while and fades out, above every screen and apart from
// the screen stack. The view is made from the template "ToastBehaviour" on the first message
// and kept; a new message replaces the one on screen at once. Every message is also logged.
#include <memory>
#include <string_view>

#include "engine/Object.h"

namespace engine {
class Sprite;
}

namespace pinnet {

class ToastBehaviour;

class Toast {
 public:
  static constexpr const char* kTemplate = "ToastBehaviour";

  // A duration of 0 or less stays 1 second.
  static void Show(std::string_view message);
  static void Show(std::string_view message, std::shared_ptr<engine::Sprite> icon);
  static void Show(std::string_view message, float duration);
  static void Show(std::string_view message, float duration, std::shared_ptr<engine::Sprite> icon);

  // The view, once a toast has been shown; none before (or when its template is missing).
  static ToastBehaviour* Behaviour();
};

}  // namespace pinnet
