/*
 * Wires the widgets of a template-built screen to text readouts, and adds a script command that
 * compares the first number such a readout shows. Awake binds nodes by path and hooks up
 * callbacks, Start picks up the event system, and Update then polls the list, the timer, the
 * animator and the particles. A dragged item tells the screen when it is lifted, and the drop area
 * tells it when one lands; both change the slot's occupant in inSlot_. The drop has to be handled
 * before the item's end of drag, because that is where an item that was not placed is sent home.
 */
#include "app/Gallery.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Particles.h"
#include "engine/present/Presentation.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Widgets.h"
#include "app/GalleryDressup.h"
#include "app/GalleryGuide.h"
#include "ui/ControlBinder.h"
#include "ui/UISwipeArea.h"

namespace app {

using namespace engine;

namespace {

// What the scroll list shows: an icon and a name per row, repeated with a number.
struct RowKind {
  const char* icon;
  const char* name;
};
constexpr RowKind kRows[] = {
    {"icon_hair", "Hair"},   {"icon_top", "Top"},         {"icon_bottom", "Skirt"}, {"icon_dress", "Dress"},
    {"icon_shoes", "Shoes"}, {"icon_hat", "Hat"},         {"icon_bag", "Bag"},      {"icon_necklace", "Necklace"},
    {"icon_socks", "Socks"}, {"icon_earrings", "Earrings"}, {"icon_eyes", "Eyes"},  {"icon_lip", "Lips"},
};

// The first number in a text ("Glide 120" -> 120).
std::optional<double> FirstNumber(const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    bool digit = s[i] >= '0' && s[i] <= '9';
    // A minus counts only directly before a digit: "at -5" gives -5, while "a - 5" gives 5.
    bool sign = s[i] == '-' && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9';
    // strtod reads on from here, so a fraction or an exponent belongs to the number: "x 1.5e2"
    // gives 150. A leading dot is passed over, and ".5" gives 5.
    if (digit || sign) return std::strtod(s.c_str() + i, nullptr);
  }
  return std::nullopt;
}

// expect-number PATH OP N: the first number the node shows compares so with N.
std::string ExpectNumber(const std::vector<std::string>& args) {
  if (args.size() != 3) return "expect-number takes PATH OP NUMBER, OP one of < <= > >= ==";
  const std::string& op = args[1];
  if (op != "<" && op != "<=" && op != ">" && op != ">=" && op != "==")
    return "expect-number: '" + op + "' is not one of < <= > >= ==";
  char* end = nullptr;
  double want = std::strtod(args[2].c_str(), &end);
  // strtod stops at the first character it cannot use, so "12px" is refused. Empty text needs its
  // own test, because the end pointer then sits on the terminator just as it does after a good
  // number.
  if (args[2].empty() || *end != '\0') return "expect-number: '" + args[2] + "' is not a number";
  GameObject* g = Scenario::FindPath(args[0]);
  if (!g) return "no node at path " + args[0];
  auto& host = Scenario::GetHost();
  // The host's text hook may be unset; that is reported in the same way as a node without text.
  std::optional<std::string> shown = host.text ? host.text(g) : std::nullopt;
  if (!shown) return args[0] + " shows no text";
  std::optional<double> got = FirstNumber(*shown);
  if (!got) return args[0] + " shows \"" + *shown + "\", which has no number";
  double v = *got;
  // The == case compares doubles exactly, with no tolerance: a shown "0.30" equals 0.3, but "0.33"
  // does not.
  bool ok = op == "<" ? v < want : op == "<=" ? v <= want : op == ">" ? v > want : op == ">=" ? v >= want : v == want;
  // An empty result means the check passed; any other text is the reason it failed.
  if (ok) return {};
  char number[32];
  // %g keeps six significant digits, so a longer number looks rounded in the message although the
  // comparison used it in full.
  std::snprintf(number, sizeof number, "%g", v);
  return args[0] + " shows \"" + *shown + "\": " + number + " is not " + op + " " + args[2];
}

// Leaves the node alone when it is missing or already shows this text.
void SetText(Text* t, const char* s) {
  if (t && t->text() != s) t->SetText(s);
}

}  // namespace

