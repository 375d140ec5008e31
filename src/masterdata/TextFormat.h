#pragma once
// Positional formatting of the texts that the master data derives ("{0}", "{1}", …).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace MasterData {

// Replaces each "{n}" by argument n; "{n}" without an argument and any other text stay as they are.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);

// Appends line feeds until the text has `lines` lines (a text with n line feeds has n + 1 lines).
void PadToLines(std::string& text, int lines);

// The rarity colour code and label of a 1-based rarity, from the tuning record; "" outside its lists.
std::string_view RareColorCode(int32_t rare);
std::string_view RareText(int32_t rare);

}  // namespace MasterData
