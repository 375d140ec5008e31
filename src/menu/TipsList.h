#pragma once
// The tips screen's lists: the tips rows by kind, whatever their release, and every tutorial, titled only
// once it has been seen.
#include <array>
#include <string>
#include <vector>

#include "foundation/MasterEnum/Tutorial.h"

namespace MISC {

struct TipsItem {
  bool isTutorial = false;
  MasterEnum::Tutorial tutorial{};
  std::string title;
  std::string text;
  bool tutorialOpened = false;
};

// Four lists by tips kind, then the tutorials (list 4).
std::array<std::vector<TipsItem>, 5> BuildTipsLists();

}  // namespace MISC
