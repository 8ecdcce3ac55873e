#pragma once
// Scenario scripts: drive the game like a player, one command per line.
//   frames N | wait S | tap PATH | drag FROM TO | swipe PATH DX DY | back |
//   wait-until PATH visible|hidden [S] | expect PATH visible|hidden|exists|absent|text "T" |
//   clock +S | pause | resume | restart | dump-key KEY | screenshot FILE | tree [PATH] | quit
// A node path starts at a top-level object or layer name and follows node names. A failed step
// stops the script with a message naming the file, line and step, and a non-zero exit.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scenario {
 public:
  // What the UI layer provides, so the runner can act and look like a player.
  struct Host {
    // Each returns an empty text on success, else what went wrong.
    std::function<std::string(GameObject* target)> tap;
    std::function<std::string(GameObject* from, GameObject* to)> drag;
    std::function<std::string(GameObject* target, float dx, float dy)> swipe;
    std::function<void()> back;
    std::function<bool(GameObject* target)> visible;      // shown on screen to a player
    std::function<std::optional<std::string>(GameObject* target)> text;  // the text it shows
    std::function<std::string(const std::string& file)> screenshot;
    std::function<bool()> busy;  // input still being played out over the next frames
  };
  static void SetHost(Host host);
  static Host& GetHost();

  // Extra commands (the ad network and the like): return empty on success, else the failure.
  using Command = std::function<std::string(const std::vector<std::string>& args)>;
  static void AddCommand(const std::string& name, Command command);

  // Loads the script and hooks it into the frame loop. False (with a message) when unreadable.
  static bool Start(const std::string& file);
  static bool Running();
  static bool Failed();

  // A node by scenario path: a root object or a layer (an object of that name anywhere under the
  // roots' first levels), then child names.
  static GameObject* FindPath(const std::string& path);
  // Splits a line into words; double quotes group words and keep spaces.
  static std::vector<std::string> Split(const std::string& line);
  // An argument read as a number: the whole text a finite number, else none.
  static std::optional<double> Number(const std::string& text);
  // An argument read as a whole number within [min, max]: out of range is none, never wrapped.
  static std::optional<int64_t> WholeNumber(const std::string& text, int64_t min, int64_t max);

 private:
  static void Step();
};

}  // namespace engine
