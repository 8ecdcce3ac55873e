#pragma once
// `pinnet --tour DIR`: a picture of every screen and pop-up in its main states, written into DIR
// with names in playing order (`01_loading.png`, `05_match.png`, ...), so the whole game's look
// can be reviewed in one folder. The tour is a scenario script played headless on a fresh data
// folder; `--screen WxH` sets the size of the pictures.
#include <string>

namespace app {

// The scenario script of the tour, its pictures written into `dir`.
std::string TourScript(const std::string& dir);
// The option's value: the folder. Makes it, writes the script and sets the run up to play it.
// Empty on success, else what went wrong.
std::string SetTour(const std::string& dir);

}  // namespace app
