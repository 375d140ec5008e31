#include <iostream>
#include <string>
#include <vector>

#include "frontend/BattleCommand.h"
#include "frontend/CommandLine.h"
#include "frontend/GameRunner.h"
#include "frontend/SampleSaveCommand.h"
#include "frontend/window/SdlWindow.h"

int main(int argc, char** argv) {
  // Standard input then reads through a buffer the runner can see, so no typed line hides in
  // the C library's buffer while the game waits for more.
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "battle") {
    return BattleCommand::Run(std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
  }
  if (!args.empty() && args[0] == "sample-save") {
    return SampleSaveCommand::Run(std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
  }
  auto options = CommandLine::Parse(args);
  if (!options) {
    std::cerr << options.error() << '\n' << CommandLine::Usage();
    return 2;
  }
  if (options->help) {
    std::cout << CommandLine::Usage();
    return 0;
  }
  SdlWindow window;
  GameRunner runner(*options, std::cin, std::cout, &window);
  return runner.Run();
}
