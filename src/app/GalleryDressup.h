#pragma once
// The gallery's dress-up page: the item buttons, the drop area, the purchase pop-up and the
// doll's framings, wired the way the dress-up screen uses them. Items of two lists (hair and
// lips) go onto a doll by dragging them up onto it; a coin item is tried on and offered in the
// purchase pop-up, a video item asks for a rewarded video. Ownership and balances are the saved
// game's, so the page brings up the game manager (and the screen framework) when first shown.
#include <string>
#include <vector>

#include "config/Enums.h"
#include "config/ItemConfig.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace pinnet {
class Pinnet;
class UIButtonItem;
class UIDropArea;
class UIPreview;
}  // namespace pinnet

namespace app {

class GalleryDressup : public engine::Component {
 public:
  static constexpr const char* kItemTemplate = "UI/Widgets/ButtonItem";
  static constexpr int32_t kCoinGift = 300;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Entry {
    engine::Ref<pinnet::UIButtonItem> button;
    pinnet::Modes mode;
  };

  void BuildList();
  void Wear(pinnet::UIButtonItem& button);
  void TakeOff(pinnet::Modes mode, int32_t type);
  void Dropped(pinnet::UIButtonItem& button);
  void Bought(pinnet::UIButtonItem& button, bool forGood);
  bool Owns(pinnet::Modes mode, const pinnet::ItemBase& item) const;
  const Entry* EntryOf(const pinnet::UIButtonItem& button) const;
  // The button that shows the item of that slot as worn, or none.
  pinnet::UIButtonItem* WornIn(pinnet::Modes mode, int32_t type) const;
  void Say(const std::string& message);
  static std::string NameOf(pinnet::Modes mode, const pinnet::ItemBase& item);

  std::vector<Entry> entries_;
  std::vector<pinnet::ItemRef> forNow_;  // unlocked by a video in the pop-up, until the page goes
  engine::Ref<pinnet::Pinnet> pinnet_;
  engine::Ref<pinnet::UIDropArea> dropArea_;
  engine::Ref<pinnet::UIPreview> preview_;
  engine::Ref<engine::ScrollRect> list_;
  engine::Ref<engine::Text> dropReadout_, swipeReadout_, listReadout_, textCoin_;
  engine::Ref<engine::GameObject> hover_;
  engine::Ref<pinnet::UIButtonItem> hovering_;
  int listShown_ = -1;
  engine::EventToken currencyToken_ = 0;
  bool listening_ = false;
};

}  // namespace app
