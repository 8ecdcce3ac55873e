#pragma once
// The connectivity watcher's entry point: creates the watcher from the resource named
// "NetworkConnector" at the content root, if the game has one.
namespace pinnet {

class Network {
 public:
  static void Connect();
};

}  // namespace pinnet
