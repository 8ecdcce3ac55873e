#include "ui/UITransition.h"

#include "core/GameManager.h"
#include "engine/Template.h"
#include "engine/anim/Animator.h"
#include "util/AudioManager.h"

namespace pinnet {

void UITransition::Deserialize(engine::PropertyReader& props) {
  UILoading::Deserialize(props);
  engine::Animator* a = nullptr;
  if (props.ReadComponent("animator", a)) animator = a;
}

engine::Routine UITransition::OnBeginLoad() {
  if (AudioManager* audio = AudioManager::Existing()) audio->StopMusic();
  co_await engine::Seconds(kCoverSeconds);
  if (GameManager* gm = GameManager::Existing()) gm->ShowInterstitial(kPlacement);
}

engine::Routine UITransition::OnAfterLoad() {
  if (engine::Animator* a = animator.get()) a->Play(kFadeOutState, 0);
  co_await engine::Seconds(kFadeOutSeconds);
  Hide();
}

}  // namespace pinnet
