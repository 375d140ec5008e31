#pragma once
// The header's achievement screen, which the menus build above the shell: a layer that remembers the
// layer it returns to. The menus register its maker when the program starts; without one the header
// has no achievement screen and its button changes nothing.
#include <memory>
#include <string>

#include "app/UILayer.h"
#include "engine/core/Slot.h"

class IAchievementScreen : public UILayer {
 public:
  class Maker {
   public:
    virtual std::shared_ptr<IAchievementScreen> Make() const = 0;

    static eng::Slot<const Maker>& slot();

   protected:
    ~Maker() = default;
  };

  virtual void SetToBeBackLayer(const std::string& layerName) = 0;
};
