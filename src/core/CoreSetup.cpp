/*
 * Registers GameManager under its name as a component type for templates.
 */
#include "core/CoreSetup.h"

#include "core/GameManager.h"
#include "engine/Template.h"

namespace pinnet {

void RegisterCoreComponents() { engine::ComponentRegistry::Register<GameManager>("GameManager"); }

}  // namespace pinnet
