#pragma once
// The runway show: both dolls on the catwalk, dressed at the same time, make-up first and then
// one outfit piece after another, each counter climbing by the score of the piece put on. The
// winner is settled by the judging rule before anything is shown; once both dolls are dressed
// she steps forward under confetti and the result follows.
//
// The versus screen calls Show() while it still covers the screen and StartBattle() when it
// goes away.
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/Battle.h"
#include "config/ItemConfig.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UILayer.h"
#include "util/ObjectPool.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace pinnet {

class Pinnet;
class UIPreview;
class UITextNumber;

class UIBattle : public UILayer {
 public:
  static constexpr const char* kMusic = "Battle";
  static constexpr const char* kEquipSound = "Bright";
  static constexpr const char* kWinnerSound = "Clap";
  static constexpr int32_t kStartPreset = 0;
  static constexpr int32_t kWinnerPreset = 1;
  static constexpr int kWinnerOrder = 2;     // the winner's doll in front of the other
  static constexpr float kFirstStepDelay = 0.5f;
  static constexpr float kPieceDelay = 0.25f;  // after each outfit piece's count
  static constexpr float kWinnerTime = 2.0f;   // confetti and applause before the result

  PoolTemplate makeUpParticle;  // spawned at a doll's face when its make-up goes on

  // Controls, bound by node name.
  engine::Ref<engine::Image> background;
  engine::Ref<engine::GameObject> confettiParticle;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::Image> avatarPlayer;
  engine::Ref<engine::Text> textPlayerName;
  engine::Ref<UIPreview> playerPreview;
  engine::Ref<UITextNumber> textPlayerScore;  // its parent is the score panel
  engine::Ref<Pinnet> playerPinnet;
  engine::Ref<engine::ParticleSystem> playerEquipParticle;
  engine::Ref<engine::GameObject> bot;
  engine::Ref<engine::Image> avatarBot;
  engine::Ref<engine::Text> textBotName;
  engine::Ref<UIPreview> botPreview;
  engine::Ref<UITextNumber> textBotScore;
  engine::Ref<Pinnet> botPinnet;
  engine::Ref<engine::ParticleSystem> botEquipParticle;

  bool botShowOffDone = false;
  bool playerShowOffDone = false;

  int Order() const override { return 0; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return false; }
  bool DestroyOnHide() const override { return false; }

  void Deserialize(engine::PropertyReader& props) override;
  void Awake() override;
  using UILayer::Show;
  // Prepares the screen for the battle in progress (bare dolls at their start framing, counters
  // at 0, both sides and score panels shown) and shows it.
  void Show() override;
  void Hide() override;
  // Starts the show: the music and both dressing sequences.
  void StartBattle();

  // The totals the show reveals, judged when it started; none before.
  const Judgement* Judged() const { return judged_ ? &judgement_ : nullptr; }
  // The show runs: judged, and not yet handed over to the result.
  bool Running() const;

 private:
  engine::Routine Showing();
  // Its own copies of the lists: a look submitted meanwhile changes nothing of a running show.
  engine::Routine ShowOff(int32_t startScore, int32_t finalScore, std::vector<ItemRef> items, std::vector<ItemRef> makeups,
                          Pinnet* pinnet, UITextNumber* textNumber, engine::ParticleSystem* equipParticle, bool* end);
  void OpenResult(bool won, int32_t playerScore);
  void StopShow();

  Judgement judgement_{};
  bool judged_ = false;
  engine::RoutineHandle showing_{};
};

// Shows one reaction icon, picked at random, each time it becomes visible.
class UIEmojiCry : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> icons;

  void OnEnable() override;
  void Deserialize(engine::PropertyReader& props) override;
};

// The runway's scenario checks:
//   runway scores [raw|lifted]   both counters show the judged totals (logged), equal to the
//                                pieces' sums, or the player's lifted 1 to 4 above the bot's
//   runway winner player|bot   the rule's winner is that side, shown, and the other side hidden
void RegisterRunwayCommands();

}  // namespace pinnet
