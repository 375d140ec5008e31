/*
 * Turns an episode's script lines into picture blocks and text blocks for the album. Consecutive
 * messages by one speaker merge into one text block. Any other command ends the run, even one that
 * yields no block itself, so the same speaker then starts a new block.
 */
#include "menu/AlbumStoryBlocks.h"

#include "masterdata/Story.h"

namespace MISC {

namespace {
// Each piece between line breaks followed by a break, but no second empty piece in a row.
void AppendMessage(std::string& text, const std::string& message) {
  bool lastEmpty = false;
  size_t start = 0;
  while (true) {
    const size_t end = message.find('\n', start);
    const std::string piece = message.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // "a\n\n\nb" becomes "a\n\nb\n": the second empty piece in a row is dropped.
    if (!(piece.empty() && lastEmpty)) text += piece + "\n";
    lastEmpty = piece.empty();
    if (end == std::string::npos) break;
    start = end + 1;
  }
}
}  // namespace

std::vector<AlbumStoryBlock> BuildAlbumStoryBlocks(const std::vector<const MasterData::Story*>& lines) {
  std::vector<AlbumStoryBlock> blocks;
  size_t i = 0;
  while (i < lines.size()) {
    const MasterData::Story& line = *lines[i];
    if (line.command() == MasterEnum::StoryCmd::StoryCmd_Picture) {
      if (line.numParam() > 0) blocks.push_back({line.numParam(), {}, {}});
      ++i;
      continue;
    }
    if (line.command() != MasterEnum::StoryCmd::StoryCmd_Msg) {
      ++i;
      continue;
    }
    AlbumStoryBlock block{0, line.speaker(), {}};
    // Advances the outer index itself. The first pass matches by construction, so every run uses
    // up at least one line and the outer loop cannot stall.
    for (size_t k = 0; i < lines.size(); ++k, ++i) {
      const MasterData::Story& run = *lines[i];
      if (run.command() != MasterEnum::StoryCmd::StoryCmd_Msg || run.speaker() != block.speaker) break;
      // The extra break gives later messages an empty last piece, hence a blank line after them:
      // "Hi" then "Yes" gives "Hi\nYes\n\n".
      AppendMessage(block.text, k == 0 ? run.message().current : run.message().current + "\n");
    }
    blocks.push_back(std::move(block));
  }
  return blocks;
}

}  // namespace MISC
