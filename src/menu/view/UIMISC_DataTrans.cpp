/*
 * Leads the user through moving save data to the cloud, as coroutines that wait on panels and
 * dialogs. The panels never start work themselves: their buttons only set a result, which CoOpen
 * polls once a frame to decide the next step. CoUpload runs beside it and reports through
 * _progress, while the backup record in the game data passes the finished code to the last panel.
 * If a transfer is already on record, the panels are skipped and only dialogs appear. OnClose
 * hides the panels, brings header and footer back and destroys the cloud client.
 */
#include "menu/view/UIMISC_DataTrans.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "engine/core/Application.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "menu/DataTransRecord.h"
#include "menu/view/MISCCtrl.h"
#include "savedata/DataBackupInfo.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "savedata/GameDataManager.h"
#include "services/Clipboard.h"
#include "services/WebPage.h"
#include "ui/DialogWindow.h"

namespace MISC {

namespace {

void ShowText(eng::Transform* from, std::string_view path, const std::string& text) {
  if (auto* t = Layout::Require<eng::Text>(from, path)) t->text(text);
}

// Lets a panel be constructed on a missing root: the lookups receive a null transform instead of
// the root being dereferenced.
eng::Transform* TransformOf(eng::GameObject* root) {
  return root ? root->transform() : nullptr;
}

// The packed container of the last upload attempt, left in place.
std::string UploadPath() {
  return (std::filesystem::path(eng::Application::temporaryCachePath()) / "__upload").string();
}

// Needs a current game with a backup record; neither pointer is tested here.
DataBackupInfo& Record() {
  return *GameData::current()->dataBackupInfo;
}

// Reads the result of the dialog answered last, so call it straight after the wait, before another
// dialog opens.
bool AnsweredYes() {
  return DialogWindow::result() == DialogWindow::Result::Yes;
}

}  // namespace

// The handlers capture this, so the panel must stay at its address; the screen holds it by
// unique_ptr. Only the button whose state changes later is kept as a member.
UIMISC_DataTrans::Panel1::Panel1(eng::GameObject* root) : _root(root) {
  eng::Transform* t = TransformOf(root);
  ShowText(t, "Text1", LTX::MISC_DataBackup_Attention2());
  ButtonProxy(
      Layout::RequireNode(t, "ConfirmButton"), [this] { OnClickConfirm(); }, LTX::MISC_DataBackup_ConfirmButton());
  _decideButton = ButtonProxy(
      Layout::RequireNode(t, "DecideButton"), [this] { OnClickDecide(); }, LTX::MISC_DataBackup_DecideButton());
  ButtonProxy(
      Layout::RequireNode(t, "CloseButton"), [this] { OnClickClose(); }, LTX::Common_Cancel2());
  if (_root) _root->SetActive(false);
}

// Decide is locked again on each opening, so coming back from the password panel means opening the
// notice page once more.
void UIMISC_DataTrans::Panel1::Open() {
  if (_root) _root->SetActive(true);
  _result = Result::None;
  _decideButton.SetInteractiveWithColor(false);
}

void UIMISC_DataTrans::Panel1::Close() {
  if (_root) _root->SetActive(false);
}

void UIMISC_DataTrans::Panel1::OnClickConfirm() {
  _decideButton.SetInteractiveWithColor(true);
  WebPage::Open(WebPage::Address("/phone/switch"));
}

UIMISC_DataTrans::Panel2::Panel2(eng::GameObject* root) : _root(root) {
  eng::Transform* t = TransformOf(root);
  _passwdField = Layout::Require<eng::InputField>(t, "PasswdField");
  if (_passwdField != nullptr) {
    ShowText(_passwdField->transform(), "Placeholder", LTX::MISC_DataBackup_PasswordFieldWatermark());
    // Clears listeners left on the field, so this panel's check is attached just once.
    _passwdField->onValueChanged.RemoveAllListeners();
    _passwdField->onValueChanged.AddListener([this](const std::string& text) { OnInputValueChanged(text); });
  }
  ShowText(t, "Help", LTX::MISC_DataBackup_PasswordEnterHelp());
  ButtonProxy(
      Layout::RequireNode(t, "NoButton"), [this] { OnClickNo(); }, LTX::Common_Cancel2());
  _yesButton = ButtonProxy(
      Layout::RequireNode(t, "YesButton"), [this] { OnClickYes(); }, LTX::Common_Decide());
  if (_root) _root->SetActive(false);
}

void UIMISC_DataTrans::Panel2::Open() {
  if (_root) _root->SetActive(true);
  _result = Result::None;
  if (_passwdField) _passwdField->text("");
  // Locked after the field is emptied, so the button ends up disabled whatever the change listener
  // made of the empty text.
  _yesButton.SetInteractiveWithColor(false);
}

void UIMISC_DataTrans::Panel2::Close() {
  if (_root) _root->SetActive(false);
}

void UIMISC_DataTrans::Panel2::OnInputValueChanged(const std::string& text) {
  _yesButton.SetInteractiveWithColor(Utility::ValidateBackupDataPassword(text));
}

// Still valid after Close, which only hides the panel; CoOpen reads the password at that point.
std::string UIMISC_DataTrans::Panel2::password() const {
  return _passwdField ? _passwdField->text() : std::string();
}

UIMISC_DataTrans::Panel3::Panel3(eng::GameObject* root) : _root(root) {
  eng::Transform* t = TransformOf(root);
  _userIDText = Layout::Require<eng::Text>(t, "UserIDFrame/Code");
  _passwordText = Layout::Require<eng::Text>(t, "PasswdFrame/Code");
  ShowText(t, "Text3", LTX::MISC_DataBackup_FontSample());
  ShowText(t, "Text4", LTX::MISC_DataBackup_Attention());
  ShowText(t, "UserIDLabel", LTX::MISC_DataBackup_UserIDLabel());
  ShowText(t, "PasswdLabel", LTX::MISC_DataBackup_PasswordLabel());
  ButtonProxy(
      Layout::RequireNode(t, "CopyButton"), [this] { OnClickCopy(); }, LTX::MISC_DataBackup_CopyButton());
  ButtonProxy(
      Layout::RequireNode(t, "CloseButton"), [this] { OnClickClose(); }, LTX::MISC_DataBackup_CloseButton());
  if (_root) _root->SetActive(false);
}

void UIMISC_DataTrans::Panel3::Open() {
  if (_root) _root->SetActive(true);
  _result = Result::None;
  std::string userID, password;
  // The credentials come from the saved record, not from the upload's arguments, so CoUpload must
  // have stored the code before this panel opens.
  Record().Get(userID, password);
  if (_userIDText) _userIDText->text(userID);
  if (_passwordText) _passwordText->text(password);
}

void UIMISC_DataTrans::Panel3::Close() {
  if (_root) _root->SetActive(false);
}

void UIMISC_DataTrans::Panel3::OnClickCopy() {
  std::string userID, password;
  Record().Get(userID, password);
  Clipboard::SetText(DataTransRecord::ClipboardText(userID, password));
}

void UIMISC_DataTrans::OnInitialize(eng::GameObject* root) {
  eng::Transform* t = root->transform();
  _panel1 = std::make_unique<Panel1>(Layout::RequireNode(t, "Panel1"));
  _panel2 = std::make_unique<Panel2>(Layout::RequireNode(t, "Panel2"));
  _panel3 = std::make_unique<Panel3>(Layout::RequireNode(t, "Panel3"));
}

void UIMISC_DataTrans::OnOpen() {
  StartCoroutine(CoOpen());
}

void UIMISC_DataTrans::OnClose() {
  // The next opening starts from the notice or the dialogs, whichever panel was left open.
  _panel1->Close();
  _panel2->Close();
  _panel3->Close();
  // Undoes the hiding done by CoOpen, whichever way the screen is left.
  HeaderUICtrl::SetVisibility(true);
  FooterUICtrl::SetVisibility(true);
  DestroyClient();
}

bool UIMISC_DataTrans::OnPushBackKey() {
  OnClickClose();
  return true;
}

void UIMISC_DataTrans::OnClickClose() {
  ChangeUI(MISCCtrl::UILayer_Default);
}

eng::Routine UIMISC_DataTrans::CoOpen() {
  _progress = Progress::Waiting;
  if (const auto issued = DataTransRecord::CheckIssued(Record(), GameClock::Now())) {
    co_await DialogWindow::CoOpenYesNo(DataTransRecord::IssuedMessage(*issued), LTX::Common_Yes(),
                                       LTX::MISC_DataBackup_DeleteBackupButton(), nullptr, nullptr, false);
    // The second button carries the delete label, so No here asks for deletion. In the
    // confirmation that follows, Yes is the answer that deletes.
    if (DialogWindow::result() == DialogWindow::Result::No) {
      co_await DialogWindow::CoOpenYesNo(LTX::MISC_DataBackup_DeleteBackupConfirm(), LTX::Common_Yes(),
                                         LTX::Common_No(), nullptr, nullptr, false);
      if (AnsweredYes()) co_await CoDelete(issued->userID, issued->password);
    }
    // The screen closes whatever was answered, even after a deletion; a new transfer starts with
    // the next opening.
    OnClickClose();
    co_return;
  }
  HeaderUICtrl::SetVisibility(false);
  FooterUICtrl::SetVisibility(false);
  _panel1->Open();
  // Each round goes from the notice to the password. Cancelling the notice leaves the screen,
  // while cancelling the password returns to the notice.
  for (;;) {
    while (_panel1->result() == Panel1::Result::None) co_await eng::NextFrame();
    if (_panel1->result() == Panel1::Result::Cancel) {
      OnClickClose();
      co_return;
    }
    _panel1->Close();
    _panel2->Open();
    // Repeats for each password tried. After a failed upload, Panel2's Open resets its result to
    // None, so the loop waits for new input. A cancel breaks out with _progress at Waiting or
    // Failed, so the test below reopens the notice; after a success the loop ends and that test
    // leads on to the last panel.
    while (_progress != Progress::Successed) {
      while (_panel2->result() == Panel2::Result::None) co_await eng::NextFrame();
      if (_panel2->result() == Panel2::Result::Cancel) break;
      _panel2->Close();
      const std::string userID = DataTransRecord::CreateUserID(GameData::current()->uuid.value_or(""));
      // Clears a Failed left by the previous try, which would otherwise end the wait below too
      // early.
      _progress = Progress::Waiting;
      StartCoroutine(CoUpload(userID, _panel2->password()));
      while (_progress == Progress::Waiting) co_await eng::NextFrame();
      if (_progress == Progress::Failed) _panel2->Open();
    }
    if (_progress == Progress::Successed) break;
    _panel2->Close();
    _panel1->Open();
  }
  _panel3->Open();
  while (_panel3->result() == Panel3::Result::None) co_await eng::NextFrame();
  _panel3->Close();
  OnClickClose();
}

// Both strings are taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's temporary password would dangle after the first suspension. The
// routine ends with _progress at Successed or Failed, which releases the wait in CoOpen.
eng::Routine UIMISC_DataTrans::CoUpload(std::string userID, std::string password) {
  _progress = Progress::Waiting;
  DialogWindow::OpenWithoutButtons(LTX::MISC_DataBackup_Caution());
  // Computed once, so every retry writes the same code and uses the same cloud key.
  const std::string code = DataTransRecord::BackupCode(userID, password);
  MakeClient();
  for (;;) {
    // The packed game record carries the code the restore checks.
    Record().Set(code);
    GameData::Save();
    const bool packed = GameDataManager::ZipExsistingData(UploadPath(), true);
    // The phone holds no code while the upload is unconfirmed.
    Record().Clear();
    // Saved before the packing result is examined, so giving up after either kind of failure
    // leaves no code in the save.
    GameData::Save();
    if (!packed) {
      co_await DialogWindow::CoOpenYesNo(LTX::MISC_DataBackup_Error1(), LTX::MISC_DataBackup_RetryButton(),
                                         LTX::Common_Cancel2(), nullptr, nullptr, false);
      // A retry starts again from the top: the code is set, saved and packed anew, since the
      // record has been cleared in the meantime.
      if (AnsweredYes()) continue;
      break;
    }
    {
      // The client reads the whole file at once.
      std::ifstream file(UploadPath(), std::ios::binary);
      // The stream closes at the end of this block, before the wait, so it is no longer open when
      // a retry packs to the same path.
      _s3uploader->Upload(S3Uploader::MakeActiveFileKey(code), file);
    }
    co_await S3Uploader::CoWaitForResult(_s3uploader, _cloudSucceeded);
    if (!_cloudSucceeded) {
      co_await DialogWindow::CoOpenYesNo(LTX::MISC_DataBackup_Error2(), LTX::MISC_DataBackup_RetryButton(),
                                         LTX::Common_Cancel2(), nullptr, nullptr, false);
      if (AnsweredYes()) continue;
      break;
    }
    DialogWindow::Close();
    // Nothing is awaited from here to the end, so CoOpen cannot resume in between and finds the
    // code already in the record when it opens the last panel.
    _progress = Progress::Successed;
    Record().Set(code);
    GameData::Save();
    DestroyClient();
    co_return;
  }
  // Reached only when the user declines a retry; CoOpen then offers the password panel again.
  _progress = Progress::Failed;
  DestroyClient();
}

// The local record is cleared only once the cloud has confirmed the deletion. If the user gives up
// after an error, the transfer stays on record, so its credentials are not lost and deletion can
// be tried again.
eng::Routine UIMISC_DataTrans::CoDelete(std::string userID, std::string password) {
  DialogWindow::OpenWithoutButtons(LTX::MISC_DataBackup_Caution());
  // Built from the credentials in the same way as for the upload, so it names the same stored
  // file.
  const std::string key = S3Uploader::MakeActiveFileKey(DataTransRecord::BackupCode(userID, password));
  MakeClient();
  for (;;) {
    _s3uploader->Delete(key);
    co_await S3Uploader::CoWaitForResult(_s3uploader, _cloudSucceeded);
    if (_cloudSucceeded) {
      DialogWindow::Close();
      Record().Clear();
      GameData::Save();
      break;
    }
    co_await DialogWindow::CoOpenYesNo(LTX::MISC_DataBackup_DeleteBackupError(), LTX::MISC_DataBackup_RetryButton(),
                                       LTX::Common_Cancel2(), nullptr, nullptr, false);
    if (!AnsweredYes()) break;
  }
  DestroyClient();
}

// Destroys any earlier client first, so the screen holds one at most. The client keeps its own
// retry wait unless retryWait is set.
void UIMISC_DataTrans::MakeClient() {
  DestroyClient();
  S3Uploader* client = S3Uploader::CreateInstance();
  if (*retryWait) client->SetRetryWait(*retryWait);
  _s3uploader.reset(client);
}

void UIMISC_DataTrans::DestroyClient() {
  // Destroys the whole game object the client sits on, not just the component. With no client
  // there is nothing to destroy, so OnClose can call this even if no transfer was started.
  if (S3Uploader* client = _s3uploader.get()) eng::Destroy(client->gameObject());
  _s3uploader.reset(nullptr);
}

}  // namespace MISC
