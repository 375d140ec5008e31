#pragma once
// The reward flow for watching an advert: up to five tries half a second apart behind a busy
// dialog with UI input locked, then the reward paid and shown, or the question whether to try again.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/IAdModule.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"

class AdUtility {
 public:
  static constexpr int32_t kTries = 5;
  static constexpr float kRetryWaitSeconds = 0.5f;

  static inline eng::ProcessStatic<bool> lastShowAdvertiseGotReward{false};

  // Builds the module list once and initializes each module.
  static void Initialize();
  static eng::Routine CoSystemSetup();
  // After it ends, lastShowAdvertiseGotReward tells whether `money` was paid.
  static eng::Routine CoShow(int32_t money, bool withSave);

  static const std::vector<std::unique_ptr<IAdModule>>& modules() { return *_modules; }

 private:
  static inline eng::ProcessStatic<std::vector<std::unique_ptr<IAdModule>>> _modules{};
};
