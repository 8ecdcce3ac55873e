/*
 * Plays the search for an opponent and a theme as a show whose outcome Battle has already drawn:
 * the flickering avatars and the jumping highlight end on Battle::BotID() and Battle::Theme().
 * Show fills the cards and starts FindOpponents, which runs on into ThemeMatching; that makes the
 * drawn theme's card pressable, offers the others for a video and brings up the play button. A
 * pressed card or a rewarded video sets the theme in Battle, and the highlight is then moved to
 * match. Play closes this screen and opens dress-up.
 */
#include "battle/UIMatch.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "battle/Battle.h"
#include "battle/UIButtonTheme.h"
#include "config/Enums.h"
#include "config/GameResources.h"
#include "core/GameManager.h"
#include "dressup/UIDressUp.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scenario.h"
#include "engine/World.h"
#include "engine/Template.h"
#include "engine/anim/Animator.h"
#include "engine/render/Graphic.h"
#include "engine/render/Particles.h"
#include "state/GameData.h"
#include "story/UIGuide.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "ui/UIButton.h"
#include "util/AudioManager.h"
#include "util/GameExtensions.h"
#include "util/GameHelper.h"

namespace pinnet {

namespace {

GameData& Data() { return GameManager::Instance()->gameData(); }

void Play(const char* sound) { AudioManager::Instance()->PlaySound(sound); }

}  // namespace

// Picture("UI", "Avatar_{0}", 3) looks up Avatar_3 in the list UI. A missing list or picture gives
// a warning and null, which the callers pass on as the sprite.
std::shared_ptr<engine::Sprite> UIMatch::Picture(const char* list, const char* format, int32_t number) {
  std::string name = GameHelper::CreateText(format, number);
  auto assets = GameResources::Load(list);
  auto sprite = assets ? assets->Get<engine::Sprite>(name) : nullptr;
  if (!sprite) engine::Log::Warning("no picture " + name + " in the asset list " + list + "; the image stays empty");
  return sprite;
}

// ---------------------------------------------------------------- creation

void UIMatch::Deserialize(engine::PropertyReader& props) {
  UILayer::Deserialize(props);
  int value = minimumTheme;
  if (props.Read("minimumTheme", value)) {
    if (value < 2) engine::Log::Error("UIMatch: minimumTheme " + std::to_string(value) + " is below 2; 2 cards are offered");
    // With a single card ThemeMatching would skip its roulette and there would be no other theme
    // to swap to.
    minimumTheme = std::max(value, 2);
  }
}

void UIMatch::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(animator, "animator");
  bind(botAvatar, "botAvatar");
  bind(playerAvatar, "playerAvatar");
  bind(textBotName, "textBotName");
  bind(textPlayerName, "textPlayerName");
  bind(arrowSelect, "arrowSelect");
  bind(selection, "selection");
  bind(matchedBot, "matchedBot");
  bind(matchedTheme, "matchedTheme");
  bind(buttonPlay, "buttonPlay");
  // The card laid out in the template becomes entry 0, from which Show clones the rest.
  if (UIButtonTheme* card = bind.Find<UIButtonTheme>("cardTheme")) buttonThemes.push_back(card);
  if (UIButton* b = buttonPlay.get()) b->onClick.Add([this] { OnButtonPlayClick(); });
}

// ---------------------------------------------------------------- show and hide

