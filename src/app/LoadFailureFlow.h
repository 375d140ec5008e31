#pragma once
// The shell's answer to a saved game that cannot be loaded: asks whether to send the save files,
// uploads them under "c/" + a report code, opens the support mail and ends the application. It never
// changes the save files. The system set-up installs it as the save store's load-failure handler.
#include <string>

#include "engine/core/Routine.h"
#include "savedata/GameDataManager.h"

class LoadFailureFlow final : public GameDataManager::LoadFailureHandler {
 public:
  // `errorMessage`: the failed step's code, a line break and the error.
  eng::Routine CoLoadingFailed(std::string errorMessage) override;
};
