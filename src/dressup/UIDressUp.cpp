/*
 * Runs the dress-up screen, where the player drags clothes and make-up onto a doll and submits the
 * look to the battle. UpdateMode rebuilds the type row and calls UpdateType, which has UpdateItems
 * fill the item list for currentMode and currentType. A dropped item goes through VerifyDropItem,
 * which puts it on at once, after a video, or while an order pop-up is open. currentItem is the
 * worn button of the list on show, and the purchase and take-off callbacks act on it. Until the
 * battle guide is done, guideDone holds back most controls while the Guide coroutine leads the
 * player through one dressing.
 */
#include "dressup/UIDressUp.h"

#include <algorithm>
#include <string>

#include "battle/Battle.h"
#include "battle/UIVersus.h"
#include "config/GameResources.h"
#include "core/GameManager.h"
#include "core/UIHome.h"
#include "dressup/Pinnet.h"
#include "dressup/UIButtonItem.h"
#include "dressup/UIButtonTab.h"
#include "dressup/UIButtonType.h"
#include "dressup/UIDropArea.h"
#include "dressup/UIOrderConfirm.h"
#include "dressup/UIPreview.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/World.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Particles.h"
#include "engine/ui/ScrollRect.h"
#include "rewards/BalanceText.h"
#include "services/Analytics.h"
#include "story/GuideHand.h"
#include "story/UIGuide.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "ui/Toast.h"
#include "ui/UIButton.h"
#include "ui/UIPopupWarning.h"
#include "ui/UITransition.h"
#include "util/AudioManager.h"
#include "util/GameExtensions.h"
#include "util/GameHelper.h"

namespace pinnet {

namespace {

GameData& Data() { return GameManager::Instance()->gameData(); }

// The first element of a list of views below `root`: the template the others are copied from.
template <class T>
void FirstOfList(const ControlBinder& bind, const char* name, std::vector<T*>& list) {
  // A missing control leaves the list empty. The functions that fill the lists test for that
  // before they take element 0 as their template.
  list.clear();
  if (T* first = bind.Find<T>(name)) list.push_back(first);
}

// A missing key or an empty path leaves the effect unset, which EquipItemToDoll tests before it
// spawns anything. A path that names no template is reported as a failure of that property.
void ReadEffect(engine::PropertyReader& props, const char* key, PoolTemplate& out) {
  std::string path;
  if (!props.Read(key, path) || path.empty()) return;
  if (auto tmpl = engine::LoadTemplate(path)) out = PoolTemplate(tmpl);
  else props.Fail(key, "no template " + path);
}

}  // namespace

// ---------------------------------------------------------------- creation

void UIDressUp::Deserialize(engine::PropertyReader& props) {
  ReadEffect(props, "equipEyesParticle", equipEyesParticle);
  ReadEffect(props, "equipLipParticle", equipLipParticle);
  ReadEffect(props, "equipEyebrowsParticle", equipEyebrowsParticle);
  ReadEffect(props, "equipBlushParticle", equipBlushParticle);
  ReadEffect(props, "equipEarringsParticle", equipEarringsParticle);
}

void UIDressUp::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(layoutDressUp, "layoutDressUp");
  bind(layoutPreview, "layoutPreview");
  bind(buttonFreeCoin, "buttonFreeCoin");
  bind(textCoin, "textCoin");
  bind(textStar, "textStar");
  bind(background, "background");
  bind(preview, "preview");
  bind(pinnet, "pinnet");
  bind(buttonExit, "buttonExit");
  bind(buttonBack, "buttonBack");
  bind(buttonCoin, "buttonCoin");
  bind(buttonPreview, "buttonPreview");
  bind(buttonSubmit, "buttonSubmit");
  bind(dropArea, "dropArea");
  bind(guideHand, "guideHand");
  bind(taskbar, "taskbar");
  bind(selection, "selection");
  bind(buttonTabDress, "buttonTabDress");
  bind(buttonTabMakeup, "buttonTabMakeup");
  bind(scrollRectTypes, "scrollRectTypes");
  bind(scrollRectOutfit, "scrollRectOutfit");
  bind(scrollRectMakeup, "scrollRectMakeup");
  bind(equipOutfitParticle, "equipOutfitParticle");
  FirstOfList(bind, "buttonType", buttonTypes);
  FirstOfList(bind, "buttonOutfit", buttonOutfits);
  FirstOfList(bind, "buttonMakeup", buttonMakeups);
  // The lists draw their buttons at the size the template gives the first one.
  if (!buttonOutfits.empty()) outfitScale_ = buttonOutfits[0]->transform().localScale;
  if (!buttonMakeups.empty()) makeupScale_ = buttonMakeups[0]->transform().localScale;

