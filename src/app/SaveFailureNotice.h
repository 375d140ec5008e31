#pragma once
// The shell's answer to a save that could not be written: one notice that names the data folder and
// the cause, shown once the dialog is free. Failures while a notice waits or shows add none; the
// record stays in memory and the next save tries again. The system set-up installs it as the save
// store's save-failure handler.
#include <string>

#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"
#include "savedata/GameDataManager.h"

class SaveFailureNotice final : public GameDataManager::SaveFailureHandler {
 public:
  void OnSaveFailed(const std::string& folder, const std::string& cause) override;
  // The notice's text in the current language.
  static std::string Message(const std::string& folder, const std::string& cause);

 private:
  static eng::Routine CoShow(std::string folder, std::string cause);

  static inline eng::ProcessStatic<bool> pending{false};
};
