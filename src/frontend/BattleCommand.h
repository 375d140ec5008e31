#pragma once
// `scalegrove battle …`: one battle played headless with the battle runner; prints the outcome and
// its checksum, and with --show every frame of the fight.
#include <ostream>
#include <string>
#include <vector>

class BattleCommand {
 public:
  // The arguments after "battle". Returns the process exit code (2 for a bad command line or start).
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static const char* Usage();
};
