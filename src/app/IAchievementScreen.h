#pragma once
// The header's achievement screen, which the menus build above the shell: a layer that remembers the
// layer it returns to. The menus register its maker when the program starts; without one the header
// has no achievement screen and its button changes nothing.
#include <memory>
#include <string>

#include "app/UILayer.h"

class IAchievementScreen : public UILayer {
 public:
  using Maker = std::shared_ptr<IAchievementScreen> (*)();

  virtual void SetToBeBackLayer(const std::string& layerName) = 0;

  // Returns true, so that a static initialiser can register it.
  static bool RegisterMaker(Maker maker);
  static std::shared_ptr<IAchievementScreen> Make();
};
