#include "masterdata/HelpText.h"

#include <algorithm>
#include <vector>

#include "foundation/VarietyParam.h"

namespace MasterData {

void PadToLines(std::string& text, int lines) {
  auto count = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (count < lines) text.append(static_cast<size_t>(lines - count), '\n');
}

namespace {
// Data outside the lists gives an empty entry rather than a read past the end.
std::string_view Entry(const std::vector<std::string>& list, int32_t rare) {
  if (rare < 1 || static_cast<size_t>(rare) > list.size()) return {};
  return list[static_cast<size_t>(rare - 1)];
}
}  // namespace

std::string_view RareColorCode(int32_t rare) {
  return Entry(VarietyParam::instance().RareLevelTextColorCodes, rare);
}
std::string_view RareText(int32_t rare) {
  return Entry(VarietyParam::instance().RareLevelTexts, rare);
}

}  // namespace MasterData