  // The exit and back handlers test guideDone themselves, while the preview, coin and tab
  // listeners test it here. Either way it is read at the click, so the controls come alive without
  // being bound again.
  OnClick(buttonExit, [this] { OnButtonExitClick(); });
  OnClick(buttonBack, [this] { OnButtonBackClick(); });
  OnClick(buttonPreview, [this] {
    if (guideDone) SwitchLayout(true);
  });
  OnClick(buttonCoin, [this] {
    if (guideDone) Toast::Show(kComingSoon);  // the shop
  });
  OnClick(buttonSubmit, [this] { OnButtonSubmitClick(); });
  if (UIButtonTab* tab = buttonTabDress.get()) tab->AddListener([this] {
      if (guideDone) SetMode(Modes::DressUp);
    });
  // The guided visit calls SetMode directly, so holding back the tab's own click does not stand in
  // its way.
  if (UIButtonTab* tab = buttonTabMakeup.get()) tab->AddListener([this] {
      if (guideDone) SetMode(Modes::MakeUp);
    });
  if (UIDropArea* area = dropArea.get()) area->dropEvent = [this](UIButtonItem& button) { VerifyDropItem(button); };
}

// ---------------------------------------------------------------- show and hide

void UIDressUp::Show() {
  // Items tried on through the order pop-up's ad count for one visit, so the list starts empty on
  // each Show.
  useOneTime.clear();
  GameManager* gm = GameManager::Instance();
  // The token guards against a second subscription when Show runs twice without a Hide between.
  if (!currencyToken_)
    currencyToken_ = gm->onCurrencyChanged.Add([this](Currencies c, int32_t v) { OnCurrencyChanged(c, v); });
  if (engine::Image* image = background.get()) {
    auto themes = GameResources::Load("Themes");
    std::string name = GameHelper::CreateText("Background_{0}", Battle::Theme());
    if (auto sprite = themes ? themes->Get<engine::Sprite>(name) : nullptr) image->SetSprite(std::move(sprite));
    else engine::Log::Warning("UIDressUp: no picture " + name + " in the asset list Themes");
  }
  // The subscription reports later changes only, so the current balances are written once by hand.
  OnCurrencyChanged(Currencies::Coin, gm->displayCurrencies[Currencies::Coin]);
  OnCurrencyChanged(Currencies::Star, gm->displayCurrencies[Currencies::Star]);
  // The doll keeps its clothes between visits unless cleared, and Initialise must have built its
  // slot lists before anything is put on.
  if (Pinnet* doll = pinnet.get()) {
    doll->Initialise();
    doll->Clear();
  }
  if (UIPreview* p = preview.get()) p->Restart();
  // The content goes on before the lists are built, so that their buttons are awake to take
  // their items; building them is no type change of the player's, so it asks for no ad.
  UILayer::Show();
  building_ = true;
  currentMode = Modes::MakeUp;  // so that the switch below always runs
  UpdateMode(Modes::DressUp);
  building_ = false;
  // Set after the first lists are built. Code that runs during that build, such as UpdateItems,
  // therefore reads the saved flag instead of guideDone.
  guideDone = Data().guide.battle;
  if (engine::GameObject* freeCoin = buttonFreeCoin.get()) freeCoin->SetActive(guideDone);
  // A guide still running from an earlier Show carries on; a second one beside it would fight over
  // the same hand and overlay.
  if (!guideDone && !GuideRunning()) guideRoutine_ = StartRoutine(Guide());
}

void UIDressUp::Hide() {
  if (currencyToken_)
    if (GameManager* gm = GameManager::Existing()) gm->onCurrencyChanged.Remove(*currencyToken_);
  // The token is dropped even when the manager is already gone, so that the next Show subscribes
  // again.
  currencyToken_.reset();
  UILayer::Hide();
}

engine::Vector3 UIDressUp::CoinCollectPosition() const {
  // Falls back step by step: the icon inside the coin button, the button itself, then the screen's
  // own position.
  if (!buttonCoin) return transform().position();
  engine::GameObject* coin = buttonCoin->gameObject()->Find("icon");
  return (coin ? coin->transform() : buttonCoin->transform()).position();
}

void UIDressUp::OnCurrencyChanged(Currencies currency, int32_t value) {
  if (currency == Currencies::Coin && textCoin) textCoin->SetText(BalanceText(value));
  if (currency == Currencies::Star && textStar) textStar->SetText(BalanceText(value));
}

// ---------------------------------------------------------------- modes and types

void UIDressUp::SetMode(Modes mode) {
  // Pressing the tab that is already on asks for no ad and rebuilds nothing, so the chosen type
  // and the list's scroll position stay as they are.
  if (mode == currentMode) return;
  GameManager::Instance()->ShowInterstitial(mode == Modes::DressUp ? kPlacementDress : kPlacementMakeup);
  UpdateMode(mode);
  if (UIPreview* p = preview.get()) p->Preview(mode == Modes::DressUp ? kFrameOutfit : kFrameFace);
}

