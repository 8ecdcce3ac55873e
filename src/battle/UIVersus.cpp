/*
 * Runs the face-off between the player and the opponent and hands over to the runway, and gives
 * scenarios a battle command. Showing the screen fills in both contestants from Battle and the
 * game data, tilts the halves to the screen's diagonal and starts a timed routine that carries the
 * hand-over. The command's submit step picks the best owned items, gives them to Battle and then
 * shows this same screen. Its state step notes the current theme, which a later "theme same" or
 * "theme other" compares against.
 */
#include "battle/UIVersus.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "battle/Battle.h"
#include "battle/UIBattle.h"
#include "battle/UIMatch.h"
#include "config/GameResources.h"
#include "config/ItemConfig.h"
#include "core/GameManager.h"
#include "dressup/UIDressUp.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "state/GameData.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "util/AudioManager.h"

namespace pinnet {

namespace {

constexpr float kPi = 3.14159265358979f;

GameData& Data() { return GameManager::Instance()->gameData(); }

}  // namespace

void UIVersus::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(animator, "animator");
  bind(avatarBot, "avatarBot");
  bind(avatarPlayer, "avatarPlayer");
  bind(textBotName, "textBotName");
  bind(textPlayerName, "textPlayerName");
  bind(lineCut, "lineCut");
  for (const char* name : {"maskPlayer", "maskBot"}) masks.emplace_back(bind.Find<engine::GameObject>(name));
  for (const char* name : {"backgroundPlayer", "backgroundBot"})
    backgrounds.emplace_back(bind.Find<engine::GameObject>(name));
  // Tilted here once and again at each Show, so a screen whose shape changed in between still gets
  // the right angle.
  Layout();
}

// Only the ratio of the sides counts: 1080 by 1920 gives about 29.4 degrees, a square 45.
float UIVersus::DiagonalAngle(float width, float height) {
  // The angle between the up vector and (1, H / W).
  if (width <= 0) return 0;  // an endless diagonal stands upright
  float x = 1, y = height / width;
  float lengths = std::sqrt(x * x + y * y);
  if (lengths < 1e-15f) return 0;
  // The clamp keeps a ratio rounded just past 1 from turning acos into NaN.
  return std::acos(std::clamp(y / lengths, -1.0f, 1.0f)) * 180.0f / kPi;
}

void UIVersus::Layout() {
  float width = 0, height = 0;
  // The camera's aspect stands for a width at height 1, which is enough for the angle. Without a
  // camera, or with an aspect of 0, the layer's own rectangle is used.
  if (engine::Camera* camera = GameUI::RenderCamera()) {
    width = camera->aspect();
    height = 1;
  }
  engine::Rect layer = transform().rect();
  if (width <= 0) {
    width = layer.width;
    height = layer.height;
  }
  float theta = DiagonalAngle(width, height);
  // The halves reach along the whole diagonal, so no corner of a tall screen is left bare.
  float diagonal = std::sqrt(layer.width * layer.width + layer.height * layer.height);
  for (const auto& mask : masks) {
    if (!mask) continue;
    engine::RectTransform& r = mask->transform();
    r.localEulerAngles = {0, 0, theta};
    // Only the length changes, the width stays as laid out. A layer of 1080 by 1920 gives about
    // 2203.
    r.sizeDelta = {r.sizeDelta.x, diagonal};
  }
  for (const auto& background : backgrounds)
    if (background) background->transform().localEulerAngles = {0, 0, -theta};
  // The line is drawn lying down: turned up to the halves' shared edge.
  if (lineCut) lineCut->transform().localEulerAngles = {0, 0, 90 + theta};
}

void UIVersus::Show() {
  AudioManager::Instance()->StopMusic();
  const GameData& data = Data();
  if (avatarBot) avatarBot->SetSprite(UIMatch::Picture("UI", "Avatar_{0}", Battle::BotID()));
  if (avatarPlayer) avatarPlayer->SetSprite(UIMatch::Picture("UI", "Avatar_{0}", data.profile.avatar));
  if (textBotName) textBotName->SetText(Battle::BotName());
  if (textPlayerName) textPlayerName->SetText(data.profile.name);
  Layout();
  UILayer::Show();
  // A face-off still waiting from an earlier Show would otherwise run on beside the new one,
  // hiding the screen early and starting the battle twice.
  StopAllRoutines();
  StartRoutine(FaceOff());
}

engine::Routine UIVersus::FaceOff() {
  if (animator) animator->Play(kFadeIn);
  co_await engine::Seconds(kFaceOffTime);
  // The runway is set up beneath while the faces still cover it, and starts as they leave.
  UIBattle* battle = GameUI::Get<UIBattle>();
  battle->Show();
  // The dress-up screen goes only after the runway has been shown, and is left alone when it isn't
  // up.
  if (UIDressUp* dressUp = GameUI::Get<UIDressUp>(); dressUp && dressUp->IsActive()) dressUp->Hide();
  if (animator) animator->Play(kFadeOut);
  co_await engine::Seconds(kFadeOutTime);
  Hide();
  // The battle starts 4.5 seconds after the face-off began: 3 for the faces and 1.5 for the fade.
  battle->StartBattle();
}

// ---------------------------------------------------------------- scenario commands