void UIMatch::Show(bool replay) {
  // Has to come before the cards are chosen, since GetRandomThemes keeps Battle::Theme() among
  // them. For a rematch the caller must already have drawn it with Battle::Replay().
  if (!replay) Battle::FindOpponent();
  const GameData& data = Data();
  if (textPlayerName) textPlayerName->SetText(data.profile.name);
  if (playerAvatar) playerAvatar->SetSprite(Picture("UI", "Avatar_{0}", data.profile.avatar));

  GameExtensions::DeactivateObjectInList(buttonThemes);
  if (!buttonThemes.empty()) {
    UIButtonTheme* tmpl = buttonThemes[0];
    engine::GameObject* parent = tmpl->gameObject()->parent();
    for (int32_t theme : GetRandomThemes()) {
      UIButtonTheme* card = GameExtensions::CloneObjectInList(buttonThemes, tmpl, parent);
      if (!card) continue;
      std::string name = GameHelper::NicifyName(EnumName<Themes>(theme));
      card->OnStart(theme, name, Picture("UI", "Theme_{0}", theme), [this](int32_t t) { OnThemeSelect(t); },
                    [this](int32_t t) { OnThemeChange(t); });
      card->gameObject()->SetName(GameHelper::CreateText(kCardName, theme));
      GameExtensions::Reset(card->transform(), engine::Space::Self);
      // Reused cards come back in the shown order.
      card->transform().SetAsLastSibling();
    }
  }
  UILayer::Show();
  // Two running shows would move the same highlight and avatar, so an unfinished one is stopped
  // first.
  if (findOpponents_.id) StopRoutine(findOpponents_);
  findOpponents_ = StartRoutine(FindOpponents());
  // The first battle's show takes no touches; TryActiveBattleGuide allows them again at its end,
  // or Hide if the screen closes earlier.
  if (!data.guide.battle) GameUI::Interactable(false);
}

void UIMatch::Hide() {
  StopAllRoutines();
  // Hidden before the first battle's step was taken: its overlay goes too.
  if (IsActive() && !Data().guide.battle) {
    // The play press also comes through here with guide.battle still unset, as the flag waits for
    // a booked result, so this closes the overlay on the normal way out too. IsActive() has to be
    // asked before UILayer::Hide().
    UIGuide* guide = GameUI::Get<UIGuide>();
    if (guide->IsShown()) guide->Hide();
    GameUI::Interactable(true);
  }
  findOpponents_ = {};
  UILayer::Hide();
}

std::vector<int32_t> UIMatch::GetRandomThemes() const {
  std::vector<int32_t> themes;
  for (const auto& [theme, name] : EnumEntries<Themes>()) themes.push_back(ToInt(theme));
  // Sorted so that a seed gives the same cards whatever order EnumEntries lists the themes in.
  std::sort(themes.begin(), themes.end());
  if (themes.size() > 1) GameExtensions::Shuffle(themes);
  if (static_cast<size_t>(minimumTheme) >= themes.size()) return themes;
  // The drawn theme always stays among the cards.
  size_t keep = static_cast<size_t>(std::max(minimumTheme, 1));
  // With 6 themes and minimumTheme 4, two are erased; a draw that hits the battle's theme is
  // thrown away and repeated. As keep is at least 1, the loop runs only while another theme is
  // left to erase.
  while (themes.size() > keep) {
    size_t index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(themes.size())));
    if (themes[index] == Battle::Theme()) continue;
    themes.erase(themes.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return themes;
}

// ---------------------------------------------------------------- the show

engine::Routine UIMatch::FindOpponents() {
  if (textBotName) textBotName->SetText("");
  if (arrowSelect) arrowSelect->SetActive(false);
  if (selection) selection->SetActive(false);
  if (buttonPlay) buttonPlay->gameObject()->SetActive(false);
  // Matches no avatar, so the first draw is accepted; later ones are repeated until the picture
  // changes.
  int last = -1;
  // These draws use the shared random source as well, so another number of flickers changes what
  // the same seed draws afterwards.
  for (int count = 0; count < kFlickers; ++count) {
    int avatar = last;
    while (avatar == last) avatar = engine::Random::Range(1, Battle::kBots + 1);
    last = avatar;
    if (botAvatar) botAvatar->SetSprite(Picture("UI", "Avatar_{0}", avatar));
    Play(kTick);
    co_await engine::Seconds(kStepTime);
  }
  if (botAvatar) botAvatar->SetSprite(Picture("UI", "Avatar_{0}", Battle::BotID()));
  if (textBotName) textBotName->SetText(Battle::BotName());
  co_await PlayParticle(matchedBot.get());
  if (animator) animator->Play(kMatchState);
  co_await engine::Seconds(kMatchTime);
  co_await ThemeMatching();
}

