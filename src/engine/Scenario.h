#pragma once
// Scenario scripts: drive the game like a player, one command per line. Every command, built in
// or added by the game, is an entry of one table with its usage and a line of description
// (`Commands()`; the command line's `--scenario-commands` prints them). A node path starts at a
// top-level object or layer name and follows node names. A failed step stops the script with a
// message naming the file, line and step, and a non-zero exit.
#include <cstdint>
#include <functional>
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

  // A command gets the words after its name; it returns empty on success, else the failure.
  using Command = std::function<std::string(const std::vector<std::string>& args)>;
  struct Entry {
    std::string name;
    std::string usage;        // the name and its arguments: "tap PATH", "tree [PATH]"
    std::string description;  // one line
    Command run;
  };
  // Adds a command, or replaces the one of that name (so registering twice is harmless).
  static void AddCommand(const std::string& name, const std::string& usage, const std::string& description,
                         Command command);
  // Every command: the built-in ones first, then the added ones in the order they were first added.
  static std::vector<Entry> Commands();

  // The numbers of command arguments. Number: the whole text a finite number ("2.5", "-1",
  // "+3", "1e3"). WholeNumber: the whole text an integer from min to max; a value out of range
  // is refused, never wrapped.
  static std::optional<double> Number(const std::string& text);
  static std::optional<int64_t> WholeNumber(const std::string& text, int64_t min, int64_t max);

  // Loads the script and hooks it into the frame loop. False (with a message) when unreadable.
  static bool Start(const std::string& file);
  static bool Running();
  static bool Failed();

  // A node by scenario path: a root object or a layer (an object of that name anywhere under the
  // roots' first levels), then child names.
  static GameObject* FindPath(const std::string& path);
  // Splits a line into words; double quotes group words and keep spaces.
  static std::vector<std::string> Split(const std::string& line);

 private:
  static void Step();
};

}  // namespace engine
