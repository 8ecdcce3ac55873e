#pragma once
// One theme card of the match screen: the theme's picture and name, the card itself (pressable
// once the theme is the player's to pick) and a swap button shown in place of the name, which
// offers the theme for a rewarded video.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace pinnet {

class UIButton;

class UIButtonTheme : public engine::Component {
 public:
  std::function<void(int32_t)> selectEvent;
  std::function<void(int32_t)> changeEvent;
  int32_t Theme = 0;

  // Controls, bound by node name under the card.
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Image> thumbnail;
  engine::Ref<UIButton> buttonTheme;
  engine::Ref<UIButton> buttonChange;

  void Awake() override;

  // Fills the card; it starts not pressable, with its name shown.
  void OnStart(int32_t theme, const std::string& name, std::shared_ptr<engine::Sprite> icon,
               std::function<void(int32_t)> select, std::function<void(int32_t)> change);
  void Interactable(bool value);
  bool IsInteractable() const;
  // True: the swap button shows and the name hides; false the reverse.
  void SetButtonChangeActive(bool value);
  bool ButtonChangeActive() const;
  void OnButtonThemeClick();
  void OnButtonChangeClick();

 private:
  // Cards are filled while the screen is still hidden, before their first Awake.
  void Bind();
  bool bound_ = false;
};

}  // namespace pinnet
