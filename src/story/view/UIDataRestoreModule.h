#pragma once
// The boot scene's offer to take over a game from another install: the transfer's user id and password
// are entered, the container under "a/" + backup code is downloaded and checked against that code,
// moved to "b/" so it cannot be restored twice, and written into the data folder all or nothing; after a
// restore the application quits, and the next start loads the restored files.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineTask.h"
#include "savedata/S3Uploader.h"
#include "services/FileLayer.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class InputField;
class Text;
}  // namespace eng
class UIAnimator;

namespace Boot {

class UIDataRestoreModule {
 public:
  enum class Result : int32_t {
    None = 0,
    Restore = 1,
    Cancel = 2,
    DownloadError = 3,
    UnzipError = 4,
    NoGameDataError = 5,
    NoBackupInfoError = 6,
    BackupCodeMissmatchError = 7,
    CopyObjectError = 8,
    DeleteObjectError = 9,
    DataExtractError = 10,
  };
  static const char* ResultName(Result result);

  // A download beyond four save files of the largest size is no container.
  static constexpr size_t MaxDownloadBytes = 4 * (FileLayer::MaxFileSize + 4096);

  // The wait between the tries of the cloud clients it makes; empty: the client's own.
  static inline eng::ProcessStatic<S3Uploader::RetryWait> retryWait{};

  // Binds the panel below `root` and hides it.
  explicit UIDataRestoreModule(eng::GameObject* root);
  ~UIDataRestoreModule();
  UIDataRestoreModule(const UIDataRestoreModule&) = delete;
  UIDataRestoreModule& operator=(const UIDataRestoreModule&) = delete;

  // The offer, the form and the outcome's dialogs; a restore quits the application.
  eng::Routine CoOpen();
  Result result() const { return _result; }
  void SetActive(bool active);
  void UpdateNextButtonInteractivity();
  void OnClickCancel();
  void OnClickNext();
  // Restores the container of that backup code and leaves the outcome in result().
  eng::Routine CoRestore(std::string backupCode);

 private:
  void MakeClient();

  Result _result = Result::None;
  eng::GameObject* _root = nullptr;
  UIAnimator* _uiAnimator = nullptr;
  eng::Text* _text = nullptr;
  ButtonProxy _nextButton;
  ButtonProxy _cancelButton;
  eng::InputField* _userIDField = nullptr;
  eng::InputField* _passwordField = nullptr;
  eng::Text* _userIDLabel = nullptr;
  eng::Text* _passwordLabel = nullptr;
  eng::Ref<S3Uploader> _s3uploader;
  bool _cloudSucceeded = false;
  eng::Coroutine _restoring;
};

}  // namespace Boot