void UIDressUp::UpdateMode(Modes mode) {
  currentMode = mode;
  // Types are numbered from 1, so 0 means none. Without this reset, changing mode while type 1 is
  // open would make UpdateType(1) below return early and leave the new mode's list unfilled.
  currentType = 0;
  bool dress = mode == Modes::DressUp;
  if (UIButtonTab* tab = buttonTabDress.get()) tab->SetIsOn(dress);
  if (UIButtonTab* tab = buttonTabMakeup.get()) tab->SetIsOn(!dress);
  if (engine::ScrollRect* s = scrollRectOutfit.get()) s->gameObject()->SetActive(dress);
  if (engine::ScrollRect* s = scrollRectMakeup.get()) s->gameObject()->SetActive(!dress);
  if (engine::GameObject* bar = taskbar.get()) {
    // On a tall screen the bar grows by the edge kept clear of the gesture bar; its lists hang
    // from its top, so they stay where they are.
    float edge = TallScreen() ? kTallScreenEdge : 0;
    bar->transform().SetSizeWithCurrentAnchors(false, (dress ? kTaskbarDressUp : kTaskbarMakeUp) + edge);
  }
  // Needs the new currentMode, since the button's height follows the bar of the mode on show.
  PlaceSubmit();
  // The marker waits under the type row until a type is chosen.
  if (engine::ScrollRect* types = scrollRectTypes.get()) SetSelection(types->gameObject());
  // The row is filled first because UpdateType searches its active buttons for the one to mark.
  UpdateOutfitType();
  UpdateType(1);
}

void UIDressUp::UpdateOutfitType() {
  if (buttonTypes.empty()) return;
  // Switched off first, so that buttons left over from the other mode do not stay on screen when
  // the two modes have different numbers of types.
  GameExtensions::DeactivateObjectInList(buttonTypes);
  engine::GameObject* parent = buttonTypes[0]->gameObject()->parent();
  auto icons = GameResources::Load("UI");
  int count = currentMode == Modes::MakeUp ? EnumCount<MakeUps>() : EnumCount<Outfits>();
  for (int i = 0; i < count; ++i) {
    // Button i stands for type i + 1. The guided visit finds buttons by index, such as 3 for the
    // dress and 5 for the shoes, so a change to the order of types must be carried over to Guide.
    int32_t type = i + 1;
    UIButtonType* button = GameExtensions::CloneObjectInList(buttonTypes, buttonTypes[0], parent);
    if (!button) continue;
    std::string name = GameHelper::CreateText("Icon_{0}", ItemTypeName(currentMode, type));
    button->gameObject()->SetName(GameHelper::CreateText("type{0}", ItemTypeName(currentMode, type)));
    button->OnStart(type, icons ? icons->Get<engine::Sprite>(name) : nullptr, [this](int32_t t) {
      if (guideDone) UpdateType(t);
    });
    // A reused button keeps its old place among its siblings. Moving each one to the end in turn
    // puts the row back in type order.
    button->transform().SetAsLastSibling();
    GameExtensions::Reset(button->transform(), engine::Space::Self);
  }
  if (engine::ScrollRect* types = scrollRectTypes.get()) types->SetHorizontalNormalizedPosition(0);
}

void UIDressUp::SetSelection(engine::GameObject* parent) {
  engine::GameObject* marker = selection.get();
  if (!marker || !parent) return;
  marker->SetParent(parent, false);
  // As first sibling the marker is drawn before the button's own pictures, and so beneath them.
  marker->transform().SetAsFirstSibling();
  GameExtensions::Reset(marker->transform(), engine::Space::Self);
}

void UIDressUp::UpdateType(int32_t type) {
  // Pressing the open type again neither asks for an ad nor scrolls the list back to its start.
  if (type == currentType) return;
  if (!building_) GameManager::Instance()->ShowInterstitial(kPlacementTab);
  // Inactive buttons are skipped because one left from the other mode can carry the same type
  // number.
  for (UIButtonType* button : buttonTypes)
    if (button->gameObject()->activeSelf() && button->Type == type) {
      SetSelection(button->gameObject());
      break;
    }
  // The old worn button belongs to the list about to be replaced. UpdateItems sets currentItem
  // again if the doll wears something of the new type; otherwise it stays none.
  currentItem = nullptr;
  currentType = type;
  UpdateItems(type);
}

bool UIDressUp::TallScreen() const {
  engine::Canvas* canvas = GameUI::Canvas();
  // A canvas up to one unit over the reference height still counts as normal, so a small rounding
  // difference does not switch the layout. Without a canvas the screen counts as normal too.
  return canvas && canvas->transform().rect().height > kReferenceHeight + 1;
}

engine::ScrollRect* UIDressUp::CurrentScroll() const {
  return currentMode == Modes::MakeUp ? scrollRectMakeup.get() : scrollRectOutfit.get();
}

// ---------------------------------------------------------------- the item list

