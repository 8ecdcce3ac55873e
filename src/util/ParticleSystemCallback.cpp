/*
 * Listens for the particle system's stop event while enabled, and despawns the object when it
 * fires.
 */
#include "util/ParticleSystemCallback.h"

#include "engine/render/Particles.h"
#include "util/ObjectPool.h"

namespace pinnet {

void ParticleSystemCallback::OnEnable() {
  system_ = gameObject()->GetComponent<engine::ParticleSystem>();
  if (!system_) return;
  // The handler captures a Ref instead of this, so a destroyed object is skipped.
  engine::Ref<engine::GameObject> self(gameObject());
  token_ = system_->onStopped.Add([self] {
    if (engine::GameObject* g = self.get()) ObjectPool::Despawn(g);
  });
}

void ParticleSystemCallback::OnDisable() {
  if (system_ && token_) system_->onStopped.Remove(token_);
  system_ = nullptr;
  token_ = 0;
}

}  // namespace pinnet
