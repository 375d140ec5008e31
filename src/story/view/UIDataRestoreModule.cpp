/*
 * Restores a backup from the cloud with a user id and password typed by the player. CoOpen drives
 * the dialogs and the panel, while CoRestore does the transfer in a separate app coroutine. The
 * two meet in _result: CoOpen waits while it is None, and a button or the end of CoRestore sets
 * it. A failure can be retried from the same panel, a success ends the application.
 */
#include "story/view/UIDataRestoreModule.h"

#include <span>
#include <utility>

#include "app/AppCoroutine.h"
#include "engine/core/Application.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "savedata/GameDataManager.h"
#include "ui/DialogWindow.h"
#include "ui/UIAnimator.h"

namespace Boot {

// The name is put into the failure dialog as it stands, so the player sees which step failed.
const char* UIDataRestoreModule::ResultName(Result result) {
  switch (result) {
    case Result::None: return "None";
    case Result::Restore: return "Restore";
    case Result::Cancel: return "Cancel";
    case Result::DownloadError: return "DownloadError";
    case Result::UnzipError: return "UnzipError";
    case Result::NoGameDataError: return "NoGameDataError";
    case Result::NoBackupInfoError: return "NoBackupInfoError";
    case Result::BackupCodeMissmatchError: return "BackupCodeMissmatchError";
    case Result::CopyObjectError: return "CopyObjectError";
    case Result::DeleteObjectError: return "DeleteObjectError";
    case Result::DataExtractError: return "DataExtractError";
  }
  return "None";
}

// With a missing root or panel the pointers stay null, which the other methods check for. The
// panel starts hidden until CoOpen shows it.
UIDataRestoreModule::UIDataRestoreModule(eng::GameObject* root) : _root(root) {
  eng::Transform* panel = root ? Layout::Require(root->transform(), "Panel") : nullptr;
  if (panel != nullptr) {
    _uiAnimator = panel->gameObject()->GetComponent<UIAnimator>();
    _text = Layout::Require<eng::Text>(panel, "Text");
    _nextButton = ButtonProxy(Layout::RequireNode(panel, "NextButton"),
                              eng::Delegate<void()>::Bind<&UIDataRestoreModule::OnClickNext>(this));
    _cancelButton = ButtonProxy(Layout::RequireNode(panel, "CancelButton"),
                                eng::Delegate<void()>::Bind<&UIDataRestoreModule::OnClickCancel>(this));
    _userIDField = Layout::Require<eng::InputField>(panel, "UserIDField");
    _passwordField = Layout::Require<eng::InputField>(panel, "PasswdField");
    _userIDLabel = Layout::Require<eng::Text>(panel, "UserIDLabel");
    _passwordLabel = Layout::Require<eng::Text>(panel, "PasswdLabel");
  }
  for (eng::InputField* field : {_userIDField, _passwordField}) {
    if (field == nullptr) continue;
    // Cleared first, so that ending an edit triggers just the one check added here.
    field->onEndEdit.RemoveAllListeners();
    field->onEndEdit.AddListener([this](const std::string&) { UpdateNextButtonInteractivity(); });
  }
  if (_root != nullptr) _root->SetActive(false);
}

UIDataRestoreModule::~UIDataRestoreModule() {
  // The restore runs on the app's coroutine runner and writes to this object's members, so it has
  // to be stopped before they are gone.
  if (_restoring) AppCoroutine::Stop(_restoring);
}

void UIDataRestoreModule::SetActive(bool active) {
  if (_root == nullptr) return;
  _root->SetActive(active);
  if (active && _uiAnimator != nullptr) _uiAnimator->Open();
}

// Next becomes clickable only when both fields pass their format check; whether the backup exists
// is found out by the download.
void UIDataRestoreModule::UpdateNextButtonInteractivity() {
  const bool valid = _userIDField != nullptr && _passwordField != nullptr &&
                     Utility::ValidateBackupDataUserID(_userIDField->text()) &&
                     Utility::ValidateBackupDataPassword(_passwordField->text());
  _nextButton.SetInteractiveWithColor(valid);
}

void UIDataRestoreModule::OnClickCancel() {
  // Ends the wait in CoOpen, which then returns without a further dialog.
  _result = Result::Cancel;
}

// Id and password are joined with a hyphen into the backup code: "ABC" and "xyz" give "ABC-xyz".
// That string names the cloud object and is later compared with the code inside the backup.
void UIDataRestoreModule::OnClickNext() {
  if (_userIDField == nullptr || _passwordField == nullptr) return;
  // As typed: the issued user id is in capitals, and a code in small letters names another object.
  _restoring = AppCoroutine::Run(CoRestore(_userIDField->text() + "-" + _passwordField->text()));
}

eng::Routine UIDataRestoreModule::CoOpen() {
  co_await DialogWindow::CoOpenYesNo(LTX::DataRestore_Dialog1(), LTX::Common_Yes(), LTX::Common_No(), nullptr, nullptr,
                                     false);
  // Read before another dialog can replace the shared result.
  const bool accepted = DialogWindow::result() == DialogWindow::Result::Yes;
  if (_text != nullptr) _text->text(LTX::DataRestore_Dialog2_Text());
  _cancelButton.SetText(LTX::Common_Cancel2());
  _nextButton.SetText(LTX::DataRestore_NextButton());
  for (eng::InputField* field : {_userIDField, _passwordField}) {
    eng::Text* placeholder = field ? Layout::Require<eng::Text>(field->transform(), "Placeholder") : nullptr;
    if (placeholder != nullptr) placeholder->text(LTX::DataRestore_InputField());
  }
  if (_userIDLabel != nullptr) _userIDLabel->text(LTX::DataRestore_UserIDFieldLabel());
  if (_passwordLabel != nullptr) _passwordLabel->text(LTX::DataRestore_PasswordFieldLabel());
  _result = Result::None;
  // Stays disabled until an edit has ended with both fields valid.
  _nextButton.SetInteractiveWithColor(false);
  if (!accepted) {
    // Declining the first question gives the same result as the cancel button, without showing the
    // panel.
    _result = Result::Cancel;
    co_return;
  }
  // Each pass is one attempt: show the panel, wait for a result, hide it, then finish or ask
  // whether to try again. The typed text is not cleared here between attempts.
  for (;;) {
    co_await eng::WaitForEndOfFrame();
    SetActive(true);
    _cancelButton.SetInteractive(true);
    while (_result == Result::None) co_await eng::NextFrame();
    if (_root != nullptr) _root->SetActive(false);
    if (_result == Result::Cancel) co_return;
    if (_result == Result::Restore) {
      co_await DialogWindow::CoOpenYes(LTX::DataRestore_Success(), LTX::Common_OK());
      // Quitting after the confirmation keeps the running session from carrying on beside the
      // replaced storage.
      eng::Application::Quit();
      co_return;
    }
    std::string failure = eng::sys::Format(LTX::DataRestore_Fail(), ResultName(_result));
    co_await DialogWindow::CoOpenYesNo(std::move(failure), LTX::Common_Yes(), LTX::Common_No(), nullptr, nullptr,
                                       false);
    if (DialogWindow::result() != DialogWindow::Result::Yes) co_return;
    // Without this reset the next pass would find the old error and skip the wait for input.
    _result = Result::None;
  }
}

// Each attempt gets a new client, and the game object of the previous one is destroyed first. The
// retry wait is overridden only when a value is set.
void UIDataRestoreModule::MakeClient() {
  if (S3Uploader* old = _s3uploader.get()) eng::Destroy(old->gameObject());
  S3Uploader* client = S3Uploader::CreateInstance();
  if (*retryWait) client->SetRetryWait(*retryWait);
  _s3uploader.reset(client);
}

// Checks the backup fully before anything changes: download, unpack, then compare the code. Next
// the cloud object is moved to its inactive key, and local storage is written last. Each exit sets
// _result, since CoOpen would otherwise keep waiting.
eng::Routine UIDataRestoreModule::CoRestore(std::string backupCode) {
  _result = Result::None;
  DialogWindow::OpenWithoutButtons(LTX::DataRestore_RestoreOnGoing());
  GameDataManager::UnzipExistingDataRequest request;
  request.decrypt = true;
  // Unpacking keeps the data in the request, so a backup that fails a later check does not reach
  // local storage.
  request.extractToStorage = false;
  MakeClient();
  _s3uploader->Download(S3Uploader::MakeActiveFileKey(backupCode));
  co_await S3Uploader::CoWaitForResult(_s3uploader, _cloudSucceeded);
  if (!_cloudSucceeded) {
    _result = Result::DownloadError;
    co_return;
  }
  const auto& downloaded = _s3uploader->lastDownloadData();
  // The size limit is applied before unpacking; a missing download is logged as 0 bytes and gives
  // the same error.
  if (!downloaded || downloaded->size() > MaxDownloadBytes) {
    eng::Log::Error("Restore: the download is no backup container: " +
                    std::to_string(downloaded ? downloaded->size() : 0) + " bytes");
    _result = Result::UnzipError;
    co_return;
  }
  if (!GameDataManager::UnzipExistingData(std::span<const uint8_t>(*downloaded), request)) {
    _result = Result::UnzipError;
    co_return;
  }
  const auto game = request.DeserializeGameData();
  if (!game) {
    _result = Result::NoGameDataError;
    co_return;
  }
  if (!game->dataBackupInfo || !game->dataBackupInfo->backupCode) {
    _result = Result::NoBackupInfoError;
    co_return;
  }
  // The comparison is exact, including case: a backup holding "ABC-xyz" does not match "abc-xyz".
  if (*game->dataBackupInfo->backupCode != backupCode) {
    _result = Result::BackupCodeMissmatchError;
    co_return;
  }
  // Copied before the active object is deleted, so a failed copy leaves the active one in place
  // for another attempt.
  _s3uploader->Copy(S3Uploader::MakeActiveFileKey(backupCode), S3Uploader::MakeInactiveFileKey(backupCode));
  co_await S3Uploader::CoWaitForResult(_s3uploader, _cloudSucceeded);
  if (!_cloudSucceeded) {
    _result = Result::CopyObjectError;
    co_return;
  }
  _s3uploader->Delete(S3Uploader::MakeActiveFileKey(backupCode));
  co_await S3Uploader::CoWaitForResult(_s3uploader, _cloudSucceeded);
  if (!_cloudSucceeded) {
    _result = Result::DeleteObjectError;
    co_return;
  }
  // Reached only when both cloud steps have succeeded; the outcome of the extraction decides the
  // final result.
  _result = GameDataManager::ExtractUnzippedDataToStorage(request) ? Result::Restore : Result::DataExtractError;
}

}  // namespace Boot