bool UIDressUp::Owns(const ItemBase& row) const {
  // Type and item numbers are looked up in the inventory of the current mode, so a row may only be
  // asked about while its own mode is on. RecordOwned follows the same rule.
  const GameData& d = Data();
  return currentMode == Modes::MakeUp ? d.ContainsMakeUp(row.ItemType(), row.ItemID())
                                      : d.ContainsOutfit(row.ItemType(), row.ItemID());
}

void UIDressUp::RecordOwned(const ItemBase& row) {
  GameData& d = Data();
  if (currentMode == Modes::MakeUp) d.AddMakeUp(row.ItemType(), row.ItemID());
  else d.AddOutfit(row.ItemType(), row.ItemID());
  d.MarkDirty();
}

void UIDressUp::UpdateItems(int32_t type) {
  std::vector<UIButtonItem*>& list = CurrentList();
  if (list.empty()) return;
  GameExtensions::DeactivateObjectInList(list);
  std::vector<ItemRef> rows;
  if (currentMode == Modes::MakeUp) {
    if (auto table = GameResources::Config<MakeupConfig>()) rows = table->GetItems(type);
  } else if (auto table = GameResources::Config<OutfitConfig>()) {
    rows = table->GetItems(type);
  }
  engine::GameObject* parent = list[0]->gameObject()->parent();
  // The saved flag is read rather than guideDone, which Show has not yet updated when it builds
  // the first list.
  const bool guided = Data().guide.battle;
  for (const ItemRef& row : rows) {
    // Stays true for each row until the guide is done: the player then sees the whole table
    // without prices, and nothing is recorded as owned.
    bool owned = true;
    if (guided && !Owns(*row)) {
      // Reward clothes stay hidden until they are owned, while reward make-up is listed with its
      // price panel.
      if (currentMode == Modes::DressUp && row->PaymentType() == PaymentTypes::Reward) continue;
      // Free items join the saved inventory the first time their list is shown. Other unowned rows
      // pass as owned only if they were tried on for an ad during this visit.
      if (row->PaymentType() == PaymentTypes::Free) RecordOwned(*row);
      else owned = std::find(useOneTime.begin(), useOneTime.end(), row) != useOneTime.end();
    }
    UIButtonItem* button = GameExtensions::CloneObjectInList(list, list[0], parent);
    if (!button) continue;
    button->OnStart(row, owned, UIButtonItem::Thumbnail(currentMode, *row), CurrentScroll());
    button->gameObject()->SetName(GameHelper::CreateText("button{0}_{1}", ItemTypeName(currentMode, type), row->ItemID()));
    button->onUnequip = [this] { OnItemUnequip(); };
    // Once the player picks up an icon the guiding hand has done its job and would only cover the
    // drag.
    button->onBeginDrag = [this] { HideGuideHand(); };
    button->transform().SetAsLastSibling();
    GameExtensions::Reset(button->transform(), engine::Space::Self);
    // Set after Reset, so that the template's size has the last word.
    button->transform().localScale = currentMode == Modes::MakeUp ? makeupScale_ : outfitScale_;
    // The doll decides what is worn, not the buttons, which are refilled on each change of type.
    // The worn look must follow OnStart, because OnStart shows the button as not worn.
    bool worn = currentMode == Modes::MakeUp ? pinnet && pinnet->Contains(static_cast<MakeUps>(type), row)
                                             : pinnet && pinnet->Contains(static_cast<Outfits>(type), row);
    if (worn) {
      currentItem = button;
      button->SetUnequip(true);
    }
  }
  if (engine::ScrollRect* s = CurrentScroll()) s->SetHorizontalNormalizedPosition(0);
}

// ---------------------------------------------------------------- drops, try-on and purchase

void UIDressUp::VerifyDropItem(UIButtonItem& button) {
  const ItemRef row = button.Item;
  if (!row) return;
  // No payment is asked for an item that is owned, already tried on during this visit, or dropped
  // during the guided visit.
  if (Owns(*row) || !guideDone ||
      std::find(useOneTime.begin(), useOneTime.end(), row) != useOneTime.end()) {
    EquipItemToDoll(button);
    return;
  }
  switch (row->PaymentType()) {
    case PaymentTypes::Video: {
      // The video ends some time later, and the button may be gone by then. The reference turns up
      // empty in that case and nothing happens.
      engine::Ref<UIButtonItem> held(&button);
      GameManager::Instance()->ShowRewardedVideo(kPlacementItem, [this, held] {
        if (UIButtonItem* b = held.get()) {
          EquipItemToDoll(*b);
          OnItemBought(false);
        }
      });
      break;
    }
    case PaymentTypes::Coin:
      // A coin item goes on before it is paid for, so the player sees it behind the pop-up. Its
      // first callback keeps the item, for good or for this visit, and the second takes it off
      // again.
      EquipItemToDoll(button);
      if (UIOrderConfirm* order = GameUI::Get<UIOrderConfirm>())
        order->Show(row, currentMode, [this](bool ads) { OnItemBought(ads); }, [this] { OnItemUnequip(); });
      break;
    default:
      break;  // free and reward items the player lacks cannot be put on here
  }
}

