#include "engine/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

namespace engine {

InstanceLock::~InstanceLock() { Release(); }

void InstanceLock::Release() {
  if (fd_ >= 0) close(fd_);  // closing drops the lock
  fd_ = -1;
}

bool InstanceLock::Acquire(const std::string& dataDir, std::string& holder) {
  Release();
  std::string file = dataDir + "/" + kFile;
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder with the file in it
  if (fd < 0) {
    Log::Warning("cannot make the instance lock " + file + " (" + std::strerror(errno) + "); starting without it");
    return true;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    char pid[32] = {};
    ssize_t n = pread(fd, pid, sizeof pid - 1, 0);
    close(fd);
    if (error != EWOULDBLOCK) {
      Log::Warning("cannot take the instance lock " + file + " (" + std::strerror(error) + "); starting without it");
      return true;
    }
    holder = n > 0 ? "process " + std::string(pid, static_cast<size_t>(n)) : "another process";
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return false;
  }
  // Who holds it, for the message a second start prints.
  std::string mine = std::to_string(getpid()) + "\n";
  bool named = ftruncate(fd, 0) == 0 && pwrite(fd, mine.data(), mine.size(), 0) == static_cast<ssize_t>(mine.size());
  (void)named;  // without it only that message is vaguer
  fd_ = fd;
  return true;
}

}  // namespace engine
