// The boot scene on the common UI: the consent panel and its toggle, the restore offer with the form,
// a restore by code from the folder store and the restore's refusals, each leaving the data folder as
// it was; then the route to the prologue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/GameUiFixture.h"
#include "app/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/test/TestInput.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "menu/view/TransferFixture.h"
#include "savedata/BackupContainer.h"
#include "services/WebPage.h"
#include "story/view/BootScene.h"
#include "story/view/UIDataRestoreModule.h"
#include "story/view/UIPrivacyPolicyConfirmModule.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace {

namespace fs = std::filesystem;
using Boot::UIDataRestoreModule;
using Result = UIDataRestoreModule::Result;

constexpr const char* kPanel = "Boot/UIRoot/Default/PrivacyPolicy/Panel";
constexpr const char* kNo = "DialogWindow/DialogCanvas/Root/Buttons/NoButton";
constexpr const char* kUserID = "1A2B3C4D";
constexpr const char* kPassword = "pass1234";
constexpr auto kGameInit = static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_GameInit);
constexpr auto kPrivacy = static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_PrivacyPolicy);

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BootSceneTest : public TransferFixture<GameUiTest> {
 protected:
  // The boot scene as a launch loads it; it waits for nothing but the common scenes.
  void Boot() {
    ASSERT_TRUE(eng::SceneManager::LoadScene("Boot", eng::LoadSceneMode::Additive).IsValid());
    boot = Boot::BootScene::instance();
    ASSERT_NE(boot, nullptr);
    Step(5);
  }
  static bool Shown(const char* path) {
    eng::GameObject* go = eng::FindNodeByPath(path);
    return go != nullptr && go->activeInHierarchy();
  }
  static bool Interactive(const char* path) {
    eng::GameObject* go = eng::FindNodeByPath(path);
    UIButton* button = go ? go->GetComponent<UIButton>() : nullptr;
    return button != nullptr && button->IsInteractable();
  }
  // A transfer's container under "a/" + code, packed from another data folder whose record has `recordCode`.
  void Upload(const std::string& code, std::optional<std::string> recordCode) {
    const fs::path from = root / "other";
    fs::create_directories(from);
    auto other = std::make_shared<GameData>();
    other->Initialize();
    other->currentDragon = std::make_shared<DragonData>();
    other->__money = 4321;
    other->systemFlagData->SetFlag(kGameInit, true);
    other->dataBackupInfo->backupCode = std::move(recordCode);
    ASSERT_TRUE(GameDataManager::Save(other, (from / "Daza.sd").string()));
    fs::create_directories(cloud / "a");
    ASSERT_TRUE(BackupContainer::ZipExsistingData(from, cloud / "a" / code, true));
  }
  // Accepts the offer and asks to restore with these credentials.
  void OpenFormAndRestore(const std::string& userID, const std::string& password) {
    ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
    TapOpened(kYes);
    ASSERT_TRUE(StepUntil([] { return Shown(kRestoreForm); }));
    EnterRestoreField("UserIDField", userID);
    EnterRestoreField("PasswdField", password);
    Step();
    TapOpened(std::string(kRestoreForm) + "/NextButton");
  }

  Boot::BootScene* boot = nullptr;
};

TEST_F(BootSceneTest, ConsentNeedsTheToggleOnAndIsAskedOnlyUntilGiven) {
  Boot();
  ASSERT_TRUE(Shown(kPanel));
  const std::string toggle = std::string(kPanel) + "/Toggle", next = std::string(kPanel) + "/NextButton";
  EXPECT_FALSE(Interactive(next.c_str()));
  TapOpened(std::string(kPanel) + "/ConfirmButton");
  ASSERT_FALSE(WebPage::opened().empty());
  EXPECT_EQ(WebPage::opened().back(), "https://scalegrove.example/phone/privacy.html");
  TapOpened(toggle);
  EXPECT_TRUE(Interactive(next.c_str()));
  TapOpened(toggle);
  EXPECT_FALSE(Interactive(next.c_str()));
  boot->privacyPolicy()->OnClickNext();  // pressed while off: nothing
  Step(3);
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_FALSE(game->systemFlagData->GetFlag(kPrivacy));
  TapOpened(toggle);
  TapOpened(next);
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_TRUE(game->systemFlagData->GetFlag(kPrivacy));
  // The restore offer follows; declined, the prologue comes without a fade-out.
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
  TapOpened(kNo);
  EXPECT_FALSE(Shown(kRestoreForm));
  EXPECT_EQ(SceneSystem::instance()->changeSceneParam().nextScene, SceneName::Prologue);
  EXPECT_TRUE(SceneSystem::instance()->changeSceneParam().withoutFadeout);
}