void RegisterGalleryComponents() {
  ComponentRegistry::Register<GalleryScreen>("GalleryScreen");
  ComponentRegistry::Register<GalleryDraggable>("GalleryDraggable");
  ComponentRegistry::Register<GalleryDropArea>("GalleryDropArea");
  ComponentRegistry::Register<GalleryDressup>("GalleryDressup");
  ComponentRegistry::Register<GalleryGuide>("GalleryGuide");
  Scenario::AddCommand("expect-number", "expect-number PATH OP N",
                       "the first number the node shows compares so (<, <=, >, >=, ==) with N", ExpectNumber);
}

void BuildGallery() {
  StartAudio();
  StartPresentation();
  auto gallery = LoadTemplate("GALLERY/Gallery");
  if (!gallery) {
    Log::Error("the gallery template 'GALLERY/Gallery' is missing from the content folder");
    return;
  }
  Instantiate(gallery);
}

// ---------------------------------------------------------------- GalleryScreen

// The gallery repeats node names ("label"), so its controls are bound by path.
template <typename T>
T* GalleryScreen::Bind(const char* path) {
  return pinnet::ControlBinder(*this).Find<T>(path);
}

// Bound and built when the screen is made, so that a script's first step already finds the rows.
void GalleryScreen::Awake() {
  // These are held as Refs and fetched again at each use, so callbacks and Update can test whether
  // the node is there.
  title_ = Bind<Text>("header/title");
  backReadout_ = Bind<Text>("header/backReadout");
  pickReadout_ = Bind<Text>("header/pickReadout");
  musicSource_ = Bind<AudioSource>("music");
  sounds_ = Bind<AudioSource>("sounds");
  clickClip_ = LoadAudioClip("audio/Button");
  toggleClip_ = LoadAudioClip("audio/Toggle");
  burstClip_ = LoadAudioClip("audio/Clap");
  dropClip_ = LoadAudioClip("audio/Received");
  // Each widget is wired only if its node is found, so a template without one loses that readout
  // and the rest goes on working.
  if (auto* b = Bind<Button>("body/buttons/buttonTap")) {
    tapLabel_ = Bind<Text>("body/buttons/buttonTap/label");
    b->onClick.Add([this] {
      Click();
      char s[32];
      std::snprintf(s, sizeof s, "Tapped %d", ++taps_);
      SetText(tapLabel_.get(), s);
    });
  }
  if (auto* b = Bind<Button>("body/buttons/buttonDisabled")) {
    disabledLabel_ = Bind<Text>("body/buttons/buttonDisabled/label");
    // Never heard while the button is switched off; shows plainly if it ever is.
    b->onClick.Add([this] { SetText(disabledLabel_.get(), "Oops"); });
  }
  if (auto* b = Bind<Button>("body/buttons/buttonCovered")) {
    coveredLabel_ = Bind<Text>("body/buttons/buttonCovered/label");
    b->onClick.Add([this] {
      Click();
      char s[32];
      std::snprintf(s, sizeof s, "Reached %d", ++coveredTaps_);
      SetText(coveredLabel_.get(), s);
    });
  }
  coverNote_ = Bind<GameObject>("body/buttons/coverNote");

  if (auto* t = Bind<Toggle>("body/controls/left/toggleMusic")) {
    music_ = t;
    musicLabel_ = Bind<Text>("body/controls/left/toggleMusic/label");
    t->onValueChanged.Add([this](bool on) {
      // The toggle sound has its own source, so muting the music does not silence it.
      if (sounds_ && toggleClip_) sounds_->PlayOneShot(toggleClip_);
      if (musicSource_) musicSource_->SetMute(!on);
      SetText(musicLabel_.get(), on ? "Music on" : "Music off");
    });
  }
  if (auto* s = Bind<Slider>("body/controls/left/slider")) {
    volumeLabel_ = Bind<Text>("body/controls/left/slider/readout");
    s->onValueChanged.Add([this](float v) {
      Audio::SetMasterVolume(v);
      char t[16];
      // Rounded to a whole percent: 0.456 shows as "46%".
      std::snprintf(t, sizeof t, "%d%%", static_cast<int>(std::lround(v * 100)));
      SetText(volumeLabel_.get(), t);
    });
  }
  if (auto* t = Bind<Toggle>("body/controls/right/toggleInput")) {
    input_ = t;
    inputLabel_ = Bind<Text>("body/controls/right/toggleInput/label");
    t->onValueChanged.Add([this](bool on) {
      // Only switching off acts here. The way back is the countdown in UpdateInput, since with the
      // event system disabled the player could not press the toggle again. Before Start has set
      // events_, this does nothing.
      if (on || !events_) return;
      if (sounds_ && toggleClip_) sounds_->PlayOneShot(toggleClip_);
      events_->SetEnabled(false);
      inputOffLeft_ = kInputOffSeconds;
      // Forgets the last number shown, so the first step of a new countdown is written whatever
      // the label said before.
      inputShown_ = -1;
    });
  }
  if (auto* f = Bind<InputField>("body/controls/right/field")) {
    field_ = f;
    f->onEndEdit.Add([this](const std::string& name) {
      if (!title_) return;
      // An empty name brings the standard heading back.
      title_->SetText(name.empty() ? "Widget Gallery" : "Hello, " + name + "!");
    });
  }

  list_ = Bind<ScrollRect>("body/listSection/list");
  scrollOffset_ = Bind<Text>("body/listSection/readouts/scrollOffset");
  scrollGlide_ = Bind<Text>("body/listSection/readouts/scrollGlide");
  scrollState_ = Bind<Text>("body/listSection/readouts/scrollState");
  BuildList();

  dial_ = Bind<Image>("body/images/tileFilled/dial/fill");

  if (auto* b = Bind<Button>("body/misc/tileCutout/stage/buttonGuide")) {
    guideCaption_ = Bind<Text>("body/misc/tileCutout/caption");
    b->onClick.Add([this] {
      Click();
      char s[32];
      std::snprintf(s, sizeof s, "Through %d", ++guideTaps_);
      SetText(guideCaption_.get(), s);
    });
  }
  if (auto* b = Bind<Button>("body/misc/tileAnimator/heart")) {
    // The animator sits on the same node as the button, so the heart is both what is pressed and
    // what moves.
    heart_ = Bind<Animator>("body/misc/tileAnimator/heart");
    animCaption_ = Bind<Text>("body/misc/tileAnimator/caption");
    b->onClick.Add([this] {
      Click();
      if (heart_) heart_->Play("Pop");
    });
  }
  if (auto* b = Bind<Button>("body/misc/tileBurst/buttonBurst")) {
    burst_ = Bind<ParticleSystem>("body/misc/tileBurst/burst");
    burstCaption_ = Bind<Text>("body/misc/tileBurst/caption");
    b->onClick.Add([this] {
      if (!burst_) return;
      if (sounds_ && burstClip_) sounds_->PlayOneShot(burstClip_);
      burst_->Restart();
      // The caption may still say "Landed" or an old count; forgetting the shown number makes the
      // next count appear even if it is the same.
      particlesShown_ = -1;
    });
    // Update writes counts only while the burst plays, so "Landed" stays until the next one
    // starts.
    if (burst_) burst_->onStopped.Add([this] {
      SetText(burstCaption_.get(), "Landed");
      particlesShown_ = -1;
    });
  }

  dropLabel_ = Bind<Text>("body/dragRow/dropZone/label");
  dropSlot_ = Bind<GameObject>("body/dragRow/dropZone/slot");

  if (auto* swipe = Bind<pinnet::UISwipeArea>("header")) {
    swipe->onSwipe.Add([this](Vector2 d) {
      // A swipe to the left turns forward and one to the right turns back. A mostly vertical
      // swipe, with x between -0.5 and 0.5, turns nothing, and ShowPage ignores a step past either
      // end.
      if (d.x < -0.5f) ShowPage(page_ + 1);
      else if (d.x > 0.5f) ShowPage(page_ - 1);
    });
  }
  if (GameObject* dots = gameObject()->Find("header/pageDots"))
    for (auto& dot : dots->children()) dots_.emplace_back(dot.get());
  // page_ is already 0, so this sets the pages and dots without a click sound. Deserialize has to
  // have filled pages_ by now, because ShowPage returns at once on an empty list.
  ShowPage(0);
}