void UIDressUp::EquipItemToDoll(UIButtonItem& button) {
  // Dropping the item already worn changes nothing and plays neither effect nor sound.
  if (currentItem == &button) return;
  // The old button loses its worn look before currentItem moves on, as this is the last pointer to
  // it. That keeps at most one button of the list marked as worn.
  if (currentItem) currentItem->SetUnequip(false);
  currentItem = &button;
  button.SetUnequip(true);
  const ItemRef& row = button.Item;
  Pinnet* doll = pinnet.get();
  if (!doll) return;
  if (currentMode == Modes::MakeUp) {
    auto type = static_cast<MakeUps>(row->ItemType());
    doll->Equip(type, row);
    const PoolTemplate* effect = nullptr;
    switch (type) {
      case MakeUps::Eyes: effect = &equipEyesParticle; break;
      case MakeUps::Lip: effect = &equipLipParticle; break;
      case MakeUps::Eyebrows: effect = &equipEyebrowsParticle; break;
      case MakeUps::Blush: effect = &equipBlushParticle; break;
      case MakeUps::Earrings: effect = &equipEarringsParticle; break;
    }
    // An effect with neither a resource nor an object was not set in the template and is skipped.
    // Otherwise it appears at the slot just dressed.
    if (effect && (effect->resource || effect->object))
      if (SlotMakeUp* slot = doll->GetSlot(type))
        ObjectPool::SpawnEffect(*effect, slot->position(), context.get(), "Particles");
  } else {
    doll->Equip(static_cast<Outfits>(row->ItemType()), row);
    if (engine::ParticleSystem* effect = equipOutfitParticle.get()) {
      // Stopped first, so that the effect starts over when a second item goes on while the first
      // burst still plays.
      effect->Stop();
      effect->Play();
    }
  }
  AudioManager::Instance()->PlaySound(kSound);
}

void UIDressUp::OnItemBought(bool ads) {
  // Works on the worn button, not on a row passed in, so callers must equip the item first. With
  // nothing worn there is nothing to record.
  if (!currentItem || !currentItem->Item) return;
  const ItemRef row = currentItem->Item;
  // An item paid for with an ad goes into the visit's list and not into the saved data; the search
  // keeps a row from being listed twice.
  if (ads) {
    if (std::find(useOneTime.begin(), useOneTime.end(), row) != useOneTime.end()) return;
    useOneTime.push_back(row);
  } else {
    RecordOwned(*row);
  }
  // Either way the item now counts as owned for this visit, so its price disappears.
  currentItem->OnUpdate(true);
}

void UIDressUp::OnItemUnequip() {
  // Empties the doll's slot of the type on show, even when no button is marked. Clearing
  // currentItem afterwards lets the same item be put on again, which EquipItemToDoll would
  // otherwise ignore.
  if (Pinnet* doll = pinnet.get()) {
    if (currentMode == Modes::MakeUp) doll->Unequip(static_cast<MakeUps>(currentType));
    else doll->Unequip(static_cast<Outfits>(currentType));
  }
  if (currentItem) currentItem->SetUnequip(false);
  currentItem = nullptr;
}

// ---------------------------------------------------------------- layouts, submit and exit

// The submit button rides on the bottom bar's top edge, or near the bottom in the preview.
void UIDressUp::PlaceSubmit() {
  engine::GameObject* submit = buttonSubmit ? buttonSubmit->gameObject() : nullptr;
  if (!submit) return;
  // The same edge is added here as UpdateMode adds to the bar, so the button keeps its place on
  // the bar's top edge on a tall screen.
  float edge = TallScreen() ? kTallScreenEdge : 0;
  bool barShown = layoutDressUp && layoutDressUp->activeSelf();
  float barHeight = currentMode == Modes::MakeUp ? kTaskbarMakeUp : kTaskbarDressUp;
  // With the bar on show the button's height is edge + barHeight - kSubmitOverlap; in the preview
  // it is edge + kSubmitLift.
  submit->transform().anchoredPosition.y = edge + (barShown ? barHeight - kSubmitOverlap : kSubmitLift);
}

void UIDressUp::SwitchLayout(bool showPreview) {
  if (layoutPreview) layoutPreview->SetActive(showPreview);
  if (layoutDressUp) layoutDressUp->SetActive(!showPreview);
  // Comes after both layouts are switched, because PlaceSubmit reads whether the dressing layout
  // is on. Leaving the preview returns the view to the face or the clothes, by mode.
  PlaceSubmit();
  if (UIPreview* p = preview.get())
    p->Preview(showPreview ? kFramePreview : currentMode == Modes::MakeUp ? kFrameFace : kFrameOutfit);
}

