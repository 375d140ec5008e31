#pragma once
// Pieces of the help texts that the master data derives.
#include <cstdint>
#include <string>
#include <string_view>

namespace MasterData {

// Appends line feeds until the text has `lines` lines (a text with n line feeds has n + 1 lines).
void PadToLines(std::string& text, int lines);

// The rarity colour code and label of a 1-based rarity, from the tuning record; "" outside its lists.
std::string_view RareColorCode(int32_t rare);
std::string_view RareText(int32_t rare);

}  // namespace MasterData
