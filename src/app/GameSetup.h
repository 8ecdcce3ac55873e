#pragma once
// What the game adds to the engine: its component types, its one scene, its commands.
#include <vector>

#include "engine/App.h"

namespace app {

// Registers every component type the templates may name (idempotent).
void RegisterComponents();
// Builds the game's one scene (the "Scene" template).
void BuildWorld();
engine::App::Game Game();
std::vector<engine::App::Command> Commands();

}  // namespace app
