#pragma once
// `scalegrove sample-save …`: writes a new game with a contracted dragon of the sample race into an
// empty data folder, through the game's own record factories and save store, so the garden can be
// visited before the contract screens exist.
#include <ostream>
#include <string>
#include <vector>

class SampleSaveCommand {
 public:
  // The arguments after "sample-save". Returns the process exit code (2 for a bad command line, 1
  // when nothing could be written).
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static const char* Usage();
};
