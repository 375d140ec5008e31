#pragma once
// What the transfer tests share on a game fixture: the backup key, retries without a wait, the cache
// and the folder store's root in the data folder, the dialog's text, frames until the cloud client has
// answered, and the boot scene's restore form filled in.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestInput.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "menu/view/UIMISC_DataTrans.h"
#include "savedata/CryptoKeys.h"
#include "services/Settings.h"
#include "story/view/UIDataRestoreModule.h"
#include "ui/DialogWindow.h"

template <class Base>
class TransferFixture : public Base {
 protected:
  static constexpr const char* kRestoreForm = "Boot/UIRoot/Default/DataRestore/Panel";
  static constexpr const char* kYes = "DialogWindow/DialogCanvas/Root/Buttons/YesButton";
  static constexpr const char* kOk = "DialogWindow/DialogCanvas/Root/Buttons/YesButtonMid";

  void SetUp() override {
    Base::SetUp();
    Settings::instance().Set(CryptoKeys::BackupDataKeySetting, "test-backup-key-0123456789abcdef");
    *MISC::UIMISC_DataTrans::retryWait = [](float) {};
    *Boot::UIDataRestoreModule::retryWait = [](float) {};
    eng::Application::SetTemporaryCachePath((this->dataDir / "cache").string());
    std::filesystem::create_directories(this->dataDir / "cache");
    cloud = this->dataDir / "CloudStorage" / "scalegrove";
  }
  void TearDown() override {
    *MISC::UIMISC_DataTrans::retryWait = nullptr;
    *Boot::UIDataRestoreModule::retryWait = nullptr;
    Base::TearDown();
  }

  // The open dialog's message (the fixture's common UI is there a second time, unused).
  static std::string DialogText() {
    DialogWindow* dialog = DialogWindow::instance();
    auto* text = dialog ? Layout::Find(dialog->transform(), "DialogCanvas/Root/MessageText") : nullptr;
    return text && DialogWindow::isOpen() ? text->gameObject()->GetComponent<eng::Text>()->text() : "";
  }
  // The cloud client works on a thread of its own: frames go by until it has answered.
  bool StepUntilCloud(const std::function<bool()>& done) { return this->StepUntilWorkerDone(done); }
  // After the open animations have run.
  void TapOpened(const std::string& path) {
    this->Step(30);
    ASSERT_TRUE(eng::test::TapOn(path)) << path;
    this->Step(3);
  }
  // Types into a field of the restore form and ends its edit, as the keyboard's done key does.
  static void EnterRestoreField(const std::string& field, const std::string& text) {
    auto* input = eng::FindNodeByPath(std::string(kRestoreForm) + "/" + field)->GetComponent<eng::InputField>();
    input->text(text);
    input->ActivateInputField();
    input->DeactivateInputField();
  }

  // The folder store's root, where a transfer's container lies under "a/" + its code.
  std::filesystem::path cloud;
};
