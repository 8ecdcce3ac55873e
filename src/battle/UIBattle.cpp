/*
 * Plays the runway from two bare dolls up to the result screen. Show() undoes the last show and
 * fills in names, pictures and zero counters; StartBattle() then starts the parent routine
 * Showing(), which judges first and runs one ShowOff() per doll side by side. The two report
 * through the done flags, and once both are set the winner is staged and the result opened.
 * StopShow() is the common way out, used before every restart and on hiding. The scenario checks
 * at the end compare what is on screen with the stored judgement.
 */
#include "battle/UIBattle.h"

#include <string>

#include "battle/UIMatch.h"
#include "battle/UIResult.h"
#include "config/Enums.h"
#include "core/GameManager.h"
#include "dressup/Pinnet.h"
#include "dressup/UIPreview.h"
#include "engine/Assert.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scenario.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/Graphic.h"
#include "engine/render/Particles.h"
#include "state/GameData.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "ui/UITextNumber.h"
#include "util/AudioManager.h"

namespace pinnet {

namespace {

const GameData& Data() { return GameManager::Instance()->gameData(); }

engine::GameObject* PanelOf(UITextNumber* text) { return text ? text->gameObject()->parent() : nullptr; }

void SetActive(engine::GameObject* g, bool active) {
  if (g) g->SetActive(active);
}

}  // namespace

// ---------------------------------------------------------------- creation

void UIBattle::Deserialize(engine::PropertyReader& props) {
  UILayer::Deserialize(props);
  std::string path;
  // A missing or empty path leaves the template unset, which ShowOff() accepts by leaving out the
  // sparkle; a path that loads nothing is reported as a failure.
  if (!props.Read("makeUpParticle", path) || path.empty()) return;
  if (auto tmpl = engine::LoadTemplate(path)) makeUpParticle = PoolTemplate(tmpl);
  else props.Fail("makeUpParticle", "no template " + path);
}

void UIBattle::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(background, "background");
  bind(confettiParticle, "confettiParticle");
  bind(player, "player");
  bind(avatarPlayer, "avatarPlayer");
  bind(textPlayerName, "textPlayerName");
  bind(playerPreview, "playerPreview");
  bind(textPlayerScore, "textPlayerScore");
  bind(playerPinnet, "playerPinnet");
  bind(playerEquipParticle, "playerEquipParticle");
  bind(bot, "bot");
  bind(avatarBot, "avatarBot");
  bind(textBotName, "textBotName");
  bind(botPreview, "botPreview");
  bind(textBotScore, "textBotScore");
  bind(botPinnet, "botPinnet");
  bind(botEquipParticle, "botEquipParticle");
  if (Pinnet* doll = botPinnet.get()) doll->Initialise();
  if (Pinnet* doll = playerPinnet.get()) doll->Initialise();
}

// ---------------------------------------------------------------- show and hide

void UIBattle::StopShow() {
  // Ends Showing() and both ShowOff() routines together. Stopping only the handle in showing_
  // would not cover the two dressing routines, which are started separately.
  StopAllRoutines();
  showing_ = {};
  // A count still running would report to a dressing sequence that is gone.
  for (UITextNumber* text : {textBotScore.get(), textPlayerScore.get()})
    if (text) text->UpdateDirectNumber(text->number);
}

void UIBattle::Show() {
  StopShow();
  // From here Judged() returns null until Showing() has judged the new battle, so the totals of
  // the last one cannot be read by mistake.
  judged_ = false;
  // The last show ended with the loser's side and the winner's score panel switched off and the
  // confetti on. The screen is kept when hidden, so all of that has to be put back here.
  SetActive(bot.get(), true);
  SetActive(player.get(), true);
  SetActive(confettiParticle.get(), false);
  SetActive(PanelOf(textBotScore.get()), true);
  SetActive(PanelOf(textPlayerScore.get()), true);

  const GameData& data = Data();
  // Theme, opponent and profile are read once, at this moment; a later change in Battle does not
  // reach the pictures already set.
  if (background) background->SetSprite(UIMatch::Picture("Themes", "Background_{0}", Battle::Theme()));
  if (avatarPlayer) avatarPlayer->SetSprite(UIMatch::Picture("UI", "Avatar_{0}", data.profile.avatar));
  if (avatarBot) avatarBot->SetSprite(UIMatch::Picture("UI", "Avatar_{0}", Battle::BotID()));
  if (textPlayerName) textPlayerName->SetText(data.profile.name);
  if (textBotName) textBotName->SetText(Battle::BotName());

  if (UITextNumber* text = textBotScore.get()) text->UpdateDirectNumber(0);
  if (UITextNumber* text = textPlayerScore.get()) text->UpdateDirectNumber(0);
  if (Pinnet* doll = playerPinnet.get()) doll->Clear();
  if (UIPreview* preview = playerPreview.get()) preview->Restart();
  if (Pinnet* doll = botPinnet.get()) doll->Clear();
  if (UIPreview* preview = botPreview.get()) preview->Restart();
  // The layer is shown last, when dolls, counters and pictures are already in their starting
  // state.
  UILayer::Show();
}

