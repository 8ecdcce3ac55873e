#pragma once
// The stored text of the saved state: compact JSON, one object per record, keys in field order
// (base record first), every field always written. Reading is strict about types and lenient
// about presence: a missing key keeps the value already in the tree (the fresh one), an unknown
// key is ignored, a currency list shorter than the Currencies enumeration is padded with zeros.
#include <string>
#include <string_view>
#include <vector>

#include "state/GameData.h"
#include "engine/Json.h"

namespace pinnet {

engine::OrderedJson GameDataToJson(const GameData& data);
std::string GameDataToText(const GameData& data);

// Reads `text` over `data`. False when the text is not JSON or a value has the wrong type;
// `error` then says what and where ("statistics.day: expected an integer, found a string"),
// and `data` may be partly overwritten (callers read into a scratch tree).
// Two faults are repaired instead, each with a line in `repairs`: bytes that are not UTF-8 (a
// name typed on a device) become U+FFFD, and a balance below zero reads as zero.
bool GameDataFromText(std::string_view text, GameData& data, std::string& error, std::vector<std::string>* repairs = nullptr);

// The value written for totalPlayTime: the shortest decimal that reads back as the same float.
engine::OrderedJson PlayTimeValue(float seconds);

}  // namespace pinnet