void GalleryScreen::Deserialize(PropertyReader& props) {
  std::vector<GameObject*> pages;
  // Without the property the present pages stay. With it the list is replaced and null nodes are
  // dropped, which closes up the numbering: if the second of three is null, the third becomes page
  // 1.
  if (!props.ReadNodes("pages", pages)) return;
  pages_.clear();
  for (GameObject* g : pages)
    if (g) pages_.emplace_back(g);
}

void GalleryScreen::ShowPage(int index) {
  // Pages do not wrap round: a number outside the list changes nothing and makes no sound.
  if (pages_.empty() || index < 0 || index >= static_cast<int>(pages_.size())) return;
  // Compared before page_ is overwritten, so showing the current page again is silent.
  if (index != page_) Click();
  page_ = index;
  for (size_t i = 0; i < pages_.size(); ++i)
    if (GameObject* g = pages_[i].get()) g->SetActive(static_cast<int>(i) == index);
  // The page shown is a larger, darker dot.
  for (size_t i = 0; i < dots_.size(); ++i) {
    GameObject* dot = dots_[i].get();
    if (!dot) continue;
    bool shown = static_cast<int>(i) == index;
    dot->transform().localScale = shown ? Vector3{1.4f, 1.4f, 1} : Vector3{1, 1, 1};
    if (auto* img = dot->GetComponent<Image>()) img->color = shown ? Color::FromRGBA(0xE0609AFF) : Color::FromRGBA(0xE8C8D8FF);
  }
}

