#pragma once
// The lines of the records tab: each lifetime counter with its label and its value as "1,234 unit"; the
// champion's turn only once a championship was won.
#include <string>
#include <vector>

class GameData;

namespace MISC {

struct RecordLine {
  std::string label;
  std::string value;
};

std::vector<RecordLine> BuildRecordLines(const GameData& game);

}  // namespace MISC
