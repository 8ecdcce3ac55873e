/*
 * Hands the game's description and commands to the engine's main routine.
 */
#include "app/GameSetup.h"

int main(int argc, char** argv) { return engine::App::Main(argc, argv, app::Game(), app::Commands()); }