void GalleryScreen::Start() {
  events_ = EventSystem::current();
  // Brings the master volume into line with the slider before anyone moves it.
  if (Slider* s = gameObject()->Find<Slider>("slider")) Audio::SetMasterVolume(s->value());
}

void GalleryScreen::OnDestroy() {
  // Input must not stay off when the gallery goes while it is.
  if (EventSystem* es = events_.get(); es && !es->enabled()) es->SetEnabled(true);
}

void GalleryScreen::Click() {
  if (sounds_ && clickClip_) sounds_->PlayOneShot(clickClip_);
}

// The caller owns shown, the last number written, and this updates it only when it writes. Without
// a text node it stays as it was. With shown at 2, value 3, prefix "Input off " and suffix "s",
// the text becomes "Input off 3s" and shown becomes 3; the same call again does nothing.
void GalleryScreen::Show(Text* text, int& shown, int value, const char* prefix, const char* suffix) {
  if (!text || shown == value) return;
  shown = value;
  char s[48];
  std::snprintf(s, sizeof s, "%s%d%s", prefix, value, suffix);
  text->SetText(s);
}

void GalleryScreen::BuildList() {
  GameObject* row = gameObject()->Find("body/listSection/list/viewport/content/rowTemplate");
  if (!row) {
    Log::Error("gallery: the list has no rowTemplate");
    return;
  }
  // The copies become siblings of the template row, inside the content that scrolls.
  GameObject* content = row->parent();
  constexpr int kinds = static_cast<int>(std::size(kRows));
  for (int i = 0; i < kListRows; ++i) {
    // The remainder picks the kind and the quotient numbers the round. With 12 kinds, row 13 takes
    // kind 1 in round 2, so it is named "Top 2", and its amount is 120 + 35 * 13 = 575.
    const RowKind& kind = kRows[i % kinds];
    GameObject* r = Instantiate(row, content);
    r->SetName("row" + std::to_string(i));
    std::string name = std::string(kind.name) + " " + std::to_string(i / kinds + 1);
    if (auto* icon = r->Find("icon")) {
      if (auto* img = icon->GetComponent<Image>()) img->SetSprite(LoadSprite(std::string("art/ui/") + kind.icon));
    }
    if (auto* t = r->Find<Text>("name")) t->SetText(name);
    if (auto* t = r->Find<Text>("amount")) t->SetText(std::to_string(120 + 35 * i));
    if (auto* b = r->GetComponent<Button>()) {
      // The name is captured by value, because the local string is gone once this pass of the loop
      // ends.
      b->onClick.Add([this, name] {
        Click();
        if (pickReadout_) pickReadout_->SetText("Picked " + name);
      });
    }
    // The copy is switched on after it has been filled in; the template row itself is left as it
    // was.
    r->SetActive(true);
  }
}

void GalleryScreen::UpdateList() {
  ScrollRect* list = list_.get();
  if (!list || !list->content()) return;
  // Content moved up shows the rows further down: that is how far the list has scrolled.
  float offset = list->content()->anchoredPosition.y;
  bool dragging = list->dragging();
  // A release is seen as a change between two frames: dragging in the last one, not in this one.
  // The offset at that moment is the starting point for the glide readout.
  if (wasDragging_ && !dragging) {
    releasedAt_ = offset;
    released_ = true;
  }
  wasDragging_ = dragging;
  Show(scrollOffset_.get(), offsetShown_, static_cast<int>(std::lround(offset)), "Scrolled ");
  // Distance from the release point, in either direction: let go at 200 and now at 320 reads
  // "Glide 120". It is 0 during a drag and before the first release. A list that springs back past
  // that point counts up again from 0.
  int glide = released_ && !dragging ? static_cast<int>(std::lround(std::fabs(offset - releasedAt_))) : 0;
  Show(scrollGlide_.get(), glideShown_, glide, "Glide ");
  Vector2 v = list->velocity();
  // 0 is dragging, 1 gliding, 2 still. The two speeds are added and must pass 1 to count as
  // gliding, so a velocity of (0.3, 0.5) already reads "Still".
  int state = dragging ? 0 : (std::fabs(v.x) + std::fabs(v.y) > 1 ? 1 : 2);
  if (state != stateShown_ && scrollState_) {
    stateShown_ = state;
    scrollState_->SetText(state == 0 ? "Dragging" : state == 1 ? "Gliding" : "Still");
  }
}

