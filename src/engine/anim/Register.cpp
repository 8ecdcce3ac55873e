/*
 * Ties the template type "Animation" to LegacyAnimation, and "Animator" to the class of that name.
 */
#include "engine/anim/Register.h"

#include "engine/Template.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"

namespace engine {

void RegisterAnimComponents() {
  ComponentRegistry::Register<Animator>("Animator");
  ComponentRegistry::Register<LegacyAnimation>("Animation");
}

}  // namespace engine
