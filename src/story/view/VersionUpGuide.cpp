/*
 * Takes an older save through its upgrade in one fixed sequence started by OnSystemReady.
 * CoVersionUp writes the backup, offers the update page, raises the breeder level, runs the
 * migrations and shows their notices one by one, then checks for opened events. The version stamp
 * and the save come last, just before the change to the boot scene. The game data held at the
 * start is the object altered throughout, and without it the routine ends at once.
 */
#include "story/view/VersionUpGuide.h"

#include <string>
#include <utility>
#include <vector>

#include "app/AudioManager.h"
#include "app/FooterUICtrl.h"
#include "app/SceneSystem.h"
#include "app/ScreenFadeSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/LocalizeTextHelper.h"
#include "foundation/Utility.h"
#include "savedata/GameData.h"
#include "savedata/GameDataManager.h"
#include "services/WebPage.h"
#include "story/EventUtility.h"
#include "story/VersionUpMigration.h"
#include "ui/DialogWindow.h"

namespace Boot {

namespace {
using Medal = MasterEnum::Medal;
// Each medal with the level it needs. A rise to level 150 meets the first two entries and fails
// the last two.
constexpr std::pair<Medal, int32_t> kLevelMedals[] = {
    {Medal::Medal_Blv100, 100}, {Medal::Medal_Blv150, 150}, {Medal::Medal_Blv200, 200}, {Medal::Medal_BlvMax, 250}};

void PlaySE(MasterEnum::SoundEffect id) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(id);
}
}  // namespace

void VersionUpGuide::OnSystemReady() {
  StartCoroutine(CoVersionUp());
}

// Compares first and applies later: the dialog tells the new level and gained points, and only
// once it is answered are they written. Medals are checked only when the level was raised, but the
// footer is refreshed in both cases. Missing breeder data ends it before either.
eng::Routine VersionUpGuide::CoCheckBreederLevelUp() {
  const auto game = GameData::current();
  if (!game || !game->breederData) co_return;
  const VersionUpMigration::LevelCatchUp catchUp = VersionUpMigration::CheckBreederLevel(*game->breederData);
  if (catchUp.raised) {
    PlaySE(MasterEnum::SoundEffect::BSkillLevelUP);
    std::string text = eng::sys::Format(LTX::Common_VersionUp_BlvUp(), catchUp.level, catchUp.gainedPoints);
    co_await DialogWindow::CoOpenYes(std::move(text));
    VersionUpMigration::ApplyBreederLevel(*game->breederData, catchUp);
    const int32_t level = catchUp.level;
    for (const auto& entry : kLevelMedals) {
      const int32_t reached = entry.second;
      // The condition owns copies of both numbers, so it does not depend on the loop variable.
      co_await game->medalData->CoCheckAchieve(entry.first, [level, reached] { return level >= reached; });
    }
  }
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->UpdateBLevelDisplay();
}

eng::Routine VersionUpGuide::CoVersionUp() {
  const auto game = GameData::current();
  if (!game) co_return;
  // Before anything changes, so the backup holds the save as the older release left it.
  if (!GameDataManager::ZipExsistingData()) eng::Log::Error("VersionUpGuide: the backup could not be written");
  co_await ScreenFadeSystem::CoFadeIN(-1.f);
  co_await eng::WaitForSeconds(0.5f);
  // Kept in a local because releaseVer is overwritten at the end, while Migrate needs the release
  // the save came from.
  const int32_t release = game->releaseVer;
  // A save of release 5 skips the offer; one of release 4, for example, gets it.
  if (release != 5) {
    std::string text = eng::sys::Format(LTX::Common_VersionUp_Dialog1(), eng::Application::version());
    co_await DialogWindow::CoOpenYesNo(std::move(text), LTX::Common_VersionUp_Dialog_CheckButton(), LTX::Common_No(),
                                       nullptr, nullptr, false);
    // Read before the next dialog opens, since opening one resets the shared result to None.
    if (DialogWindow::result() == DialogWindow::Result::Yes) {
      const std::string page = WebPage::Address(UpdatePagePath);
      eng::Log::Info("Open update page: " + page);
      WebPage::Open(page);
      co_await eng::WaitForSeconds(0.5f);
    }
  }
  co_await CoCheckBreederLevelUp();
  // Named, not temporaries: the values must outlive the waits in the loop.
  const std::vector<VersionUpMigration::Notice> notices = VersionUpMigration::Migrate(*game, release);
  // Each notice waits for its answer before the next one sounds and opens, so they appear in the
  // order Migrate returned them.
  for (const VersionUpMigration::Notice& notice : notices) {
    if (notice.sound != MasterEnum::SoundEffect::None) PlaySE(notice.sound);
    std::string text = LocalizeTextHelper::Get(notice.text);
    std::string button = notice.okButton ? LTX::Common_OK() : std::string();
    co_await DialogWindow::CoOpenYes(std::move(text), std::move(button));
  }
  co_await DialogWindow::CoOpenYes(LTX::Common_VersionUp_Dialog2());
  co_await EventUtility::CoCheckEventOpenAll();
  co_await eng::WaitForSeconds(0.5f);
  co_await DialogWindow::CoOpenYes(LTX::Common_VersionUp_Dialog3());
  // Both stamps are set only after the last dialog. If the routine is broken off earlier, it has
  // not yet marked the save as upgraded.
  game->version = Utility::ConvertVersionAtoI(eng::Application::version());
  game->releaseVer = AppConst::ReleaseVersion;
  GameData::Save();
  if (SceneSystem* scenes = SceneSystem::instance()) scenes->ChangeScene(SceneName::Boot, true);
}

}  // namespace Boot