namespace {

// The highest-scoring owned item of each type of a table.
template <class Table>
std::map<int32_t, ItemRef> BestOwned(const std::vector<ItemData>& owned) {
  // Keyed by item type. Stays empty when the table can't be had.
  std::map<int32_t, ItemRef> best;
  auto table = GameResources::Config<Table>();
  if (!table) return best;
  for (const ItemData& type : owned)
    for (int32_t id : type.items) {
      ItemRef item = table->GetItem(type.type, id);
      // The lookup makes an entry even if the table has no such item, so a type can map to a null
      // item and callers must check for it. On equal scores the first item found stays.
      ItemRef& kept = best[type.type];
      if (item && (!kept || item->Score() > kept->Score())) kept = item;
    }
  return best;
}

// A type that is absent or has a null item counts as 0, so a top without a bottom can still be
// weighed against a dress.
int32_t ScoreOf(const std::map<int32_t, ItemRef>& items, Outfits type) {
  auto it = items.find(ToInt(type));
  return it != items.end() && it->second ? it->second->Score() : 0;
}

}  // namespace

void SubmitBestOwnedLook() {
  const GameData& data = Data();
  std::map<int32_t, ItemRef> outfits = BestOwned<OutfitConfig>(data.outfits);
  // A dress must score strictly more to win. With a dress of 50, a top of 30 and a bottom of 20
  // the pair is kept and the dress dropped, so the two are never submitted together.
  if (ScoreOf(outfits, Outfits::Dress) > ScoreOf(outfits, Outfits::Top) + ScoreOf(outfits, Outfits::Bottom)) {
    outfits.erase(ToInt(Outfits::Top));
    outfits.erase(ToInt(Outfits::Bottom));
  } else {
    outfits.erase(ToInt(Outfits::Dress));
  }
  std::map<int32_t, ItemRef> makeups = BestOwned<MakeupConfig>(data.makeUps);
  std::vector<ItemRef> outfitList, makeupList;
  for (auto& [type, item] : outfits)
    if (item) outfitList.push_back(item);
  for (auto& [type, item] : makeups)
    if (item) makeupList.push_back(item);
  Battle::Submit(std::move(outfitList), std::move(makeupList));
}

namespace {

// Empty until "battle state" has run once, then kept between commands for as long as the program
// runs.
std::optional<int32_t>& NotedTheme() {
  static std::optional<int32_t> theme;
  return theme;
}

// battle submit | state | theme N|same|other
std::string BattleCommand(const std::vector<std::string>& args) {
  if (args.empty()) return "battle needs submit, state or theme";
  // Checked ahead of every step, since submit and state read the game data through the manager.
  if (!GameManager::Existing()) return "there is no game manager";
  const std::string& what = args[0];
  if (what == "submit") {
    if (args.size() != 1) return "battle submit takes no arguments";
    SubmitBestOwnedLook();
    GameUI::Get<UIVersus>()->Show();
    return {};
  }
  if (what == "state") {
    // Each contestant's total is the outfit score plus the makeup score.
    int32_t player = Battle::ScoreCalculate(Battle::PlayerOutfits()) + Battle::ScoreCalculate(Battle::PlayerMakeups());
    int32_t bot = Battle::ScoreCalculate(Battle::BotOutfits()) + Battle::ScoreCalculate(Battle::BotMakeups());
    bool first = !Data().guide.battle;
    // The rule's winner needs no draw: the first battle and a tie both go to the player.
    bool playerWins = first || player >= bot;
    NotedTheme() = Battle::Theme();
    engine::Log::Info("battle: theme " + std::to_string(Battle::Theme()) + " (" +
                      std::string(EnumName<Themes>(Battle::Theme())) + "), opponent " + std::to_string(Battle::BotID()) +
                      " " + Battle::BotName() + ", player total " + std::to_string(player) + ", bot total " +
                      std::to_string(bot) + (first ? ", first battle" : "") + ", winner " +
                      (playerWins ? "player" : "bot"));
    return {};
  }
  if (what == "theme") {
    if (args.size() != 2) return "battle theme needs N, same or other";
    int32_t theme = Battle::Theme();
    if (args[1] == "same" || args[1] == "other") {
      if (!NotedTheme()) return "battle theme " + args[1] + " needs an earlier battle state";
      bool same = theme == *NotedTheme();
      // Fails when the finding and the request disagree: with theme 4 both noted and current,
      // "same" passes and "other" reports the two themes.
      if (same != (args[1] == "same"))
        return "the theme is " + std::to_string(theme) + ", the noted one " + std::to_string(*NotedTheme());
      return {};
    }
    // No value comes back for text that isn't a whole number from 1 to 9, so one message covers
    // both cases.
    std::optional<int64_t> want = engine::Scenario::WholeNumber(args[1], 1, 9);
    if (!want) return "battle theme needs a theme from 1 to 9, same or other, not " + args[1];
    if (theme != *want) return "the theme is " + std::to_string(theme) + ", not " + args[1];
    return {};
  }
  return "battle knows no " + what;
}

}  // namespace

void RegisterBattleCommands() {
  engine::Scenario::AddCommand("battle", "battle submit|state|theme N|same|other",
                               "submits the player's best owned look and shows the versus screen, logs the battle "
                               "(theme, opponent, totals, the rule's winner; notes the theme), or checks the theme "
                               "(same as or other than the noted one)",
                               BattleCommand);
}

}  // namespace pinnet