void UIBattle::Hide() {
  // Stopping comes first: a show left running would open the result screen after the runway was
  // hidden.
  StopShow();
  UILayer::Hide();
}

void UIBattle::StartBattle() {
  ENGINE_ASSERT(IsActive(), "UIBattle::StartBattle() on a hidden screen: call Show() first, while the versus screen covers");
  StopShow();
  // Both flags must be false before Showing() starts, as leftovers from the last battle would end
  // its wait before the new dolls are dressed.
  botShowOffDone = false;
  playerShowOffDone = false;
  showing_ = StartRoutine(Showing());
  AudioManager::Instance()->PlayMusic(kMusic, true);
}

bool UIBattle::Running() const { return engine::Routines::IsRunning(showing_); }

// ---------------------------------------------------------------- the show

engine::Routine UIBattle::Showing() {
  // Judge() makes random draws, so it is called once here and its answer kept; the counters, the
  // winner's staging, the result and the scenario checks all use this one copy.
  judgement_ = Battle::Judge();
  judged_ = true;
  const int32_t playerScore = judgement_.playerScore;
  const int32_t botScore = judgement_.botScore;

  // The count begins at the make-up total, since the make-up goes on in one step. With make-up
  // worth 7 and pieces worth 10 and 5 the counter goes 7, 17, 22 and then takes the judged total,
  // say 24 if the player was lifted.
  StartRoutine(ShowOff(Battle::ScoreCalculate(Battle::PlayerMakeups()), playerScore, Battle::PlayerOutfits(),
                       Battle::PlayerMakeups(), playerPinnet.get(), textPlayerScore.get(), playerEquipParticle.get(),
                       &playerShowOffDone));
  StartRoutine(ShowOff(Battle::ScoreCalculate(Battle::BotMakeups()), botScore, Battle::BotOutfits(), Battle::BotMakeups(),
                       botPinnet.get(), textBotScore.get(), botEquipParticle.get(), &botShowOffDone));
  // The looks may have different numbers of pieces, so the doll that is finished first waits here
  // for the other.
  co_await engine::Until([this] { return playerShowOffDone && botShowOffDone; });

  // The staging asks whether the bot is ahead, the result below whether the player is. The two
  // agree only because the judged totals are never equal, which Judge() has to ensure.
  const bool botWins = playerScore < botScore;
  Pinnet* winnerDoll = botWins ? botPinnet.get() : playerPinnet.get();
  UIPreview* winnerPreview = botWins ? botPreview.get() : playerPreview.get();
  // Held as a Ref because the preview's callback may run later, when the node could already be
  // gone; SetActive() then gets null and does nothing.
  engine::Ref<engine::GameObject> loserSide = botWins ? player : bot;
  if (winnerDoll) winnerDoll->SetOrder(kWinnerOrder);
  if (winnerPreview && winnerPreview->Find(kWinnerPreset)) {
    winnerPreview->Preview(kWinnerPreset, [loserSide] { SetActive(loserSide.get(), false); });
  } else {
    SetActive(loserSide.get(), false);  // no framing to step into: the loser leaves at once
  }
  // This is the winner's own panel; the loser's whole side is switched off separately.
  SetActive(PanelOf(botWins ? textBotScore.get() : textPlayerScore.get()), false);
  SetActive(confettiParticle.get(), true);
  AudioManager::Instance()->PlaySound(kWinnerSound);
  co_await engine::Seconds(kWinnerTime);

  OpenResult(playerScore > botScore, playerScore);
}