void UIDressUp::OnButtonBackClick() {
  if (guideDone) SwitchLayout(false);
}

void UIDressUp::OnButtonSubmitClick() {
  Pinnet* doll = pinnet.get();
  // The look is complete with shoes and either a dress or both a top and a bottom. Otherwise, and
  // also without a doll, the player gets the warning, whose callback leads back to the dressing
  // layout.
  if (doll && doll->IsVerified()) {
    Battle::Submit(doll->GetOutfits(), doll->GetMakeUps());
    // The versus screen comes on top; it hides this screen once the face-off is over.
    if (UIVersus* versus = GameUI::Get<UIVersus>()) versus->Show();
    return;
  }
  if (UIPopupWarning* warning = GameUI::Get<UIPopupWarning>()) warning->OutfitWarning([this] { OnButtonBackClick(); });
}

void UIDressUp::OnButtonExitClick() {
  if (!guideDone) return;
  UIPopupWarning* warning = GameUI::Get<UIPopupWarning>();
  if (!warning) return;
  warning->BackToHomeScreen([this] {
    // The transition may run this step later, so the screen is held through a reference that can
    // turn up empty instead of a bare this.
    engine::Ref<UIDressUp> self(this);
    auto covered = [self] {
      // The order pop-up is a separate screen and would otherwise stay open over the home screen.
      if (UIOrderConfirm* order = GameUI::Get<UIOrderConfirm>(); order && order->IsActive()) order->Hide();
      if (UIDressUp* screen = self.get()) screen->Hide();
      if (UIHome* home = GameUI::Get<UIHome>()) home->Show();
    };
    if (UITransition* transition = GameUI::Get<UITransition>()) transition->Run(covered);
    else covered();
    // Sent as soon as the player confirms, outside covered, so the time spent on the transition is
    // not counted as play.
    Analytics::LevelEnd(Data().profile.totalGame, "exit", 0, engine::Time::time - Battle::TimePlay(),
                        static_cast<double>(GameHelper::NowSeconds()));
  });
}

void UIDressUp::HideGuideHand() {
  if (GuideHand* hand = guideHand.get()) hand->gameObject()->SetActive(false);
}

namespace {
// The middle of a control, whatever its pivot.
engine::Vector3 CenterOf(const engine::RectTransform& t) {
  // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (10, 20) and (30, 60)
  // give (20, 40).
  engine::Vector3 c[4];
  t.GetWorldCorners(c);
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, c[0].z};
}

// The world position of element `index` of a list of views, if that element is shown.
template <class T>
std::optional<engine::Vector3> PositionOf(const std::vector<T*>& list, size_t index) {
  // An index past the end and a button inside a hidden parent both give no position, and the guide
  // then leaves out the step that needs it.
  if (index >= list.size() || !list[index]->gameObject()->activeInHierarchy()) return std::nullopt;
  return CenterOf(list[index]->transform());
}
}  // namespace

// The hand drags the icon of the second button of the current list from its button `index`
// to the doll's slot of `type`.
void UIDressUp::HandDrag(size_t index, int32_t type) {
  GuideHand* hand = guideHand.get();
  Pinnet* doll = pinnet.get();
  std::vector<UIButtonItem*>& list = CurrentList();
  std::optional<engine::Vector3> from = PositionOf(list, index);
  if (!hand || !doll || !from) {
    // Logged only: the guide goes on waiting for the slot, which the player can still fill without
    // the hand. The message counts buttons from 1.
    engine::Log::Error("UIDressUp: the guided visit cannot point at item button " + std::to_string(index + 1));
    return;
  }
  const SlotBase* slot = currentMode == Modes::MakeUp ? static_cast<const SlotBase*>(doll->GetSlot(static_cast<MakeUps>(type)))
                                                      : static_cast<const SlotBase*>(doll->GetSlot(static_cast<Outfits>(type)));
  // Without a slot of that type the hand aims at the middle of the body.
  engine::Vector3 to = slot ? slot->position() : doll->BodyPosition();
  // Switched on each time, because the player's last pick-up hid the hand through onBeginDrag.
  hand->gameObject()->SetActive(true);
  hand->SetDrag(*from, to, list.size() > 1 ? list[1]->GetItemIcon() : nullptr);
}

bool UIDressUp::SlotFilled(int32_t type) const {
  const Pinnet* doll = pinnet.get();
  if (!doll) return true;  // nothing to wait for
  if (currentMode == Modes::MakeUp) {
    SlotMakeUp* slot = doll->GetSlot(static_cast<MakeUps>(type));
    // A slot the doll lacks counts as filled. The guide loops until this returns true and would
    // otherwise never get past that step.
    return !slot || !slot->IsEmpty();
  }
  SlotOutfit* slot = doll->GetSlot(static_cast<Outfits>(type));
  return !slot || !slot->IsEmpty();
}

