#pragma once
// The dress-up screen: the doll in front of the battle theme's backdrop, the type row and the
// item list in the bottom bar, clothes and make-up tabs, the balances, preview, shop, exit and
// submit. Items are dragged from the list onto the doll: owned ones go on at once, coin items
// are tried on and bought in the purchase pop-up, video items come with a rewarded video.
// What the doll wears is not saved (she starts bare each visit); ownership is. On the very
// first visit a guided sequence leads through hair, dress, shoes, eyes, lips, preview, submit.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "config/Enums.h"
#include "config/ItemConfig.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "ui/UILayer.h"
#include "util/ObjectPool.h"

namespace engine {
class Image;
class ParticleSystem;
class ScrollRect;
class Text;
}  // namespace engine

namespace pinnet {

class GuideHand;
class Pinnet;
class UIButton;
class UIButtonItem;
class UIButtonTab;
class UIButtonType;
class UIDropArea;
class UIPreview;

class UIDressUp : public UILayer {
 public:
  static constexpr const char* kPlacementDress = "buttonDress";
  static constexpr const char* kPlacementMakeup = "buttonMakeup";
  static constexpr const char* kPlacementTab = "changeTab";
  static constexpr const char* kPlacementItem = "getItem";
  static constexpr const char* kSound = "Bright";
  static constexpr const char* kComingSoon = "Coming soon";
  static constexpr float kTaskbarDressUp = 400;
  static constexpr float kTaskbarMakeUp = 300;
  static constexpr float kReferenceHeight = 1280;
  static constexpr float kTallScreenEdge = 60;  // kept clear of a tall screen's gesture bar
  static constexpr float kSubmitOverlap = 14;   // how far the submit button sinks into the bar
  static constexpr float kSubmitLift = 60;      // its height above the bottom in the preview
  // The guided visit's windows (canvas units) with their pictures' pixels-per-unit multipliers,
  // which set the opening's corners: each window takes the shape of its control, nearly round on
  // the round type and preview buttons, a pill on Done, and stays on the screen at its edge.
  static constexpr engine::Vector2 kGuideTypeSize{112, 112}, kGuideTabSize{184, 72}, kGuidePreviewSize{112, 112},
      kGuideSubmitSize{180, 96};
  static constexpr float kGuideTypePpu = 0.5f, kGuideTabPpu = 1.5f, kGuidePreviewPpu = 0.5f, kGuideSubmitPpu = 1;
  static constexpr float kGuideSlideTime = 0.25f;  // the type row's slide to the shoes
  static constexpr float kGuideModeWait = 0.25f;
  // Doll framings (the preview's presets): the whole look, the preview, the face.
  static constexpr int32_t kFrameOutfit = 0, kFramePreview = 1, kFrameFace = 2;

  bool guideDone = false;
  Modes currentMode = Modes::DressUp;
  int32_t currentType = 0;
  UIButtonItem* currentItem = nullptr;  // a view of this screen's own list
  std::vector<ItemRef> useOneTime;      // unlocked by an ad for this visit only

  // Controls, bound by node name.
  engine::Ref<engine::GameObject> layoutDressUp;
  engine::Ref<engine::GameObject> layoutPreview;
  engine::Ref<engine::GameObject> buttonFreeCoin;
  engine::Ref<engine::Text> textCoin;
  engine::Ref<engine::Text> textStar;
  engine::Ref<engine::Image> background;
  engine::Ref<UIPreview> preview;
  engine::Ref<Pinnet> pinnet;
  engine::Ref<UIButton> buttonExit;
  engine::Ref<UIButton> buttonBack;
  engine::Ref<UIButton> buttonCoin;
  engine::Ref<UIButton> buttonPreview;
  engine::Ref<UIButton> buttonSubmit;
  engine::Ref<UIDropArea> dropArea;
  engine::Ref<GuideHand> guideHand;
  engine::Ref<engine::GameObject> taskbar;
  engine::Ref<engine::GameObject> selection;
  engine::Ref<UIButtonTab> buttonTabDress;
  engine::Ref<UIButtonTab> buttonTabMakeup;
  engine::Ref<engine::ScrollRect> scrollRectTypes;
  engine::Ref<engine::ScrollRect> scrollRectOutfit;
  engine::Ref<engine::ScrollRect> scrollRectMakeup;
  engine::Ref<engine::ParticleSystem> equipOutfitParticle;
  // Views made from the first element of each list; they live and die with the screen.
  std::vector<UIButtonType*> buttonTypes;
  std::vector<UIButtonItem*> buttonOutfits;
  std::vector<UIButtonItem*> buttonMakeups;
  // Effects spawned where a make-up item lands (template properties; may be none).
  PoolTemplate equipEyesParticle, equipLipParticle, equipEyebrowsParticle, equipBlushParticle, equipEarringsParticle;

  // Every visit is a fresh screen; the back key does nothing here.
  int Order() const override { return 0; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return false; }
  bool DestroyOnHide() const override { return true; }

  using UILayer::Show;
  void Show() override;
  void Hide() override;

  void SetMode(Modes mode);
  void UpdateType(int32_t type);
  // A drop on the doll: puts the item on, or asks for its price.
  void VerifyDropItem(UIButtonItem& button);
  void OnItemBought(bool ads);
  void OnItemUnequip();
  void SwitchLayout(bool showPreview);
  void OnButtonSubmitClick();
  void OnButtonExitClick();
  void OnButtonBackClick();
  // Where flying coins land on this screen: the coin of its coin counter.
  engine::Vector3 CoinCollectPosition() const;
  // True while the guided first visit runs.
  bool GuideRunning() const { return engine::Routines::IsRunning(guideRoutine_); }

  void Awake() override;
  void Deserialize(engine::PropertyReader& props) override;

 private:
  void OnCurrencyChanged(Currencies currency, int32_t value);
  void UpdateMode(Modes mode);
  void UpdateOutfitType();
  void UpdateItems(int32_t type);
  void EquipItemToDoll(UIButtonItem& button);
  std::vector<UIButtonItem*>& CurrentList() { return currentMode == Modes::MakeUp ? buttonMakeups : buttonOutfits; }
  engine::ScrollRect* CurrentScroll() const;
  bool Owns(const ItemBase& row) const;
  bool TallScreen() const;
  void PlaceSubmit();
  void RecordOwned(const ItemBase& row);
  void SetSelection(engine::GameObject* parent);
  engine::Routine Guide();
  engine::Routine GuideStep(engine::Vector3 position, engine::Vector2 size, float ppu, std::function<void()> task);
  void HandDrag(size_t index, int32_t type);
  bool SlotFilled(int32_t type) const;
  void HideGuideHand();

  std::optional<engine::EventToken> currencyToken_;
  bool building_ = false;  // Show is building the lists
  engine::Vector3 outfitScale_{1, 1, 1}, makeupScale_{1, 1, 1};
  engine::RoutineHandle guideRoutine_{};
};

// The dress-up screen's scenario checks:
//   dressup worn TYPE NUMBER|none   the doll's slot of that type (Hair, Eyes, ...) wears item NUMBER
//   dressup mode clothes|makeup     the mode shown
//   dressup owned TYPE NUMBER yes|no   whether the saved state owns the item
void RegisterDressUpCommands();

}  // namespace pinnet