engine::Routine UIBattle::ShowOff(int32_t startScore, int32_t finalScore, std::vector<ItemRef> items,
                                  std::vector<ItemRef> makeups, Pinnet* pinnet, UITextNumber* textNumber,
                                  engine::ParticleSystem* equipParticle, bool* end) {
  int32_t score = startScore;
  bool next = false;
  // The counter reports through `next`: StopShow() ends the count whenever it stops this routine.
  auto done = [&next] { next = true; };
  AudioManager* audio = AudioManager::Instance();
  co_await engine::Seconds(kFirstStepDelay);

  // Make-up: all of it at once, with a sparkle on the face.
  if (pinnet)
    for (const ItemRef& item : makeups)
      if (item) pinnet->Equip(static_cast<MakeUps>(item->ItemType()), item);
  // The sound and the first count come even without make-up. The counter is then sent from 0 to 0,
  // and the wait below still needs its done call, or the dressing would never go on.
  audio->PlaySound(kEquipSound);
  if (pinnet && !makeUpParticle.IsNone())
    ObjectPool::SpawnEffect(makeUpParticle, pinnet->FacePosition(), context.get(), "Particles");
  if (textNumber) {
    textNumber->UpdateNumber(score, done);
    co_await engine::Until([&next] { return next; });
  }

  // Then the outfit, piece by piece.
  for (const ItemRef& item : items) {
    // An empty slot costs no time: no sound, no count and no pause.
    if (!item) continue;
    // Must be cleared before UpdateNumber(): the previous count left it true, and the wait below
    // would pass at once.
    next = false;
    // ItemType() is a plain number that means an Outfits value here and a MakeUps value in the
    // loop above, so the two lists must not be mixed.
    if (pinnet) pinnet->Equip(static_cast<Outfits>(item->ItemType()), item);
    audio->PlaySound(kEquipSound);
    score += item->Score();
    if (textNumber) textNumber->UpdateNumber(score, done);
    if (equipParticle) {
      // Stopped first so that the effect starts over for this piece even if the last burst is
      // still playing.
      equipParticle->Stop();
      equipParticle->Play();
    }
    // Without a counter there is nothing to wait for, and the fixed pause alone paces the pieces.
    if (textNumber) co_await engine::Until([&next] { return next; });
    co_await engine::Seconds(kPieceDelay);
  }

  // The sum of the pieces may differ from the judged total, which can include the lift or the tie
  // point. The counter takes the judged one before the done flag is raised, so whoever sees the
  // flag also sees the final number.
  if (textNumber) textNumber->UpdateDirectNumber(finalScore);
  *end = true;
}

void UIBattle::OpenResult(bool won, int32_t playerScore) {
  // The runway stays beneath the result, which hides it when the player leaves.
  GameUI::Get<UIResult>()->Show(won, playerScore);
}

// ---------------------------------------------------------------- reactions

void UIEmojiCry::Deserialize(engine::PropertyReader& props) {
  std::vector<engine::GameObject*> nodes;
  // When the property is absent, the icons already in the list stay.
  if (!props.ReadNodes("icons", nodes)) return;
  icons.clear();
  for (engine::GameObject* g : nodes) icons.emplace_back(g);
}

void UIEmojiCry::OnEnable() {
  // With no icons it returns before drawing, so nothing is taken from the random source; otherwise
  // each enabling uses up one draw.
  if (icons.empty()) return;
  // All icons go off first because the one picked last time may still be on. The index runs from 0
  // to size - 1, so three icons give 0, 1 or 2.
  for (const auto& icon : icons) SetActive(icon.get(), false);
  SetActive(icons[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(icons.size())))].get(), true);
}

// ---------------------------------------------------------------- scenario checks