// One step of the guided visit: the overlay's window on `position`, the player's tap, `task`.
engine::Routine UIDressUp::GuideStep(engine::Vector3 position, engine::Vector2 size, float ppu, std::function<void()> task) {
  UIGuide* guide = GameUI::Get<UIGuide>();
  if (!guide) {
    // Without the overlay there is no tap to wait for, so the task runs at once and the visit goes
    // on.
    if (task) task();
    co_return;
  }
  // The flag is shared with the overlay's callback, so it stays valid even if the callback
  // outlives this coroutine.
  auto tapped = std::make_shared<bool>(false);
  guide->SetTouchPoint(position, size, ppu, false, [tapped] { *tapped = true; });
  while (!*tapped) co_await engine::NextFrame();
  // The task runs here once the wait has ended, not inside the overlay's callback, so it may
  // rebuild the screen while the overlay is done with the tap.
  if (task) task();
}

engine::Routine UIDressUp::Guide() {
  // 1. The type row stays put for this visit.
  if (engine::ScrollRect* types = scrollRectTypes.get()) types->horizontal = false;
  // One frame lets the layout place the new item buttons before HandDrag reads their positions.
  // The same wait follows each change of type below.
  co_await engine::NextFrame();
  // 2. Hair.
  HandDrag(2, ToInt(Outfits::Hair));
  while (!SlotFilled(ToInt(Outfits::Hair))) co_await engine::NextFrame();
  // 3, 4. The dress.
  if (auto at = PositionOf(buttonTypes, 3))
    co_await GuideStep(*at, kGuideTypeSize, kGuideTypePpu, [this] { UpdateType(ToInt(Outfits::Dress)); });
  co_await engine::NextFrame();
  // Index 3 is the fourth button of the dress list. The loop after it does not ask which item was
  // dropped: any dress fills the slot and moves the visit on.
  HandDrag(3, ToInt(Outfits::Dress));
  while (!SlotFilled(ToInt(Outfits::Dress))) co_await engine::NextFrame();
  // 5. The type row slides to bring the shoes into view.
  engine::ScrollRect* types = scrollRectTypes.get();
  // The shoes are the sixth type button, at index 5, so the slide needs at least six.
  if (types && types->content() && buttonTypes.size() > 5) {
    engine::RectTransform* content = types->content();
    engine::Vector2 start = content->anchoredPosition;
    engine::Vector2 end = GameExtensions::GetSnapPositionIntoView(*types, buttonTypes[5]->transform());
    // Moves by elapsed time rather than by frame count: halfway through kGuideSlideTime t is 0.5
    // and the row stands midway between start and end.
    for (float elapsed = 0; elapsed < kGuideSlideTime; elapsed += engine::Time::deltaTime) {
      float t = elapsed / kGuideSlideTime;
      content->anchoredPosition = start + (end - start) * t;
      co_await engine::NextFrame();
    }
  }
  // 6, 7. The shoes.
  if (auto at = PositionOf(buttonTypes, 5))
    co_await GuideStep(*at, kGuideTypeSize, kGuideTypePpu, [this] { UpdateType(ToInt(Outfits::Shoes)); });
  co_await engine::NextFrame();
  HandDrag(1, ToInt(Outfits::Shoes));
  while (!SlotFilled(ToInt(Outfits::Shoes))) co_await engine::NextFrame();
  // 8, 9. Make-up: the eyes.
  if (UIButtonTab* tab = buttonTabMakeup.get())
    co_await GuideStep(tab->Position(), kGuideTabSize, kGuideTabPpu, [this] { SetMode(Modes::MakeUp); });
  // A timed wait instead of a single frame: SetMode also sends the preview to the face, and the
  // hand's target is read from the doll's slot.
  co_await engine::Seconds(kGuideModeWait);
  HandDrag(2, ToInt(MakeUps::Eyes));
  while (!SlotFilled(ToInt(MakeUps::Eyes))) co_await engine::NextFrame();
  // 10, 11. The lips.
  if (auto at = PositionOf(buttonTypes, 1))
    co_await GuideStep(*at, kGuideTypeSize, kGuideTypePpu, [this] { UpdateType(ToInt(MakeUps::Lip)); });
  co_await engine::NextFrame();
  HandDrag(2, ToInt(MakeUps::Lip));
  while (!SlotFilled(ToInt(MakeUps::Lip))) co_await engine::NextFrame();
  // What remains are taps on the overlay's window, with nothing left to drag.
  HideGuideHand();
  // 12. The preview, 13. submit.
  if (UIButton* b = buttonPreview.get())
    co_await GuideStep(CenterOf(b->transform()), kGuidePreviewSize, kGuidePreviewPpu, [this] { SwitchLayout(true); });
  // The last tap submits directly. The dress and shoes put on earlier are what IsVerified asks
  // for, so the visit ends in the face-off if both are still worn.
  if (UIButton* b = buttonSubmit.get())
    co_await GuideStep(CenterOf(b->transform()), kGuideSubmitSize, kGuideSubmitPpu, [this] { OnButtonSubmitClick(); });
}

