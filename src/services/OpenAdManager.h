#pragma once
// Stand-in until the game asks for consent and shows app-open ads: no app-open ad is ever
// ready, and a request to show one closes at once.
#include "engine/Event.h"
#include "engine/Routine.h"
#include "util/Singleton.h"

namespace pinnet {

class OpenAdManager : public Singleton<OpenAdManager> {
 public:
  engine::Routine Initialise();
  bool CanShowAppOpenAd() const { return false; }
  void ShowAppOpenAd() { onAppOpenAdClose.Raise(); }
  bool AnotherAdOverlap() const { return anotherAdOverlap_; }
  void SetAnotherAdOverlap(bool overlap) { anotherAdOverlap_ = overlap; }

  engine::Event<> onAppOpenAdClose;

 private:
  bool anotherAdOverlap_ = false;
};

}  // namespace pinnet