namespace {

UIBattle* ShownBattle() {
  // The search includes inactive objects, so a hidden runway is found too and has to be filtered
  // out.
  UIBattle* battle = engine::World::FindObjectOfType<UIBattle>(true);
  return battle && battle->IsActive() ? battle : nullptr;
}

std::string CheckCounter(const char* side, const UITextNumber* text, int32_t judged) {
  if (!text) return std::string("the ") + side + " has no score counter";
  // Both the stored number and the visible text must match, so a display that lags behind its
  // number fails as well. An empty answer means the check passed, here and in the commands.
  if (text->number != judged || text->text() != std::to_string(judged))
    return std::string("the ") + side + " counter shows " + text->text() + ", the judged total is " + std::to_string(judged);
  return {};
}

// runway scores [raw|lifted] | winner player|bot
std::string RunwayCommand(const std::vector<std::string>& args) {
  if (args.empty()) return "runway needs scores or winner";
  UIBattle* battle = ShownBattle();
  if (!battle) return "the runway is not shown";
  const Judgement* judged = battle->Judged();
  if (!judged) return "the runway show has not started";
  const std::string& what = args[0];
  if (what == "scores") {
    // raw: the judging rule changed nothing; lifted: the first battle's lift made the player win.
    if (args.size() > 2 || (args.size() == 2 && args[1] != "raw" && args[1] != "lifted"))
      return "runway scores takes nothing, raw or lifted";
    // Before both flags are set the counters hold partial sums, and comparing them would report
    // false differences.
    if (!battle->playerShowOffDone || !battle->botShowOffDone) return "the dolls are still being dressed";
    for (std::string problem : {CheckCounter("player's", battle->textPlayerScore.get(), judged->playerScore),
                                CheckCounter("bot's", battle->textBotScore.get(), judged->botScore)})
      if (!problem.empty()) return problem;
    int32_t rawPlayer = Battle::ScoreCalculate(Battle::PlayerOutfits()) + Battle::ScoreCalculate(Battle::PlayerMakeups());
    int32_t rawBot = Battle::ScoreCalculate(Battle::BotOutfits()) + Battle::ScoreCalculate(Battle::BotMakeups());
    engine::Log::Info("runway: player " + std::to_string(judged->playerScore) + " (pieces " + std::to_string(rawPlayer) +
                      "), bot " + std::to_string(judged->botScore) + " (pieces " + std::to_string(rawBot) + ")");
    // The judging rule may raise the player's total but leaves the bot's as it is, so this must
    // hold for raw and lifted battles alike.
    if (judged->botScore != rawBot) return "the bot's judged total differs from the sum of its pieces";
    if (args.size() == 2 && args[1] == "raw" && judged->playerScore != rawPlayer)
      return "the player's judged total differs from the sum of her pieces";
    if (args.size() == 2 && args[1] == "lifted") {
      int32_t above = judged->playerScore - judged->botScore;
      // A lift needs the player's pieces to be worth less than the bot's. With 20 against 25, a
      // judged player total of 26 to 29 passes; with 25 against 25 there was a tie, not a lift.
      if (rawPlayer >= rawBot) return "the player's pieces did not score below the bot's: nothing to lift";
      if (above < 1 || above > 4) return "the lifted total is " + std::to_string(above) + " above the bot's, not 1 to 4";
    }
    return {};
  }
  if (what == "winner") {
    if (args.size() != 2 || (args[1] != "player" && args[1] != "bot")) return "runway winner needs player or bot";
    bool playerWins = judged->PlayerWins();
    if (playerWins != (args[1] == "player"))
      return std::string("the judged winner is the ") + (playerWins ? "player" : "bot");
    const engine::GameObject* winner = (playerWins ? battle->player : battle->bot).get();
    const engine::GameObject* loser = (playerWins ? battle->bot : battle->player).get();
    if (!winner || !winner->activeInHierarchy()) return "the winner's side is not shown";
    // Fails while the winner is still stepping forward, because the loser leaves only when that
    // framing is done. A loser's side that does not exist counts as gone.
    if (loser && loser->activeInHierarchy()) return "the loser's side is still shown";
    return {};
  }
  return "runway knows no " + what;
}

}  // namespace

void RegisterRunwayCommands() {
  engine::Scenario::AddCommand("runway", "runway scores [raw|lifted]|winner player|bot",
                               "checks that both dolls are dressed and their counters show the judged totals "
                               "(logged; raw: equal to the sums of the pieces, lifted: the player's lifted 1 to 4 "
                               "above the bot's), or that the judged winner is that side, still shown, while the "
                               "loser's side is gone",
                               RunwayCommand);
}

}  // namespace pinnet