TEST_F(BootSceneTest, ARestoreByCodeMovesTheObjectWritesTheFilesAndQuits) {
  game->systemFlagData->SetFlag(kPrivacy, true);
  const std::string code = std::string(kUserID) + "-" + kPassword;
  Upload(code, code);
  Boot();
  OpenFormAndRestore(kUserID, kPassword);
  ASSERT_TRUE(StepUntilCloud([] { return DialogText() == LTX::DataRestore_Success(); }));
  EXPECT_EQ(boot->dataRestore()->result(), Result::Restore);
  EXPECT_FALSE(fs::exists(cloud / "a" / code));
  EXPECT_TRUE(fs::exists(cloud / "b" / code));
  TapOpened(kOk);
  EXPECT_TRUE(eng::Application::quitRequested());
  // The next start loads the restored game.
  ASSERT_EQ(NewStore().LoadGameDataStep(), std::nullopt);
  EXPECT_EQ(GameData::current()->GetMoney(), 4321);
  EXPECT_TRUE(GameData::current()->systemFlagData->GetFlag(kGameInit));
}

TEST_F(BootSceneTest, ARefusedRestoreShowsItsCauseAndChangesNothing) {
  struct Case {
    const char* name;
    const char* userID;
    std::optional<std::string> recordCode;  // the code inside the uploaded record
    bool cut;
    Result result;
  };
  const std::string code = std::string(kUserID) + "-" + kPassword;
  const Case cases[] = {
      {"small letters", "1a2b3c4d", code, false, Result::DownloadError},
      {"another code", kUserID, std::string(kUserID) + "-other99", false, Result::BackupCodeMissmatchError},
      {"no code", kUserID, std::nullopt, false, Result::NoBackupInfoError},
      {"cut download", kUserID, code, true, Result::UnzipError},
  };
  game->systemFlagData->SetFlag(kPrivacy, true);
  ASSERT_TRUE(GameDataManager::instance()->SaveGameData());
  const std::string saved = Read(dataDir / "Daza.sd");
  Boot();
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
  TapOpened(kYes);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Upload(code, c.recordCode);
    if (c.cut) fs::resize_file(cloud / "a" / code, fs::file_size(cloud / "a" / code) / 2);
    ASSERT_TRUE(StepUntil([] { return Shown(kRestoreForm); }));
    EnterRestoreField("UserIDField", c.userID);
    EnterRestoreField("PasswdField", kPassword);
    TapOpened(std::string(kRestoreForm) + "/NextButton");
    ASSERT_TRUE(StepUntilCloud([&] { return boot->dataRestore()->result() != Result::None; }));
    EXPECT_EQ(boot->dataRestore()->result(), c.result);
    // The failure dialog names the cause.
    EXPECT_TRUE(StepUntil([&] {
      return DialogText().find(UIDataRestoreModule::ResultName(c.result)) != std::string::npos;
    })) << DialogText();
    EXPECT_TRUE(fs::exists(cloud / "a" / code));
    EXPECT_FALSE(fs::exists(cloud / "b" / code));
    EXPECT_EQ(Read(dataDir / "Daza.sd"), saved);
    // Retried, the form shows again with what was typed.
    TapOpened(kYes);
    ASSERT_TRUE(StepUntil([] { return Shown(kRestoreForm); }));
    EXPECT_EQ(eng::FindNodeByPath(std::string(kRestoreForm) + "/UserIDField")->GetComponent<eng::InputField>()->text(),
              c.userID);
  }
  // Given up, the boot goes on to the new game.
  TapOpened(std::string(kRestoreForm) + "/CancelButton");
  EXPECT_EQ(SceneSystem::instance()->changeSceneParam().nextScene, SceneName::Prologue);
}

TEST_F(BootSceneTest, TheNextButtonFollowsTheFieldsWhenAnEditEnds) {
  game->systemFlagData->SetFlag(kPrivacy, true);
  Boot();
  ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
  TapOpened(kYes);
  ASSERT_TRUE(StepUntil([] { return Shown(kRestoreForm); }));
  const std::string next = std::string(kRestoreForm) + "/NextButton";
  auto* password = eng::FindNodeByPath(std::string(kRestoreForm) + "/PasswdField")->GetComponent<eng::InputField>();
  EnterRestoreField("UserIDField", kUserID);
  password->text(kPassword);  // typed, the edit not ended
  Step();
  EXPECT_FALSE(Interactive(next.c_str()));
  password->ActivateInputField();
  password->DeactivateInputField();
  Step();
  EXPECT_TRUE(Interactive(next.c_str()));
  for (const char* bad : {"abc", "pass-123", "パス1234"}) {
    EnterRestoreField("PasswdField", bad);
    Step();
    EXPECT_FALSE(Interactive(next.c_str())) << bad;
  }
}

}  // namespace
