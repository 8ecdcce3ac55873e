/*
 * Gives scenario scripts their game-wide actions and checks. A handler receives the command's
 * arguments and returns an empty string for success or a sentence saying what went wrong.
 * RegisterScenarioCommands passes the table of handlers to the scenario engine. The two state
 * commands work on a JSON copy of the saved data, while the others call the game manager, the UI
 * layers or the sound and vibration helpers directly.
 */
#include "flow/ScenarioCommands.h"

#include <csignal>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "config/Enums.h"
#include "core/GameManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/audio/Audio.h"
#include "state/GameDataJson.h"
#include "ui/GameUI.h"
#include "ui/Toast.h"
#include "ui/UIPopupWarning.h"
#include "util/AudioManager.h"
#include "util/Vibration.h"

namespace pinnet {

namespace {

using Args = std::vector<std::string>;
using Json = engine::OrderedJson;

// ---------------------------------------------------------------- saved state

// A command's PATH and JSON arguments read against the saved state: its stored text as a tree,
// the place of the field in it (/rooms/0/decorations) and the value given.
struct StateArgs {
  // A snapshot that ReadStateArgs takes from the live data; writing to it does not change the
  // running game.
  Json tree;
  Json::json_pointer pointer;
  Json value;
};

// Fills out step by step and stops at the first problem, so out is complete only when the returned
// text is empty. A caller that got an empty text may also rely on the game manager being there.
std::string ReadStateArgs(const std::string& command, const Args& args, StateArgs& out) {
  if (args.size() != 2) return command + " needs a field path like /guide/intro and a JSON value";
  GameManager* gm = GameManager::Existing();
  if (!gm) return "there is no game manager";
  out.tree = GameDataToJson(gm->gameData());
  try {
    out.pointer = Json::json_pointer(args[0]);
  } catch (const std::exception&) {
    return "not a field path: " + args[0] + " (write it like /rooms/0/decorations)";
  }
  // Must come before the callers index the tree: a lookup by pointer in a non-const tree adds a
  // missing member, so a mistyped path would turn into a new field instead of an error.
  if (!out.tree.contains(out.pointer)) return "the saved state has no field " + args[0];
  // With exceptions switched off, malformed text yields a discarded value that the next line
  // reports. The value has to be real JSON, so a string needs its own quotes: "abc" passes, a bare
  // abc does not.
  out.value = Json::parse(args[1], nullptr, false);
  if (out.value.is_discarded()) return "not a JSON value: " + args[1];
  return {};
}

std::string State(const Args& args) {
  StateArgs a;
  if (std::string error = ReadStateArgs("state", args, a); !error.empty()) return error;
  // The edit goes into the tree first, and the whole tree is then read back into a copy of the
  // game data. The live data is replaced only if that reading succeeds, so a value of the wrong
  // kind leaves the running game as it was.
  a.tree[a.pointer] = a.value;
  GameManager* gm = GameManager::Existing();
  GameData changed = gm->gameData();
  std::string error;
  if (!GameDataFromText(a.tree.dump(), changed, error))
    return "the saved state does not take " + args[1] + " at " + args[0] + ": " + error;
  gm->gameData() = changed;
  // The mark is set on the live object after the assignment, so that nothing copied over from
  // changed can undo it.
  gm->gameData().MarkDirty();
  return {};
}

std::string ExpectState(const Args& args) {
  StateArgs a;
  if (std::string error = ReadStateArgs("expect-state", args, a); !error.empty()) return error;
  // The path may name a whole array or object, and then everything below it is compared: [1,2,0]
  // does not match [1,2].
  const Json& shown = a.tree[a.pointer];
  if (shown != a.value) return args[0] + " is " + shown.dump() + ", not " + a.value.dump();
  return {};
}

// ---------------------------------------------------------------- balances and the process

std::string Currency(const Args& args) {
  if (args.size() < 2 || args.size() > 3) return "currency needs a currency name, a value and maybe a source";
  auto currency = EnumParse<Currencies>(args[0]);
  if (!currency) return "no currency named " + args[0];
  // These limits make the later cast to int32_t lossless: 2147483648 is refused here instead of
  // wrapping to a negative amount. Negative values within the range are let through.
  std::optional<int64_t> value =
      engine::Scenario::WholeNumber(args[1], std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (!value) return "not a whole number within the 32-bit range: " + args[1];
  GameManager* gm = GameManager::Existing();
  if (!gm) return "there is no game manager";
  // The source falls back to "scenario" when the third argument is left out.
  std::string source = args.size() > 2 ? args[2] : "scenario";
  if (!gm->CurrencyModifier(*currency, static_cast<int32_t>(*value), source, true))
    return "the change of " + args[1] + " " + args[0] + " was refused";
  return {};
}

// What a rewarded video pays here: the balance change given, booked when the video pays out.
std::string Video(const Args& args) {
  if (args.size() != 3) return "video needs a placement, a currency name and a value";
  auto currency = EnumParse<Currencies>(args[1]);
  if (!currency) return "no currency named " + args[1];
  std::optional<int64_t> value =
      engine::Scenario::WholeNumber(args[2], std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (!value) return "not a whole number within the 32-bit range: " + args[2];
  GameManager* gm = GameManager::Existing();
  if (!gm) return "there is no game manager";
  std::string placement = args[0];
  // An empty result from this command means only that the video was asked for; the balance changes
  // later, if the callback runs. The callback therefore holds its own copies of the currency,
  // value and placement, and looks the manager up again because it may be gone by then.
  gm->ShowRewardedVideo(placement, [c = *currency, v = static_cast<int32_t>(*value), placement] {
    engine::Log::Info("the video for " + placement + " paid");
    if (GameManager* manager = GameManager::Existing()) manager->CurrencyModifier(c, v, placement, true);
  });
  return {};
}

std::string Crash(const Args&) {
  // SIGKILL cannot be caught or ignored, so no destructor, exit handler or buffered write gets a
  // chance to run. The return below is reached only if the signal could not be raised.
  std::raise(SIGKILL);
  return "still alive after SIGKILL";
}

// ---------------------------------------------------------------- screens

std::string ToastCommand(const Args& args) {
  if (args.empty() || args.size() > 2) return "toast needs a message and maybe a number of seconds";
  // Stays 0 when no duration is given, so "toast Hi" and "toast Hi 0" make the same call.
  float seconds = 0;
  if (args.size() > 1) {
    std::optional<double> n = engine::Scenario::Number(args[1]);
    if (!n) return "not a number of seconds: " + args[1];
    seconds = static_cast<float>(*n);
  }
  Toast::Show(args[0], seconds);
  return {};
}

std::string Warning(const Args& args) {
  UIPopupWarning* popup = GameUI::Get<UIPopupWarning>();
  if (!popup) return "there is no warning pop-up";
  std::string use = args.empty() ? "" : args[0];
  // For the home question the callback only writes a log line, which lets a scenario see that the
  // question was accepted. A missing word becomes an empty string and ends in the usage message.
  if (use == "outfit") popup->OutfitWarning(nullptr);
  else if (use == "home") popup->BackToHomeScreen([] { engine::Log::Info("warning accepted"); });
  else return "warning takes outfit or home";
  return {};
}

std::string ExpectTop(const Args& args) {
  if (args.size() != 1) return "expect-top needs a layer name, or none";
  // The comparison uses the name of the layer's game object, and "none" stands for having no layer
  // on top.
  UILayer* top = GameUI::Get();
  std::string name = top ? top->gameObject()->name() : "none";
  return name == args[0] ? "" : "the top layer is " + name + ", not " + args[0];
}

// Checks nothing and always succeeds; it is there to show the stack while a scenario is being
// written. Two layers A and B are logged as "layers: A, B", and an empty stack as "layers: none".
std::string Layers(const Args&) {
  std::string list;
  for (UILayer* l : GameUI::ActiveLayers()) list += (list.empty() ? "" : ", ") + l->gameObject()->name();
  engine::Log::Info("layers: " + (list.empty() ? std::string("none") : list));
  return {};
}

// ---------------------------------------------------------------- sound and vibration

std::string AudibleOrMuted(const std::string& what, const std::string& word, bool muted) {
  // The word is checked before the state, because otherwise a typo such as "mute" would be taken
  // to mean audible.
  if (word != "audible" && word != "muted") return "the " + what + " channel can be audible or muted, not " + word;
  bool wantMuted = word == "muted";
  if (muted == wantMuted) return {};
  return "the " + what + " channel is " + (muted ? "muted" : "audible");
}

// audio music NAME audible|muted [SECONDS] | audio music none | audio sound audible|muted
std::string AudioCommand(const Args& args) {
  AudioManager* audio = AudioManager::Existing();
  // Both sources are required up front, even for the sound check, so the code below can use music
  // without testing it again.
  if (!audio || !audio->musicSource || !audio->soundSource) return "there is no audio manager";
  const std::string what = args.empty() ? "" : args[0];
  if (what == "sound") {
    if (args.size() != 2) return "audio sound takes audible or muted";
    return AudibleOrMuted("effects", args[1], audio->MuteSound());
  }
  engine::AudioSource* music = audio->musicSource;
  // Handled before the general form, which needs at least three arguments and would reject this
  // one. Silence means that the source is not playing or has no clip; the mute setting plays no
  // part, so a muted track still fails the check.
  if (what == "music" && args.size() == 2 && args[1] == "none") {
    if (!music->isPlaying() || !music->clip()) return {};
    return "the music plays " + music->clip()->name();
  }
  if (what != "music" || args.size() < 3 || args.size() > 4)
    return "audio takes music NAME audible|muted [SECONDS], music none or sound audible|muted";
  // The checks run from coarse to fine (playing, right track, mute state, position), and the first
  // mismatch is the one reported.
  if (!music->isPlaying() || !music->clip()) return "no music plays";
  if (music->clip()->name() != args[1]) return "the music plays " + music->clip()->name() + ", not " + args[1];
  if (std::string error = AudibleOrMuted("music", args[2], audio->MuteMusic()); !error.empty()) return error;
  if (args.size() == 4) {
    std::optional<double> at = engine::Scenario::Number(args[3]);
    if (!at) return "not a number of seconds: " + args[3];
    // SECONDS is a lower bound, and the small margin absorbs rounding: for 12, a position of
    // 11.9999995 passes and 11.5 fails.
    if (music->time() + 1e-6 < *at)
      return args[1] + " is " + std::to_string(music->time()) + " s into its track, not " + args[3] + " s: it was restarted";
  }
  return {};
}

// vibration on|off | vibration pulses N
std::string VibrationCommand(const Args& args) {
  const std::string what = args.empty() ? "" : args[0];
  if ((what == "on" || what == "off") && args.size() == 1) {
    // Anything but "on" can only be "off" here, so one comparison covers both words.
    if (Vibration::IsEnabled() == (what == "on")) return {};
    return std::string("vibration is ") + (Vibration::IsEnabled() ? "on" : "off");
  }
  if (what == "pulses" && args.size() == 2) {
    // Zero is allowed, so "vibration pulses 0" checks that nothing was felt. The count must match
    // exactly; extra pulses fail as well.
    std::optional<int64_t> n = engine::Scenario::WholeNumber(args[1], 0, std::numeric_limits<int32_t>::max());
    if (!n) return "not a count of pulses: " + args[1];
    if (Vibration::Pulses() == *n) return {};
    return std::to_string(Vibration::Pulses()) + " pulses were felt, not " + args[1];
  }
  return "vibration takes on, off or pulses N";
}

// One row of the command table. The handler is a plain function pointer, so it must have the
// common signature and cannot carry captured state.
struct Entry {
  const char* name;
  const char* usage;
  const char* description;
  std::string (*run)(const Args&);
};

// A new command needs a handler above and a row here; the registration loop picks it up. Keep the
// usage text in step with the argument checks in the handler, since nothing ties the two together.
const Entry kCommands[] = {
    {"state", "state PATH JSON",
     "sets a field of the saved state (/rooms/0/decorations [1,2,0,0,0]); saved like any change, so a restart starts from it",
     State},
    {"expect-state", "expect-state PATH JSON", "the field of the saved state holds exactly that JSON value", ExpectState},
    {"currency", "currency NAME VALUE [SOURCE]",
     "changes a balance through the game manager (Coin, Star, AdBlock); fails when the change is refused", Currency},
    {"video", "video PLACEMENT NAME VALUE",
     "asks for a rewarded video as a screen would; if it pays, the balance NAME changes by VALUE", Video},
    {"crash", "crash", "the process dies at once, as under kill -9 (nothing confirmed may be lost)", Crash},
    {"toast", "toast TEXT [SECONDS]", "shows a toast", ToastCommand},
    {"warning", "warning outfit|home",
     "opens the warning pop-up in one of its two uses; accepting the home question logs \"warning accepted\"", Warning},
    {"expect-top", "expect-top NAME|none", "the topmost shown layer is NAME", ExpectTop},
    {"layers", "layers", "logs the shown layers, bottom first", Layers},
    {"audio", "audio music NAME audible|muted [SECONDS]|music none|sound audible|muted",
     "the music channel plays track NAME, heard or muted (and at least SECONDS into it: not restarted), or plays "
     "nothing; the effects channel is heard or muted",
     AudioCommand},
    {"vibration", "vibration on|off|pulses N",
     "the vibration switch is on or off; exactly N pulses were felt in this session", VibrationCommand},
};

}  // namespace

void RegisterScenarioCommands() {
  for (const Entry& e : kCommands) engine::Scenario::AddCommand(e.name, e.usage, e.description, e.run);
}

}  // namespace pinnet
