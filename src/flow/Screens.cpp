/*
 * Makes each screen class known to templates under its class name and keeps those names in one
 * list. RegisterScreens calls Screen once per class, which registers the component, runs the
 * screen's own command registration if it has one, and appends the name. ScreenClassNames returns
 * that list and triggers the registration itself if the list is still empty.
 */
#include "flow/Screens.h"

#include "battle/UIBattle.h"
#include "battle/UIMatch.h"
#include "battle/UIResult.h"
#include "battle/UIVersus.h"
#include "core/UIHome.h"
#include "core/UIPopupSettings.h"
#include "core/UIPopupRating.h"
#include "decoration/UIDecoration.h"
#include "dressup/UIDressUp.h"
#include "dressup/UIOrderConfirm.h"
#include "engine/Template.h"
#include "rewards/UICollector.h"
#include "rewards/UIPopupDailyReward.h"
#include "rewards/UIPopupFreeCoin.h"
#include "rewards/UIPopupNES.h"
#include "rewards/UIPopupTask.h"
#include "rewards/UIRewardReceived.h"
#include "rewards/UIRewardUnboxing.h"
#include "services/UIAdBreak.h"
#include "story/UICutscene.h"
#include "story/UIGuide.h"
#include "ui/UILoading.h"
#include "ui/UIPopupWarning.h"
#include "ui/UITransition.h"
#include "util/TypeName.h"

namespace pinnet {

namespace {

// A function-local static is built on first use, so the list does not depend on the initialisation
// order of other source files.
std::vector<std::string>& Names() {
  static std::vector<std::string> names;
  return names;
}

template <class T>
void Screen(void (*registerCommands)() = nullptr) {
  const std::string& name = ShortTypeName<T>();
  engine::ComponentRegistry::Register<T>(name);
  if (registerCommands) registerCommands();
  // Keeps names unique and in first-seen order when RegisterScreens runs again; the component and
  // command registrations above are repeated in that case.
  for (const std::string& known : Names())
    if (known == name) return;
  Names().push_back(name);
}

}  // namespace

void RegisterScreens() {
  // Start-up and curtains.
  Screen<UILoading>();
  Screen<UITransition>();
  Screen<UICutscene>();
  // Screens.
  Screen<UIHome>(RegisterHomeCommands);
  Screen<UIDressUp>(RegisterDressUpCommands);
  Screen<UIMatch>(RegisterMatchCommands);
  Screen<UIVersus>(RegisterBattleCommands);
  Screen<UIBattle>(RegisterRunwayCommands);
  Screen<UIDecoration>(RegisterDecorationCommands);
  // Pop-ups and overlays.
  Screen<UIPopupWarning>();
  Screen<UIOrderConfirm>();
  Screen<UIResult>(RegisterResultCommands);
  Screen<UIPopupSettings>(RegisterSettingsCommands);
  Screen<UIPopupDailyReward>(RegisterDailyRewardCommands);
  Screen<UIPopupFreeCoin>(RegisterFreeCoinCommands);
  Screen<UIPopupTask>();
  Screen<UIPopupNES>();
  Screen<UIPopupRating>();
  Screen<UIRewardReceived>(RegisterRewardCommands);
  Screen<UICollector>();
  Screen<UIRewardUnboxing>();
  Screen<UIAdBreak>(RegisterAdBreakCommands);
  Screen<UIGuide>();
}

const std::vector<std::string>& ScreenClassNames() {
  // Asking for the names first therefore also registers the components and scenario commands.
  if (Names().empty()) RegisterScreens();
  return Names();
}

}  // namespace pinnet
