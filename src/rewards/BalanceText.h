#pragma once
// How a balance counter writes its number: whole up to 99,999; from 100,000 on three
// significant digits with K, M or B ("123K", "1.23M", "45.6M", "2.14B"), cut down rather than
// rounded so a counter never shows more than the player can spend. At most five characters, so
// one counter width holds every balance the game allows (the stored balance stops at the 32-bit
// limit). (The shop's short form of prices rounds and runs to six characters.)
#include <cstdint>
#include <string>

namespace pinnet {

std::string BalanceText(int64_t value);

}  // namespace pinnet
