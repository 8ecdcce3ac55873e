#pragma once
// The widget gallery (`pinnet --gallery`): every widget of the engine, and the game's own, on
// pages of one screen built from the GALLERY/Gallery template; a sideways swipe on the header
// turns the page. GalleryScreen wires what the widgets do, so that each tap, drag,
// drop or key shows on the screen, where a player (or a scenario script) can read it.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class EventSystem;
class Image;
class InputField;
class ParticleSystem;
class ScrollRect;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace app {

// The gallery's component types and its scenario command `expect-number` (idempotent).
void RegisterGalleryComponents();
// Builds the gallery world (camera, canvas, event system, the screen) instead of the game's.
void BuildGallery();

class GalleryDraggable;
class GalleryDropArea;

class GalleryScreen : public engine::Component {
 public:
  // How long switching input off lasts; it comes back by itself, so a player is never stuck.
  static constexpr float kInputOffSeconds = 3;
  static constexpr int kListRows = 24;

  // A drop reached the drop area: the item goes into its slot (the one there goes home).
  void Dropped(GalleryDropArea& area, GalleryDraggable& item);
  // An item was picked up (out of the slot, perhaps).
  void Lifted(GalleryDraggable& item);
  // The layer dragged items are lifted into, so they draw above everything.
  engine::GameObject* dragLayer() const { return gameObject(); }

  // The pages, one shown at a time; a sideways swipe on the header turns to the next one.
  void ShowPage(int index);
  int page() const { return page_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Deserialize(engine::PropertyReader& props) override;

 private:
  template <typename T>
  T* Bind(const char* path);
  void Click();
  void Show(engine::Text* text, int& shown, int value, const char* prefix, const char* suffix = "");
  void BuildList();
  void UpdateList();
  void UpdateInput();

  engine::Ref<engine::Text> title_, backReadout_, pickReadout_;
  engine::Ref<engine::Text> tapLabel_, disabledLabel_, coveredLabel_;
  engine::Ref<engine::GameObject> coverNote_;
  engine::Ref<engine::Toggle> music_, input_;
  engine::Ref<engine::Text> musicLabel_, inputLabel_, volumeLabel_;
  engine::Ref<engine::InputField> field_;
  engine::Ref<engine::ScrollRect> list_;
  engine::Ref<engine::Text> scrollOffset_, scrollGlide_, scrollState_;
  engine::Ref<engine::Image> dial_;
  engine::Ref<engine::Text> guideCaption_, animCaption_, burstCaption_;
  engine::Ref<engine::Animator> heart_;
  engine::Ref<engine::ParticleSystem> burst_;
  engine::Ref<engine::Text> dropLabel_;
  engine::Ref<engine::GameObject> dropSlot_;
  engine::Ref<engine::AudioSource> musicSource_, sounds_;
  engine::Ref<engine::EventSystem> events_;
  std::shared_ptr<engine::AudioClip> clickClip_, toggleClip_, burstClip_, dropClip_;

  int taps_ = 0, coveredTaps_ = 0, guideTaps_ = 0, backPresses_ = 0;
  float inputOffLeft_ = 0;
  int inputShown_ = -1;
  // The list: where it was let go, and what the readouts show now.
  bool wasDragging_ = false;
  float releasedAt_ = 0;
  bool released_ = false;
  int offsetShown_ = -1, glideShown_ = -1, stateShown_ = -1, particlesShown_ = -1;
  const std::string* animShown_ = nullptr;
  engine::Ref<GalleryDraggable> inSlot_;
  std::vector<engine::Ref<engine::GameObject>> pages_;  // template property "pages": node paths
  std::vector<engine::Ref<engine::GameObject>> dots_;   // one per page, under header/pageDots
  int page_ = 0;
};

// An item that can be picked up and dropped on a GalleryDropArea; let go elsewhere, it flies home.
class GalleryDraggable : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler,
                         public engine::IEndDragHandler {
 public:
  std::string item;  // what the drop area reports ("crown")

  // Puts the item into a slot, filling its centre.
  void PlaceIn(engine::GameObject* slot);
  // Back to where it started, at once or flying there.
  void GoHome(bool animate);

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void Start() override;
  void Deserialize(engine::PropertyReader& props) override;

 private:
  engine::Ref<engine::GameObject> home_;
  engine::Vector2 homeAnchorMin_, homeAnchorMax_, homePivot_, homePosition_;
  engine::Vector2 grabPosition_;
  bool grabbed_ = false;
  bool dropped_ = false;
};

// Receives dropped GalleryDraggables and lights up while one is dragged over it.
class GalleryDropArea : public engine::Component, public engine::IDropHandler, public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
 public:
  void OnDrop(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 private:
  void Light(bool on);
};

}  // namespace app