engine::Routine UIMatch::ThemeMatching() {
  std::vector<UIButtonTheme*> cards = ShownCards();
  if (selection) selection->SetActive(true);
  // The redraw below ends only if there is a second index to land on, so one card gets no
  // roulette.
  if (cards.size() >= 2) {
    int lastIndex = 0;
    for (int count = 0; count < kRouletteMoves; ++count) {
      int index = lastIndex;
      while (index == lastIndex) index = engine::Random::Range(0, static_cast<int>(cards.size()));
      lastIndex = index;
      SetThemeSelection(cards[static_cast<size_t>(index)]->gameObject());
      Play(kTick);
      co_await engine::Seconds(kStepTime);
    }
  }
  UpdateThemeSelection();
  if (arrowSelect) arrowSelect->SetActive(true);
  co_await PlayParticle(matchedTheme.get());
  for (UIButtonTheme* card : cards) {
    // The swap buttons appear one step apart, while the battle's own card becomes pressable
    // without a wait.
    if (card->Theme != Battle::Theme()) {
      card->SetButtonChangeActive(true);
      co_await engine::Seconds(kStepTime);
    } else {
      card->Interactable(true);
    }
  }
  co_await engine::Seconds(kPlayDelay);
  if (buttonPlay) buttonPlay->gameObject()->SetActive(true);
  TryActiveBattleGuide();
}

engine::Routine UIMatch::PlayParticle(engine::ParticleSystem* particleSystem) {
  if (!particleSystem) co_return;
  particleSystem->Restart();
  Play(kSelection);
  co_await engine::Seconds(particleSystem->StartLifetime());
}

// ---------------------------------------------------------------- selection and swap

std::vector<UIButtonTheme*> UIMatch::ShownCards() const {
  // The cards in their drawing order, which is the order they were filled in.
  std::vector<UIButtonTheme*> shown;
  if (buttonThemes.empty()) return shown;
  engine::GameObject* parent = buttonThemes[0]->gameObject()->parent();
  if (!parent) return shown;
  // Taking only active children leaves out cards that an earlier show used and this one did not.
  for (const auto& child : parent->children())
    if (child && child->activeSelf())
      if (UIButtonTheme* card = child->GetComponent<UIButtonTheme>()) shown.push_back(card);
  return shown;
}

// Read from where the highlight hangs and not from Battle::Theme(), so that a check can compare
// the two.
UIButtonTheme* UIMatch::SelectedCard() const {
  if (!selection || !selection->activeSelf() || !selection->parent()) return nullptr;
  return selection->parent()->GetComponent<UIButtonTheme>();
}

// True through the roulette as well, because FindOpponents awaits ThemeMatching.
bool UIMatch::ShowRunning() const { return engine::Routines::IsRunning(findOpponents_); }

// When no shown card has the battle's theme, the highlight stays where it is.
void UIMatch::UpdateThemeSelection() {
  for (UIButtonTheme* card : ShownCards())
    if (card->Theme == Battle::Theme()) {
      SetThemeSelection(card->gameObject());
      return;
    }
}

void UIMatch::SetThemeSelection(engine::GameObject* parent) {
  if (!selection || !parent) return;
  selection->SetParent(parent, false);
  GameExtensions::Reset(selection->transform(), engine::Space::Self);
}

void UIMatch::OnThemeSelect(int32_t theme) {
  // Set first, because UpdateThemeSelection finds the card by Battle::Theme().
  Battle::SetTheme(theme);
  UpdateThemeSelection();
}

