/*
 * Runs a small dress-up page on the game's live data: items from a list are dropped on a figure,
 * and readouts tell what happened. Dropped decides between wearing, offering and asking for a
 * video; the callbacks of the pop-up and the video finish the job later through Wear, Bought and
 * TakeOff. Which item is worn is read from the list's buttons, not kept in a separate record.
 * Awake has to set up the figure before BuildList, which already puts one item on it.
 */
#include "app/GalleryDressup.h"

#include <algorithm>
#include <cmath>

#include "config/GameResources.h"
#include "core/GameManager.h"
#include "dressup/Pinnet.h"
#include "dressup/UIButtonItem.h"
#include "dressup/UIDropArea.h"
#include "dressup/UIOrderConfirm.h"
#include "dressup/UIPreview.h"
#include "services/AdMediation.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "ui/UIButton.h"
#include "ui/UISwipeArea.h"

namespace app {

using namespace pinnet;
using engine::GameObject;

namespace {

// A reference to the manager's own data, so what is added through it changes the running game.
GameData& Data() { return GameManager::Instance()->gameData(); }

// A button the page does not have is passed over.
void OnClick(UIButton* button, std::function<void()> action) {
  if (button) button->onClick.Add(std::move(action));
}

const char* DirectionName(engine::Vector2 d) {
  // Height is tested first, so a diagonal such as (0.7, 0.7) counts as "up", while (-0.9, 0.2) is
  // "left". A zero vector comes out as "right".
  if (d.y > 0.5f) return "up";
  if (d.y < -0.5f) return "down";
  return d.x < 0 ? "left" : "right";
}

}  // namespace

std::string GalleryDressup::NameOf(Modes mode, const ItemBase& item) {
  return std::string(ItemTypeName(mode, item.ItemType())) + " " + std::to_string(item.ItemID());
}

void GalleryDressup::Awake() {
  // Balances, ownership, the toast and the pop-up's layer live with the game manager.
  GameManager* gm = GameManager::Instance();
  // The game's root canvas comes above the gallery's, and full-screen ads look for the top one.
  if (engine::Canvas* root = GameUI::Canvas()) root->sortingOrder = std::max(root->sortingOrder, 1);
  // The start-up that loads the first video is not run here; the page starts the ads itself.
  StartRoutine(AdMediation::Instance()->Initialise());
  ControlBinder bind(*this);
  bind(pinnet_, "pinnet");
  bind(dropArea_, "dropArea");
  bind(preview_, "stage");
  bind(list_, "list");
  bind(dropReadout_, "dropReadout");
  bind(swipeReadout_, "swipeReadout");
  bind(listReadout_, "listReadout");
  bind(textCoin_, "textCoin");
  bind(hover_, "hover");
  if (Pinnet* doll = pinnet_.get()) {
    // The figure starts out empty, so that it agrees with a list in which nothing is worn yet.
    doll->Initialise();
    doll->Clear();
  }
  if (UIDropArea* area = dropArea_.get()) {
    area->dropEvent = [this](UIButtonItem& button) { Dropped(button); };
    area->enterEvent = [this](UIButtonItem& button) {
      // Remembered for Update, which hides the hint once this button can no longer be dropped; no
      // leave event is wired here.
      hovering_ = &button;
      if (hover_) hover_->SetActive(true);
    };
    if (UISwipeArea* swipe = area->swipeArea.get())
      swipe->onSwipe.Add([this](engine::Vector2 d) {
        if (swipeReadout_) swipeReadout_->SetText(std::string("Swiped ") + DirectionName(d));
      });
  }
  // Each of the three buttons keeps its own copy of this helper, as the local one ends with Awake.
  auto frame = [this](int32_t id) {
    if (UIPreview* p = preview_.get()) p->Preview(id);
  };
  OnClick(ControlBinder(*this).Find<UIButton>("buttonClothes"), [frame] { frame(0); });
  OnClick(ControlBinder(*this).Find<UIButton>("buttonFull"), [frame] { frame(1); });
  OnClick(ControlBinder(*this).Find<UIButton>("buttonFace"), [frame] { frame(2); });
  OnClick(ControlBinder(*this).Find<UIButton>("buttonAddCoins"),
          [] { GameManager::Instance()->CurrencyModifier(Currencies::Coin, kCoinGift, "gallery"); });
  OnClick(ControlBinder(*this).Find<UIButton>("buttonNoCoins"), [] {
    GameManager* m = GameManager::Instance();
    // Takes away exactly what is there: with 350 coins the change is -350 and the balance ends at
    // 0.
    m->CurrencyModifier(Currencies::Coin, -m->gameData().Currency(Currencies::Coin), "gallery");
  });
  // The callback holds this page, so the token is kept to remove it in OnDestroy, before the
  // manager can call a page that is gone.
  currencyToken_ = gm->onCurrencyChanged.Add([this](Currencies c, int32_t value) {
    if (c == Currencies::Coin && textCoin_) textCoin_->SetText(std::to_string(value));
  });
  listening_ = true;
  // Written once by hand, since the listener hears only of later changes.
  if (textCoin_) textCoin_->SetText(std::to_string(gm->gameData().Currency(Currencies::Coin)));
  BuildList();
  if (UIPreview* p = preview_.get()) p->Restart();
}

void GalleryDressup::OnDestroy() {
  if (listening_)
    if (GameManager* gm = GameManager::Existing()) gm->onCurrencyChanged.Remove(currencyToken_);
  listening_ = false;
}

// The first four show every look at once: owned, worn, for coins, for a video.
struct GalleryItem {
  Modes mode;
  int32_t type;
  int32_t id;
};
constexpr GalleryItem kItems[] = {
    {Modes::DressUp, ToInt(Outfits::Hair), 1}, {Modes::DressUp, ToInt(Outfits::Hair), 2},
    {Modes::DressUp, ToInt(Outfits::Hair), 5}, {Modes::DressUp, ToInt(Outfits::Hair), 7},
    {Modes::DressUp, ToInt(Outfits::Hair), 8}, {Modes::MakeUp, ToInt(MakeUps::Lip), 1},
    {Modes::MakeUp, ToInt(MakeUps::Lip), 5},   {Modes::MakeUp, ToInt(MakeUps::Lip), 4},
};

void GalleryDressup::BuildList() {
  engine::ScrollRect* list = list_.get();
  engine::RectTransform* content = list ? list->content() : nullptr;
  auto item = engine::LoadTemplate(kItemTemplate);
  if (!content || !item) {
    engine::Log::Error(std::string("gallery: the dress-up page needs its list and the template ") + kItemTemplate);
    return;
  }
  auto outfits = GameResources::Config<OutfitConfig>();
  auto makeUps = GameResources::Config<MakeupConfig>();
  for (const GalleryItem& wanted : kItems) {
    // The cast gives both branches the same pointer type. A missing table is not an error here:
    // its items are left out.
    const ItemConfig* table = wanted.mode == Modes::MakeUp ? static_cast<const ItemConfig*>(makeUps.get()) : outfits.get();
    ItemRef row = table ? table->GetItem(wanted.type, wanted.id) : nullptr;
    // An item left out gets no entry, so entries_[1] below is the second button that was built,
    // which need not be the second line of kItems.
    if (!row) continue;
    GameObject* g = engine::Instantiate(item, content->gameObject());
    auto* button = g ? g->GetComponent<UIButtonItem>() : nullptr;
    if (!button) continue;
    g->SetName("button" + std::string(ItemTypeName(wanted.mode, wanted.type)) + "_" + std::to_string(wanted.id));
    button->OnStart(row, Owns(wanted.mode, *row), UIButtonItem::Thumbnail(wanted.mode, *row), list);
    Modes mode = wanted.mode;
    int32_t type = wanted.type;
    // Captures the mode and type, not the button, so it takes off whatever is worn in that place
    // at the time.
    button->onUnequip = [this, mode, type] { TakeOff(mode, type); };
    entries_.push_back({button, mode});
  }
  // One item is on from the start, to show the worn look.
  if (entries_.size() > 1)
    if (UIButtonItem* second = entries_[1].button.get()) Wear(*second);
}

// Looks only at the game data; items unlocked for this page alone are in forNow_, which Dropped
// checks as well.
bool GalleryDressup::Owns(Modes mode, const ItemBase& item) const {
  const GameData& data = Data();
  return mode == Modes::MakeUp ? data.ContainsMakeUp(item.ItemType(), item.ItemID())
                               : data.ContainsOutfit(item.ItemType(), item.ItemID());
}

// Finds the entry by the button's address. The pointer stays good because entries_ grows only in
// BuildList; a button that is not from this list gives null.
const GalleryDressup::Entry* GalleryDressup::EntryOf(const UIButtonItem& button) const {
  for (const Entry& e : entries_)
    if (e.button.get() == &button) return &e;
  return nullptr;
}

UIButtonItem* GalleryDressup::WornIn(Modes mode, int32_t type) const {
  for (const Entry& e : entries_) {
    UIButtonItem* b = e.button.get();
    // A set lockDrag marks the button as worn, the same sign that Dropped goes by.
    if (b && e.mode == mode && b->Item && b->Item->ItemType() == type && b->lockDrag) return b;
  }
  return nullptr;
}

void GalleryDressup::Say(const std::string& message) {
  if (dropReadout_) dropReadout_->SetText(message);
}

void GalleryDressup::Wear(UIButtonItem& button) {
  const Entry* e = EntryOf(button);
  Pinnet* doll = pinnet_.get();
  if (!e || !doll || !button.Item) return;
  int32_t type = button.Item->ItemType();
  // One item per mode and type: with Hair 2 on, wearing Hair 5 releases Hair 2 and leaves the lips
  // alone. The old button is released first, or WornIn could find two.
  if (UIButtonItem* old = WornIn(e->mode, type); old && old != &button) old->SetUnequip(false);
  button.SetUnequip(true);
  // Types are plain numbers counted separately in each mode, so the mode decides which enum the
  // number is cast to.
  if (e->mode == Modes::MakeUp) doll->Equip(static_cast<MakeUps>(type), button.Item);
  else doll->Equip(static_cast<Outfits>(type), button.Item);
}

void GalleryDressup::TakeOff(Modes mode, int32_t type) {
  if (UIButtonItem* worn = WornIn(mode, type)) worn->SetUnequip(false);
  // The figure is cleared even if no button in the list is marked as worn.
  if (Pinnet* doll = pinnet_.get()) {
    if (mode == Modes::MakeUp) doll->Unequip(static_cast<MakeUps>(type));
    else doll->Unequip(static_cast<Outfits>(type));
  }
  Say("Took off the " + std::string(ItemTypeName(mode, type)));
}

// What the dress-up screen does with a drop, in short: owned items go on, a coin item is tried
// on and offered, a video item asks for its video, a reward item stays in the list.
void GalleryDressup::Dropped(UIButtonItem& button) {
  // Done before the early returns, so the hint goes away whatever was dropped.
  if (hover_) hover_->SetActive(false);
  const Entry* e = EntryOf(button);
  if (!e || !button.Item) return;
  const ItemRef row = button.Item;
  const Modes mode = e->mode;
  const std::string name = NameOf(mode, *row);
  if (button.lockDrag) return;  // already on
  // A row unlocked for now is not in the game data, so asking Owns alone would offer it again.
  bool forNow = std::find(forNow_.begin(), forNow_.end(), row) != forNow_.end();
  if (forNow || Owns(mode, *row)) {
    Wear(button);
    Say("Put on " + name);
    return;
  }
  // The pop-up and the video answer later, when the button may be gone; the callbacks test this
  // Ref before they use it.
  engine::Ref<UIButtonItem> ref = &button;
  switch (row->PaymentType()) {
    case PaymentTypes::Coin: {
      // Put on before it is paid for, so the player sees it behind the offer; the pop-up's second
      // callback takes it off again.
      Wear(button);
      Say("Trying on " + name);
      int32_t type = row->ItemType();
      GameUI::Get<UIOrderConfirm>()->Show(
          row, mode,
          [this, ref, name](bool ads) {
            // The flag is turned round: ads true means unlocked for this page only, false means
            // owned for good.
            if (UIButtonItem* b = ref.get()) Bought(*b, !ads);
            Say(ads ? "Got " + name + " for now" : "Bought " + name);
          },
          [this, mode, type] { TakeOff(mode, type); });
      break;
    }
    case PaymentTypes::Video:
      // Said before the request, so that an answer coming at once is not overwritten by this
      // message.
      Say("Asked for a video for " + name);
      // Unlike a coin item, this one is not tried on first; it is worn only when the callback
      // comes.
      GameManager::Instance()->ShowRewardedVideo(UIOrderConfirm::kAdPlacement, [this, ref, name] {
        if (UIButtonItem* b = ref.get()) {
          Wear(*b);
          Bought(*b, true);
        }
        Say("Unlocked " + name);
      });
      break;
    // Any other payment type only gets a message, and the figure stays as it was.
    default:
      Say(name + " is a reward");
      break;
  }
}

// As on the dress-up screen: a purchase (and a video item's video) is owned for good, an item
// unlocked in the pop-up by a video only until the page goes.
void GalleryDressup::Bought(UIButtonItem& button, bool forGood) {
  const Entry* e = EntryOf(button);
  if (!e || !button.Item) return;
  // Kept on the page, not in the game data, so it goes when the page does.
  if (!forGood) forNow_.push_back(button.Item);
  if (forGood) {
    GameData& data = Data();
    if (e->mode == Modes::MakeUp) data.AddMakeUp(button.Item->ItemType(), button.Item->ItemID());
    else data.AddOutfit(button.Item->ItemType(), button.Item->ItemID());
  }
  // The button is shown as available in both cases, because either way the next drop puts the item
  // on without asking.
  button.OnUpdate(true);
}

void GalleryDressup::Update() {
  if (GameObject* hover = hover_.get(); hover && hover->activeSelf()) {
    UIButtonItem* carried = hovering_.get();
    // Covers a drag that ended elsewhere and a button destroyed in mid-drag, either of which would
    // leave the hint showing.
    if (!carried || !carried->CanDrop) hover->SetActive(false);
  }
  engine::ScrollRect* list = list_.get();
  if (!list || !list->content() || !listReadout_) return;
  // The content moves left as the list scrolls on, so the sign is turned: x at -240 reads "List at
  // 240".
  int offset = static_cast<int>(std::lround(-list->content()->anchoredPosition.x));
  // Most frames change nothing, and the text is then not rebuilt.
  if (offset == listShown_) return;
  listShown_ = offset;
  listReadout_->SetText("List at " + std::to_string(offset));
}

}  // namespace app
