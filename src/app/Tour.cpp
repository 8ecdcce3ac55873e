/*
 * Turns a table of stops into one long scenario script and sets the process up to play it.
 * TourScript joins each stop's steps with a screenshot command; SetTour makes the folders, writes
 * that script into a temporary work folder and changes the engine's options to run it. The stops
 * form a single playthrough, each going on from the state the one before left, so their order is
 * part of the script.
 */
#include "app/Tour.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/App.h"

namespace app {

namespace {
// The steps in playing order: what to do, then the picture of what it shows. Each picture's name
// is its number and the name here.
struct Stop {
  const char* name;
  // One command per line, without a final line break; TourScript adds it before the screenshot
  // command.
  const char* steps;
};

// A stop often begins by leaving what the stop before opened: free_coin brings up a pop-up and
// purchase first taps its close button. Moving or removing a stop therefore means adjusting the
// next one's steps, and it renumbers the pictures after it.
constexpr Stop kStops[] = {
    {"loading", "wait-until UILoading/context/scenery visible 4\nwait 0.6"},
    {"transition", "wait-until UITransition visible 4\nwait 0.6"},
    {"cutscene", "wait-until UICutscene/context visible 20\nwait-until UITransition hidden 10\nwait 0.6"},
    {"home_intro",
     "tap UICutscene/context/buttonNext\nwait-until UIHome/context/mainLayout/buttonBattle visible 10\nwait 1"},
    {"match",
     "tap UIGuide/context/cutout/buttonObject/buttonHandle\nwait-until UIMatch/context/animator/buttonPlay visible 10\n"
     "wait 0.6"},
    {"daily",
     "state /guide/intro true\nstate /guide/battle true\ncurrency Coin 1500\nrestart\n"
     "wait-until UIPopupDailyReward/context visible 20\nwait-until UITransition hidden 10\nwait 1"},
    {"home_bare", "tap UIPopupDailyReward/context/panel/buttonClose\nwait 1"},
    {"dressup_clothes", "dressup open 4\nwait 1\ndrag buttonHair_3 dropArea\nwait 1"},
    {"free_coin", "tap UIDressUp/context/layoutDressUp/buttonFreeCoin\nwait 1"},
    {"purchase",
     "tap UIPopupFreeCoin/context/panel/buttonClose\nwait 0.5\nswipe UIDressUp/context/layoutDressUp/taskbar/scrollRectOutfit -100 0\nwait 2\ndrag buttonHair_5 dropArea\nwait 1"},
    {"dressup_makeup",
     "tap UIOrderConfirm/context/panel/buttonClose\nwait 0.5\n"
     "tap UIDressUp/context/layoutDressUp/taskbar/buttonTabMakeup/button\nwait 1"},
    {"dressup_preview", "tap UIDressUp/context/layoutDressUp/buttonPreview\nwait 1"},
    {"warning_outfit", "warning outfit\nwait 0.5"},
    {"versus", "tap UIPopupWarning/context/panel/buttons/buttonCancel\nwait 0.3\nbattle submit\nwait 1.6"},
    {"runway", "wait-until UIVersus/context hidden 5\nwait 2.2"},
    {"runway_end", "wait-until UIBattle/context/stage/player/scorePanel hidden 15\nwait 0.8"},
    {"result_won", "wait-until UIResult/context visible 8\nresult open win\nwait 0.6\nresult multiple 0.3"},
    {"result_lost", "result open lose\nwait 0.6\nresult multiple 0.3"},
    {"reward",
     "tap UIResult/context/groupReward/groupRewardButton/buttonNoThanks\n"
     "wait-until UIResult/context/groupNavigation/groupNavigationButton visible 6\n"
     "tap UIResult/context/groupNavigation/groupNavigationButton/buttonHome\n"
     "wait-until UIHome/context/mainLayout/buttonBattle visible 10\nwait 1\nreward give Coin 250 Star 3 Item Top 12\nwait 1.2"},
    {"task_board",
     "wait-until UIRewardReceived/context hidden 5\nwait-until UICollector/context hidden 5\n"
     "state /guide/tasks true\nhome hide\nhome show\nwait 0.3\ntap UIHome/context/mainLayout/buttonTask\nwait 0.6"},
    {"decoration",
     "tap UIPopupTask/context/panel/layoutMain/cards/taskBoard_1/button\nwait-until UIDecoration/context visible 5\n"
     "tap UIDecoration/context/panel/options/buttonDecoration_3\nwait 0.4"},
    {"rating", "tap UIDecoration/context/panel/options/buttonDecoration_1\ntap UIDecoration/context/panel/buttonSave\nwait 0.5"},
    {"home_decorated",
     "tap UIPopupRating/context/panel/buttonClose\nwait 0.3\nback\nstate /rooms/0/decorations [1,2,1,3,2]\n"
     "home update-room true\nhome show\nwait 1"},
    {"settings", "tap UIHome/context/mainLayout/buttonSettings\nwait 1"},
    {"warning_home", "tap UIPopupSettings/context/panel/buttonClose\nwait 0.5\nwarning home\nwait 0.5"},
    {"toast", "back\nwait 0.3\ntoast \"Not enough coin\"\nwait 0.3"},
    {"house_ad", "wait 3\nvideo getFreeCoin Coin 100\nwait 2"},
    {"reward_unboxing", "ads skip\nwait 2\nreward unboxing\nwait 2.15"},
    {"ad_break", "wait 1.5\nad-break 1.5\nwait 0.8"},
};
}  // namespace

// For the folder out, the first stop yields its two wait lines and then a screenshot command for
// out/01_loading.png.
std::string TourScript(const std::string& dir) {
  std::string script = "# The screen tour: every screen and pop-up, a picture of each.\n";
  int number = 0;
  for (const Stop& stop : kStops) {
    // Two digits keep the names sorted in playing order up to 99 stops. Larger numbers still fit
    // the buffer: 100_ needs five bytes with its terminator.
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02d_", ++number);
    // The quotes keep a path with spaces together as one value.
    script += std::string(stop.steps) + "\nscreenshot \"" +
              (std::filesystem::path(dir) / (prefix + std::string(stop.name) + ".png")).string() + "\"\n";
  }
  return script;
}

// Every failure returns before SetOptions, so a tour that can't be prepared leaves the engine's
// options as they were.
std::string SetTour(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return "cannot make the folder " + dir + ": " + ec.message();
  // A fresh data folder of its own: the tour starts as a first session and touches no player's save.
  std::filesystem::path work = std::filesystem::temp_directory_path(ec) / ("pinnet-tour-" + std::to_string(getpid()));
  // Process ids come round again, so a folder left by an earlier run is removed first; otherwise
  // the tour would go on from that run's save.
  std::filesystem::remove_all(work, ec);
  std::filesystem::create_directories(work / "data", ec);
  if (ec) return "cannot make the tour's data folder " + (work / "data").string() + ": " + ec.message();
  std::filesystem::path script = work / "tour.scn";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the engine opens it.
  std::ofstream(script) << TourScript(dir);
  if (!std::filesystem::exists(script)) return "cannot write the tour's script " + script.string();
  // Starts from the options already set, so those not changed below keep their values.
  engine::AppOptions options = engine::App::Options();
  options.headless = true;
  // Frames are drawn only for the pictures, as the screenshot scenarios do: seconds, not minutes.
  options.noDraw = true;
  options.dataDir = (work / "data").string();
  options.script = script.string();
  engine::App::SetOptions(options);
  // The folder goes when the process ends, after the game has closed its files in it.
  static std::filesystem::path made;
  // atexit takes a plain function pointer, so the lambda can't capture work and reads the static
  // instead. The static is constructed before the handler is registered and is therefore destroyed
  // after the handler has run.
  made = work;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(made, ignored);
  });
  return {};
}

}  // namespace app