void UIMatch::OnThemeChange(int32_t theme) {
  // The video can end after this screen was closed or destroyed; the callback then finds no active
  // screen and changes nothing.
  engine::Ref<UIMatch> self = this;
  GameManager::Instance()->ShowRewardedVideo(kAdPlacement, [self, theme] {
    UIMatch* match = self.get();
    if (!match || !match->IsActive()) return;
    for (UIButtonTheme* card : match->ShownCards())
      if (card->Theme == theme) {
        // From here the card works like the drawn one and stays pressable until the next Show, so
        // going back to it costs no second video.
        card->SetButtonChangeActive(false);
        card->Interactable(true);
        break;
      }
    match->OnThemeSelect(theme);
  });
}

// ---------------------------------------------------------------- play and the first battle

void UIMatch::TryActiveBattleGuide() {
  if (Data().guide.battle) return;
  if (buttonPlay) {
    // The button's centre: its pivot sits on its bottom edge.
    engine::Vector3 corners[4];
    buttonPlay->transform().GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: x 100 and 300, y 40
    // and 120 give (200, 80), then raised by kGuideRaise.
    engine::Vector3 position{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2 + kGuideRaise, corners[0].z};
    GameUI::Get<UIGuide>()->SetTouchPoint(position, {kGuideWidth, kGuideHeight}, 1, false, [this] { OnButtonPlayClick(); });
  }
  // The overlay stops every touch but the marked one.
  GameUI::Interactable(true);
}

void UIMatch::OnButtonPlayClick() {
  // Hiding first stops the show and clears the first battle's overlay before dress-up opens.
  Hide();
  if (UIDressUp* dressUp = GameUI::Get<UIDressUp>()) dressUp->Show();
}

// ---------------------------------------------------------------- scenario checks

namespace {

// match selected | pressable T ... | cards N
std::string MatchCommand(const std::vector<std::string>& args) {
  // An empty result means the check passed; any other text says what did not match.
  if (args.empty()) return "match needs selected, pressable or cards";
  UIMatch* match = engine::World::FindObjectOfType<UIMatch>(true);
  if (!match) return "there is no match screen";
  const std::string& what = args[0];
  if (what == "selected") {
    UIButtonTheme* card = match->SelectedCard();
    if (!card) return "the highlight stands on no card";
    if (card->Theme != Battle::Theme())
      return "the highlight stands on theme " + std::to_string(card->Theme) + ", the battle's is " + std::to_string(Battle::Theme());
    if (!match->arrowSelect || !match->arrowSelect->activeInHierarchy()) return "the arrow at the chosen theme is not shown";
    return {};
  }
  if (what == "pressable") {
    std::vector<int32_t> want, shown;
    for (size_t i = 1; i < args.size(); ++i) {
      std::optional<int64_t> theme = engine::Scenario::WholeNumber(args[i], 1, 9);
      if (!theme) return "match pressable needs themes from 1 to 9, not " + args[i];
      want.push_back(static_cast<int32_t>(*theme));
    }
    for (UIButtonTheme* card : match->ShownCards())
      if (card->IsInteractable()) shown.push_back(card->Theme);
    // Sorting makes the order of the arguments irrelevant, but a theme named twice does not match.
    // With no themes given, the check passes when no card is pressable.
    std::sort(want.begin(), want.end());
    std::sort(shown.begin(), shown.end());
    if (want != shown) {
      std::string list;
      for (int32_t t : shown) list += " " + std::to_string(t);
      return "the pressable cards are" + (list.empty() ? std::string(" none") : list);
    }
    return {};
  }
  if (what == "cards") {
    std::optional<int64_t> n = args.size() == 2 ? engine::Scenario::WholeNumber(args[1], 0, 100) : std::nullopt;
    if (!n) return "match cards needs one number";
    size_t count = match->ShownCards().size();
    if (static_cast<int64_t>(count) != *n) return std::to_string(count) + " cards are shown, not " + args[1];
    return {};
  }
  return "match knows no " + what;
}

}  // namespace

void RegisterMatchCommands() {
  engine::Scenario::AddCommand("match", "match selected|pressable T ...|cards N",
                               "checks that the highlight and arrow stand on the battle's theme card, which theme "
                               "cards are pressable, or how many cards are shown",
                               MatchCommand);
}

}  // namespace pinnet
