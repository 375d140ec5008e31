#pragma once
// One source of rewarded adverts, driven by AdUtility.
#include "app/AdResult.h"
#include "engine/core/Routine.h"

class IAdModule {
 public:
  virtual ~IAdModule() = default;
  virtual bool ready() const = 0;
  virtual AdResult result() const = 0;
  virtual void Initialize() = 0;
  virtual eng::Routine CoSystemSetup() = 0;
  // Shows one advert; `result` is set when it ends.
  virtual eng::Routine CoShow() = 0;
  virtual void Cleanup() = 0;
};
