#pragma once
// Stand-in until the game has a remote-configuration service: nothing is fetched and
// the remote values keep their defaults.
#include "engine/Routine.h"
#include "util/Singleton.h"

namespace pinnet {

struct RemoteConfigData {
  bool offline_play_on_off = true;
};

class RemoteServices : public Singleton<RemoteServices> {
 public:
  engine::Routine Initialize();
  const RemoteConfigData& RemoteConfig() const { return remoteConfig_; }

 private:
  RemoteConfigData remoteConfig_;
};

}  // namespace pinnet