void GalleryScreen::UpdateInput() {
  // Zero means that no countdown is running, which is the usual case.
  if (inputOffLeft_ <= 0) return;
  // Unscaled time keeps the wait the same length when game time is slowed or stopped.
  inputOffLeft_ -= Time::unscaledDeltaTime;
  if (inputOffLeft_ > 0) {
    // Rounded up, so 2.4 seconds left reads "Input off 3s" and the label does not reach 0 while
    // input is still off.
    Show(inputLabel_.get(), inputShown_, static_cast<int>(std::ceil(inputOffLeft_)), "Input off ", "s");
    return;
  }
  // The last step usually overshoots below zero; setting it to 0 marks the countdown as finished.
  inputOffLeft_ = 0;
  if (EventSystem* es = events_.get()) es->SetEnabled(true);
  // Sets the toggle back without calling its listeners, since input has already been restored
  // here.
  if (Toggle* t = input_.get()) t->SetIsOnWithoutNotify(true);
  SetText(inputLabel_.get(), "Input on");
}

void GalleryScreen::Update() {
  if (Input::GetBackKeyDown()) {
    // backPresses_ is both the count and the number shown: Show stores the raised value in it.
    // Without the readout the count therefore stays put, though the cover note still flips.
    Show(backReadout_.get(), backPresses_, backPresses_ + 1, "Back key: ");
    if (GameObject* note = coverNote_.get()) note->SetActive(!note->activeSelf());
  }
  UpdateInput();
  UpdateList();
  if (Image* dial = dial_.get()) {
    // A timer that runs round every three seconds.
    dial->fillAmount = static_cast<float>(std::fmod(Time::time, 3.0) / 3.0);
  }
  if (Animator* a = heart_.get(); a && animCaption_) {
    const std::string& state = a->GetCurrentState();
    // This compares the addresses of the state strings, not their text, so a change is noticed
    // when the animator hands back a different string object. The stored pointer is only compared
    // and not read through.
    if (&state != animShown_) {
      animShown_ = &state;
      animCaption_->SetText(state);
    }
  }
  if (ParticleSystem* p = burst_.get(); p && p->isPlaying()) Show(burstCaption_.get(), particlesShown_, p->particleCount(), "Flying ");
}

void GalleryScreen::Lifted(GalleryDraggable& item) {
  // Lifting any item other than the one in the slot leaves the slot and its label alone.
  if (inSlot_.get() != &item) return;
  inSlot_.reset();
  SetText(dropLabel_.get(), "Drop here");
}

void GalleryScreen::Dropped(GalleryDropArea&, GalleryDraggable& item) {
  GameObject* slot = dropSlot_.get();
  // With no slot the item is not placed, so the end of its drag sends it home.
  if (!slot) return;
  // The previous occupant leaves before the new item goes in, so the slot holds one item at a
  // time.
  if (GalleryDraggable* old = inSlot_.get(); old && old != &item) old->GoHome(true);
  // PlaceIn also sets the item's dropped_ flag, which keeps OnEndDrag from sending it home again.
  item.PlaceIn(slot);
  inSlot_ = &item;
  if (sounds_ && dropClip_) sounds_->PlayOneShot(dropClip_);
  if (dropLabel_) dropLabel_->SetText("Got the " + item.item);
}

// ---------------------------------------------------------------- GalleryDraggable

void GalleryDraggable::Deserialize(PropertyReader& props) { props.Read("item", item); }

void GalleryDraggable::Start() {
  // Lifting and placing change the parent, anchors, pivot and position, so the starting values are
  // kept here for GoHome to restore.
  home_ = gameObject()->parent();
  RectTransform& t = transform();
  homeAnchorMin_ = t.anchorMin;
  homeAnchorMax_ = t.anchorMax;
  homePivot_ = t.pivot;
  homePosition_ = t.anchoredPosition;
}

