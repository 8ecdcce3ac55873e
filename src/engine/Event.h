#pragma once
// Multicast event between subsystems. Add returns a token for Remove. Listeners added or removed
// while the event is being raised take effect from the next raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = uint64_t;

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  EventToken Add(Listener listener) {
    EventToken token = ++nextToken_;
    listeners_.push_back({token, std::make_shared<Listener>(std::move(listener)), false});
    return token;
  }

  void Remove(EventToken token) {
    for (auto& l : listeners_) {
      if (l.token == token) {
        if (raising_ > 0) {
          l.removed = true;  // still called in the raise in progress, gone afterwards
        } else {
          l.token = 0;
        }
        break;
      }
    }
    if (raising_ == 0) Compact();
  }

  void Raise(Args... args) {
    ++raising_;
    const size_t n = listeners_.size();
    for (size_t i = 0; i < n; ++i) {
      if (listeners_[i].token == 0) continue;
      // Hold the callable: a listener may add to the list and move its storage.
      std::shared_ptr<Listener> fn = listeners_[i].fn;
      if (fn && *fn) (*fn)(args...);
    }
    if (--raising_ == 0) {
      for (auto& l : listeners_)
        if (l.removed) l.token = 0;
      Compact();
    }
  }

  void operator()(Args... args) { Raise(args...); }

  size_t Count() const {
    size_t n = 0;
    for (const auto& l : listeners_)
      if (l.token != 0 && !l.removed) ++n;
    return n;
  }
  void Clear() {
    if (raising_ > 0) {
      for (auto& l : listeners_) l.removed = true;
    } else {
      listeners_.clear();
    }
  }

 private:
  struct Entry {
    EventToken token;
    std::shared_ptr<Listener> fn;
    bool removed;
  };
  void Compact() {
    std::erase_if(listeners_, [](const Entry& e) { return e.token == 0; });
  }
  std::vector<Entry> listeners_;
  EventToken nextToken_ = 0;
  int raising_ = 0;
};

}  // namespace engine
