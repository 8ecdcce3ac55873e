#pragma once
// One running game per data folder: two would each overwrite the other's progress. The lock is
// an advisory lock on a file in the folder, which the system drops when the process ends in any
// way, a kill included.
#include <string>

namespace engine {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // True when this process now holds the folder (also when the folder takes no lock file, as a
  // read-only one: no instance can write there). False when another process holds it; `holder`
  // then says which one, as far as it is known.
  bool Acquire(const std::string& dataDir, std::string& holder);
  void Release();

  static constexpr const char* kFile = "instance.lock";

 private:
  int fd_ = -1;
};

}  // namespace engine