void GalleryDraggable::OnBeginDrag(PointerEventData&) {
  // Stops a flight home that is still running; otherwise it would pull against the pointer.
  StopAllRoutines();
  // Cleared at each pick-up, or an item placed once would count as dropped wherever it is let go
  // next.
  dropped_ = false;
  auto* screen = gameObject()->GetComponentInParent<GalleryScreen>();
  // Outside a gallery screen grabbed_ stays false, and the drag then neither moves the item nor
  // sends it home.
  if (!screen) return;
  screen->Lifted(*this);
  // Lifted above everything else while it moves.
  transform().SetParent(&screen->dragLayer()->transform(), true);
  transform().SetAsLastSibling();
  transform().localScale = {1.12f, 1.12f, 1};
  grabbed_ = true;
  // Measured after the change of parent, because OnDrag works in the space of the new one.
  grabPosition_ = transform().anchoredPosition;
}

void GalleryDraggable::OnDrag(PointerEventData& e) {
  if (!grabbed_) return;
  RectTransform* parent = transform().parent();
  if (!parent) return;
  Vector2 from, to;
  // Both points are turned into the parent's local space, so screen scaling does not change the
  // distance. Pressed at (100, 50) and now at (130, 40), an item grabbed at (10, 20) moves to (40,
  // 10). If either point cannot be converted, the item stays where it is for this event.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, e.pressPosition, from) ||
      !RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, e.position, to))
    return;
  // From the press, so the item stays under the finger though the drag starts past a threshold.
  transform().anchoredPosition = grabPosition_ + (to - from);
}

void GalleryDraggable::OnEndDrag(PointerEventData&) {
  transform().localScale = {1, 1, 1};
  bool wasGrabbed = grabbed_;
  grabbed_ = false;
  // An item that no slot took flies home. One that was not lifted in the first place is left where
  // it is.
  if (wasGrabbed && !dropped_) GoHome(true);
}

void GalleryDraggable::PlaceIn(GameObject* slot) {
  StopAllRoutines();
  dropped_ = true;
  RectTransform& t = transform();
  t.SetParent(&slot->transform(), false);
  // Centred anchors and pivot with a zero position put the item's middle on the slot's middle,
  // whatever its layout was at home.
  t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
  t.anchoredPosition = {0, 0};
  t.localScale = {1, 1, 1};
}

void GalleryDraggable::GoHome(bool animate) {
  StopAllRoutines();
  GameObject* home = home_.get();
  // If the home node is gone, the item stays under its present parent.
  if (!home) return;
  RectTransform& t = transform();
  // Taken before the parent and anchors change, and put back once they have, so the flight starts
  // where the item was let go.
  Vector3 world = t.position();
  t.SetParent(&home->transform(), false);
  t.anchorMin = homeAnchorMin_;
  t.anchorMax = homeAnchorMax_;
  t.pivot = homePivot_;
  t.localScale = {1, 1, 1};
  if (!animate) {
    t.anchoredPosition = homePosition_;
    return;
  }
  t.SetPosition(world);
  // The flight takes 0.3 seconds and overshoots slightly before it settles.
  StartRoutine(Tween::Move(t, homePosition_, 0.3f, Ease::OutBack));
}

// ---------------------------------------------------------------- GalleryDropArea

void GalleryDropArea::OnDrop(PointerEventData& e) {
  // Comes before the tests below, so the highlight also goes out when something else is dropped.
  Light(false);
  auto* item = e.pointerDrag ? e.pointerDrag->GetComponent<GalleryDraggable>() : nullptr;
  if (!item) return;
  if (auto* screen = gameObject()->GetComponentInParent<GalleryScreen>()) screen->Dropped(*this, *item);
}

void GalleryDropArea::OnPointerEnter(PointerEventData& e) {
  // Lights up only for a gallery item in mid-drag; a pointer just passing over, or another dragged
  // object, has no effect.
  if (e.dragging && e.pointerDrag && e.pointerDrag->GetComponent<GalleryDraggable>()) Light(true);
}

void GalleryDropArea::OnPointerExit(PointerEventData&) { Light(false); }

void GalleryDropArea::Light(bool on) {
  if (auto* img = GetComponent<Image>()) img->color = on ? Color::FromRGBA(0xFFE08AFF) : Color::White();
  transform().localScale = on ? Vector3{1.04f, 1.04f, 1} : Vector3{1, 1, 1};
}

}  // namespace app
