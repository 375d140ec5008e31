/*
 * Takes a launch through one coroutine whose gates run in a fixed order: common scenes, game
 * record, release check, consent, restore offer and, last, the route. The consent and the restore
 * offer are each skipped once their system flag is set in the game record. A missing record, a
 * newer save or a quit request ends the coroutine early, so no scene change follows. Go then
 * copies what the route carries into the start parameters before it asks for the change.
 */
#include "story/view/BootScene.h"

#include "adventure/WorldStartParam.h"
#include "app/SceneSystem.h"
#include "app/ScreenFadeSystem.h"
#include "app/SystemObject.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "garden/GardenStartParam.h"
#include "savedata/GameData.h"
#include "savedata/MapHistoryData.h"
#include "story/LaunchRoute.h"
#include "story/view/UIDataRestoreModule.h"
#include "story/view/UIPrivacyPolicyConfirmModule.h"
#include "ui/DialogWindow.h"

namespace Boot {

namespace {
constexpr auto kGameInit = static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_GameInit);
constexpr auto kPrivacyPolicy = static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_PrivacyPolicy);
}  // namespace

BootScene::BootScene() = default;
// Defaulted here, where both module types are complete: the header only declares them, and
// unique_ptr needs the full type to delete them.
BootScene::~BootScene() = default;

void BootScene::OnCreated() {
  SingletoneBehaviour::OnCreated();
  _spriteRoot = Layout::RequireNode(transform(), "SpriteRoot");
  _uiRoot = Layout::RequireNode(transform(), "UIRoot");
  // Both roots stay hidden until a gate needs the player, so a launch with both flags set never
  // calls ShowRoots.
  if (_spriteRoot != nullptr) _spriteRoot->SetActive(false);
  if (_uiRoot != nullptr) _uiRoot->SetActive(false);
  // Without a UI root the modules are still made, with a null node, because CoStart calls them
  // without testing the pointers.
  _modPrivacyPolicy = std::make_unique<UIPrivacyPolicyConfirmModule>(
      _uiRoot ? Layout::RequireNode(_uiRoot->transform(), "Default/PrivacyPolicy") : nullptr);
  _modDataRestore = std::make_unique<UIDataRestoreModule>(
      _uiRoot ? Layout::RequireNode(_uiRoot->transform(), "Default/DataRestore") : nullptr);
}

void BootScene::OnSystemReady() {
  if (*skipRouting) return;
  StartCoroutine(CoStart());
}

void BootScene::ShowRoots() {
  if (_spriteRoot != nullptr) _spriteRoot->SetActive(true);
  if (_uiRoot != nullptr) _uiRoot->SetActive(true);
}

eng::Routine BootScene::CoStart() {
  eng::Log::Info("BootScene.CoStart");
  if (SceneSystem* scenes = SceneSystem::instance()) co_await scenes->CoLoadCommonScenes();
  const auto game = GameData::current();
  if (!game) {
    eng::Log::Error("BootScene: there is no game record to start");
    co_return;
  }
  // Stands before the gates that set flags, so this coroutine leaves a newer save's record as it
  // was.
  if (LaunchRoute::IsNewerSave(*game)) {
    co_await CoRefuseNewerSave();
    co_return;
  }
  if (!game->systemFlagData->GetFlag(kPrivacyPolicy)) {
    ShowRoots();
    co_await _modPrivacyPolicy->CoOpen();
    // Kept in the record: it reaches the save file with the next save.
    game->systemFlagData->SetFlag(kPrivacyPolicy, true);
  }
  if (!game->systemFlagData->GetFlag(kGameInit)) {
    ShowRoots();
    co_await _modDataRestore->CoOpen();
    // The restore step can end in a quit request, and no scene may be opened after that.
    if (eng::Application::quitRequested()) co_return;
  }
  // The URL is passed as a function, so the route decides whether and when it is fetched.
  Go(LaunchRoute::For(*game, [] { return SystemObject::FetchOpenURL(); }));
}

eng::Routine BootScene::CoRefuseNewerSave() {
  const auto game = GameData::current();
  eng::Log::Error("BootScene: the save data is of release " + std::to_string(game->releaseVer) +
                  ", newer than this game; nothing is changed");
  co_await DialogWindow::CoOpenYes(LTX::Boot_NewerSaveData(), LTX::Common_OK());
  eng::Application::Quit(1);
}

void BootScene::Go(const LaunchRoute& route) {
  SceneSystem* scenes = SceneSystem::instance();
  if (scenes == nullptr) return;
  if (route.url) {
    if (const auto history = MapHistoryData::current()) {
      history->AddURL(*route.url);
      MapHistoryData::Save();
    }
  }
  // Start parameters are set before ChangeScene, so the new scene finds them when it starts.
  if (route.kind == LaunchRoute::Kind::LinkToWorld) World::WorldCtrlStartParam::instance()._urlScheme = route.url;
  if (route.notifyOpenURL) Garden::GardenCtrlStartParam::instance()._notifiyOpenURL = true;
  if (route.coverScreen) ScreenFadeSystem::ImageOUT(0.f);
  scenes->ChangeScene(route.scene, route.withFadeOut);
}

}  // namespace Boot
