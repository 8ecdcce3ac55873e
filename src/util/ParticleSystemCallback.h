#pragma once
// Put on a pooled particle effect: when the effect has finished playing, its object goes back to
// its pool without any call from whoever spawned it.
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class ParticleSystem;
}

namespace pinnet {

class ParticleSystemCallback : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ParticleSystem* system_ = nullptr;
  engine::EventToken token_ = 0;
};

}  // namespace pinnet
