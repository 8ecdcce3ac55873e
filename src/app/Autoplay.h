#pragma once
// `pinnet --autoplay N`: a bot that plays N battles through the real screens, with taps, drags and
// swipes through the event system as a scenario script does; it reads what a player can see (the
// screens, the balances, the items offered) and never calls the game's logic. It prints a line
// per battle and a summary, and stops with exit code 1 naming the screen and its step when
// nothing has moved for a minute of play.
#include <string>

namespace app {

// The option's value: the number of battles. Empty on success, else what is wrong with it.
std::string SetAutoplay(const std::string& value);
// Hooks the bot into the frame loop when the option was given (after the world is built).
void StartAutoplayIfAsked();

}  // namespace app