// ---------------------------------------------------------------- scenario checks

namespace {

// The item a doll's slot wears, as "Hair 3", or "none".
std::optional<std::string> Worn(const Pinnet& doll, const std::string& typeName) {
  // Outfit names are tried before make-up names. A slot the doll lacks reads as "none", while a
  // name in neither list gives no value, which the command reports as an unknown type.
  if (auto outfit = EnumParse<Outfits>(typeName)) {
    SlotOutfit* slot = doll.GetSlot(*outfit);
    return slot && !slot->IsEmpty() ? std::to_string(slot->Item->ItemID()) : "none";
  }
  if (auto makeUp = EnumParse<MakeUps>(typeName)) {
    SlotMakeUp* slot = doll.GetSlot(*makeUp);
    return slot && !slot->IsEmpty() ? std::to_string(slot->Item->ItemID()) : "none";
  }
  return std::nullopt;
}

// Returns an empty string when the check holds, and otherwise the reason it failed.
std::string DressUpCommand(const std::vector<std::string>& args) {
  UIDressUp* screen = engine::World::FindObjectOfType<UIDressUp>(true);
  const std::string what = args.empty() ? "" : args[0];
  // This check and "open" come before the test for a shown screen, because neither needs one.
  if (what == "owned") {
    if (args.size() != 4 || (args[3] != "yes" && args[3] != "no")) return "dressup owned needs TYPE NUMBER yes|no";
    // The upper limit of 2 to the power 30 keeps the number within int32_t, so the casts below
    // lose nothing.
    std::optional<int64_t> number = engine::Scenario::WholeNumber(args[2], 0, 1 << 30);
    if (!number) return "not an item number: " + args[2];
    GameManager* gm = GameManager::Existing();
    if (!gm) return "there is no game manager";
    const GameData& d = gm->gameData();
    bool owned;
    if (auto outfit = EnumParse<Outfits>(args[1])) owned = d.ContainsOutfit(*outfit, static_cast<int32_t>(*number));
    else if (auto makeUp = EnumParse<MakeUps>(args[1])) owned = d.ContainsMakeUp(*makeUp, static_cast<int32_t>(*number));
    else return "no item type named " + args[1];
    if (owned != (args[3] == "yes")) return args[1] + " " + args[2] + (owned ? " is owned" : " is not owned");
    return {};
  }
  if (what == "open") {
    // As the match screen's play button does, after the opponent and theme are drawn.
    if (args.size() > 2) return "dressup open takes at most a theme number";
    // Comes before SetTheme, so that a theme given in the command replaces the drawn one. Show
    // then picks the background from Battle::Theme().
    Battle::FindOpponent();
    if (args.size() == 2) {
      std::optional<int64_t> theme = engine::Scenario::WholeNumber(args[1], 1, EnumCount<Themes>());
      if (!theme) return "not a theme number from 1 to 9: " + args[1];
      Battle::SetTheme(static_cast<int32_t>(*theme));
    }
    if (UIHome* home = GameUI::Get<UIHome>(); home && home->IsActive()) home->Hide();
    if (UIDressUp* dressUp = GameUI::Get<UIDressUp>()) dressUp->Show();
    return {};
  }
  if (!screen || !screen->IsActive()) return "the dress-up screen is not shown";
  if (what == "worn") {
    if (args.size() != 3) return "dressup worn needs TYPE NUMBER|none";
    if (!screen->pinnet) return "the dress-up screen has no doll";
    std::optional<std::string> shown = Worn(*screen->pinnet, args[1]);
    if (!shown) return "no item type named " + args[1];
    // Compared as text, so "none" and a number go through the same test: an empty hair slot passes
    // for "none" and fails for "3".
    if (*shown != args[2]) return "the doll's " + args[1] + " is " + *shown + ", not " + args[2];
    return {};
  }
  if (what == "mode") {
    if (args.size() != 2 || (args[1] != "clothes" && args[1] != "makeup")) return "dressup mode needs clothes or makeup";
    std::string shown = screen->currentMode == Modes::MakeUp ? "makeup" : "clothes";
    if (shown != args[1]) return "the dress-up screen shows " + shown;
    return {};
  }
  return "dressup takes open, worn, mode or owned";
}

}  // namespace

void RegisterDressUpCommands() {
  engine::Scenario::AddCommand("dressup", "dressup open [THEME] | worn TYPE NUMBER|none | mode clothes|makeup | owned TYPE NUMBER yes|no",
                               "opens the dress-up screen on a new battle (as the match screen's play button does), or checks what the doll wears, the mode shown, or what the saved state owns",
                               DressUpCommand);
}

}  // namespace pinnet
