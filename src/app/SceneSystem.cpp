/*
 * Carries out a scene change as a single coroutine. ChangeScene stores the request, locks UI input
 * and starts CoChangeScene, which fades out and ends the old scene, loads a file if one is needed,
 * switches the music, sets the header and footer, and enters the new controller; FinishChange then
 * frees the input. The settings table decides music, shared UI, fade in and caching.
 * _currentSceneCtrl stays on the scene being left until CoEnterScene replaces it, so the earlier
 * steps can still read or resume that scene.
 */
#include "app/SceneSystem.h"

#include "app/AudioManager.h"
#include "app/BlankScene.h"
#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/IEventStory.h"
#include "app/InfoMessageUICtrl.h"
#include "app/ScreenFadeSystem.h"
#include "app/SystemObject.h"
#include "app/TurnIndicatorCtrl.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/sys/Format.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "ui/DialogWindow.h"

namespace {
using Lock = Utility::EventSystemSetEnableLayer;
using BGM = MasterEnum::BGM;

// An index past the table falls back to row 0, whose defaults mean no header, footer, music, fade
// in or caching.
const SceneSystem::SceneSetting& RowOf(SceneName scene) {
  const auto i = static_cast<size_t>(scene);
  return SceneSystem::SceneSettings()[i < SceneSystem::kSceneCount ? i : 0];
}

eng::Routine WaitForLoad(std::shared_ptr<eng::AsyncOperation> op) {
  while (!op->isDone()) co_await eng::NextFrame();
}
}  // namespace

const std::array<SceneSystem::SceneSetting, SceneSystem::kSceneCount>& SceneSystem::SceneSettings() {
  using F = FooterMenu;
  // Rows are found by position, so their order must follow SceneName; swapping two rows would give
  // each scene the other's file, music and UI.
  static const std::array<SceneSetting, kSceneCount> settings = {{
      {},
      {.name = "Boot"},
      {.name = "Blank"},
      {.name = "Garden",
       .needFooter = true,
       .needHeader = true,
       .bgm = BGM::Garden,
       .bgmPosRemember = true,
       .fadeIN = true,
       .activeMenu = F::Garden,
       .cache = true},
      {.name = "World",
       .needFooter = true,
       .needHeader = true,
       .bgm = BGM::ADV,
       .bgmPosRemember = true,
       .fadeIN = true,
       .activeMenu = F::Adventure,
       .cache = true},
      {.name = "ADV",
       .needFooter = true,
       .needHeader = true,
       .bgm = BGM::ADV,
       .bgmPosRemember = true,
       .fadeIN = true,
       .activeMenu = F::Adventure,
       .cache = true},
      {.name = "Areana",
       .needFooter = true,
       .needHeader = true,
       .bgm = BGM::Areana,
       .bgmPosRemember = true,
       .fadeIN = true,
       .activeMenu = F::Areana,
       .cache = true},
      {.name = "Battle"},
      {.name = "BattlePrepare", .fadeIN = true},
      {.name = "AutoBattlePrepare", .fadeIN = true},
      {.name = "Result",
       .needFooter = true,
       .needHeader = true,
       .fadeIN = true,
       .activeMenu = F::Areana,
       .cache = true},
      {.name = "MISC",
       .needFooter = true,
       .needHeader = true,
       .bgm = BGM::Garden,
       .bgmPosRemember = true,
       .fadeIN = true,
       .activeMenu = F::MISC,
       .cache = true},
      {.name = "Prologue", .bgm = BGM::ADV},
      {.name = "VersionUpGuide", .bgm = BGM::Garden},
      {.name = "SwitchLanguage", .bgm = BGM::Garden},
      {.name = "TreasureLot",
       .needFooter = true,
       .needHeader = true,
       .bgm = BGM::Garden,
       .fadeIN = true,
       .cache = true},
      {.name = "BPGacha", .needFooter = true, .needHeader = true, .bgm = BGM::Areana, .fadeIN = true, .cache = true},
  }};
  return settings;
}

void SceneSystem::ChangeScene(SceneName scene, bool withFadeOut) {
  ChangeScene({scene, !withFadeOut, false, 0});
}

void SceneSystem::ChangeScene(SceneName scene, bool withTurnIndi, int32_t turnNum) {
  ChangeScene({scene, false, withTurnIndi, turnNum});
}

void SceneSystem::ChangeScene(ChangeSceneParam param) {
  SceneCtrl* current = _currentSceneCtrl.get();
  // A request for the scene already current is dropped, so entering it anew has to go through
  // ChangeSceneAcrossBlank.
  if (current != nullptr && current->sceneName() == param.nextScene) return;
  eng::Log::Info(eng::sys::Format("ChangeScene {1} ==> {0}", SceneNameText(param.nextScene),
                                  SceneNameText(current ? current->sceneName() : SceneName::None)));
  _nowChangingScene = true;
  _changeSceneParam = param;
  Utility::SetEventSystemEanble(false, Lock::SceneSystem);
  // A newer request replaces a change still running. The stopped routine never reaches
  // FinishChange, so the input lock is left for the new one to release.
  if (_coChangeScene) StopCoroutine(_coChangeScene);
  _coChangeScene = StartCoroutine(CoChangeScene());
  if (!_coChangeScene) {
    // An inactive scene system cannot run the change: it must not keep the input locked.
    _nowChangingScene = false;
    Utility::SetEventSystemEanble(true, Lock::SceneSystem);
  }
}

void SceneSystem::ChangeSceneAcrossBlank(SceneName scene, bool withFadeOut) {
  ChangeSceneAcrossBlank({scene, !withFadeOut, false, 0});
}

void SceneSystem::ChangeSceneAcrossBlank(SceneName scene, bool withTurnIndi, int32_t turnNum) {
  ChangeSceneAcrossBlank({scene, false, withTurnIndi, turnNum});
}

void SceneSystem::ChangeSceneAcrossBlank(ChangeSceneParam param) {
  *BlankScene::_changeSceneParam = param;
  // The real target waits in BlankScene::_changeSceneParam, and this first leg carries over just
  // the fade choice; the turn indicator stays off so that it is not shown on the way through
  // Blank.
  ChangeScene({SceneName::Blank, param.withoutFadeout, false, 0});
}

SceneName SceneSystem::GetCurrentSceneName() {
  SceneCtrl* current = GetCurrent<SceneCtrl>();
  return current ? current->sceneName() : SceneName::None;
}

bool SceneSystem::HadSceneLoaded(SceneName scene) const {
  // A cached controller counts as loaded even when its scene file no longer is, since
  // DontDestroyOnLoad took its object out of that scene. The cache is indexed unchecked, so the
  // value must be below kSceneCount.
  if (cachedSceneCtrl(scene) != nullptr) return true;
  return HadSceneLoaded(RowOf(scene).name);
}

bool SceneSystem::HadSceneLoaded(std::string_view sceneFileName) {
  return eng::SceneManager::GetSceneByName(sceneFileName).isLoaded();
}

SceneCtrl* SceneSystem::FindSceneCtrlInScenes(SceneName scene) const {
  if (SceneCtrl* cached = cachedSceneCtrl(scene)) return cached;
  // Only components on root objects are looked at, so a controller placed on a child object is not
  // found.
  for (int i = 0; i < eng::SceneManager::sceneCount(); ++i) {
    for (eng::GameObject* root : eng::SceneManager::GetSceneAt(i).GetRootGameObjects()) {
      for (SceneCtrl* ctrl : root->GetComponents<SceneCtrl>()) {
        if (ctrl->sceneName() == scene) return ctrl;
      }
    }
  }
  return nullptr;
}

SceneCtrl* SceneSystem::FindSceneCtrlInScenes() {
  for (int i = 0; i < eng::SceneManager::sceneCount(); ++i) {
    for (eng::GameObject* root : eng::SceneManager::GetSceneAt(i).GetRootGameObjects()) {
      if (SceneCtrl* ctrl = root->GetComponent<SceneCtrl>()) return ctrl;
    }
  }
  return nullptr;
}

std::vector<eng::GameObject*> SceneSystem::GetSceneRootObjects(std::string_view sceneName) {
  eng::Scene scene = eng::SceneManager::GetSceneByName(sceneName);
  return scene.isLoaded() ? scene.GetRootGameObjects() : std::vector<eng::GameObject*>{};
}

void SceneSystem::SetDontDestroySceneRoot(std::string_view sceneName, bool withActivateAll) {
  eng::Scene scene = eng::SceneManager::GetSceneByName(sceneName);
  if (!scene.isLoaded()) return;
  for (eng::GameObject* root : scene.GetRootGameObjects()) {
    eng::DontDestroyOnLoad(root);
    if (withActivateAll) root->SetActive(true);
  }
  // The unload comes last: unloading before the roots are moved would destroy them with the scene.
  eng::SceneManager::UnloadSceneAsync(scene);
}

eng::Routine SceneSystem::CoLoadCommonScenes() {
  if (!_commonUISceneRootObjects) {
    co_await WaitForLoad(eng::SceneManager::LoadSceneAsync(CommonUISceneName, eng::LoadSceneMode::Additive));
    std::vector<eng::Ref<eng::GameObject>> roots;
    // The roots are recorded first, because SetDontDestroySceneRoot moves them away and unloads
    // the scene they are looked up in.
    for (eng::GameObject* root : GetSceneRootObjects(CommonUISceneName)) roots.emplace_back(root);
    _commonUISceneRootObjects = std::move(roots);
    SetDontDestroySceneRoot(CommonUISceneName, true);
    HeaderUICtrl::SetVisibility(false);
    HeaderUICtrl::SetVisibilityButtons(false);
    FooterUICtrl::SetVisibility(false);
  }
  if (!_debugSceneLoaded) {
    co_await WaitForLoad(eng::SceneManager::LoadSceneAsync(DebugSceneName, eng::LoadSceneMode::Additive));
    _debugSceneLoaded = true;
    SetDontDestroySceneRoot(DebugSceneName, true);
  }
}

void SceneSystem::DestroyAllLoadedScene() {
  for (auto& slot : _loadedSceneCtrls) {
    if (SceneCtrl* ctrl = slot.get()) eng::Destroy(ctrl->gameObject());
    slot.reset();
  }
  if (_commonUISceneRootObjects) {
    for (const auto& root : *_commonUISceneRootObjects) {
      if (eng::GameObject* go = root.get()) eng::Destroy(go);
    }
  }
  _commonUISceneRootObjects.reset();
}

eng::Routine SceneSystem::CoLoadSingle(std::string name) {
  co_await WaitForLoad(eng::SceneManager::LoadSceneAsync(std::move(name), eng::LoadSceneMode::Single));
}

// Both the successful and the failed path end here, after any fade in, so the controller starts
// ticking only once this lock is released.
void SceneSystem::FinishChange(SceneCtrl* ctrl) {
  _changeSceneParam = {};
  Utility::SetEventSystemEanble(true, Lock::SceneSystem);
  if (ctrl != nullptr) ctrl->StartTick();
}

eng::Routine SceneSystem::CoChangeScene() {
  while (!*systemSetupDone) co_await eng::NextFrame();
  const ChangeSceneParam param = _changeSceneParam;
  // Held as a Ref rather than a pointer, since the load below may destroy this controller; the Ref
  // then tests false and its settings are not read.
  const eng::Ref<SceneCtrl> leaving = _currentSceneCtrl;
  co_await CoLeaveScene(param);
  const std::string load = SceneFileToLoad(param.nextScene);
  if (!load.empty()) {
    co_await CoLoadSingle(load);
    // Success is judged by whether the scene is now loaded. On failure the music has not been
    // switched yet, so the old scene can simply be restarted.
    if (!HadSceneLoaded(load)) {
      co_await CoResumeLeftScene();
      co_return;
    }
  }
  // A scene left unloaded is gone by now, and with it the music position it would keep.
  const bool rememberMusic = leaving && RowOf(leaving->sceneName()).bgmPosRemember;
  co_await CoSwitchMusic(param.nextScene, rememberMusic);
  ShowSharedUI(param);
  co_await CoEnterScene(param);
}

eng::Routine SceneSystem::CoLeaveScene(ChangeSceneParam param) {
  if (!param.withoutFadeout) co_await ScreenFadeSystem::CoImageOUT(-1.f);
  if (IEventStory* story = IEventStory::slot().current()) story->CloseTutorial();
  InfoMessageUICtrl::Hide();
  if (DialogWindow::isOpen()) DialogWindow::Close();
  if (SceneCtrl* current = _currentSceneCtrl.get()) {
    eng::Log::Info(std::string("EndScene: ") + SceneNameText(current->sceneName()));
    // EndScene runs while the object is still active. A cached scene then stays inactive until it
    // is entered again.
    current->EndScene();
    current->gameObject()->SetActive(false);
  }
  co_await CoLoadCommonScenes();
}

std::string SceneSystem::SceneFileToLoad(SceneName next) const {
  if (!HadSceneLoaded(next)) return RowOf(next).name;
  // A scene already loaded is entered as it stands; the dummy scene unloads a scene left that is not cached.
  const SceneCtrl* current = _currentSceneCtrl.get();
  // Example: from Battle, which is not cached, to an already loaded Garden this returns Dummy,
  // whose load removes Battle; from World to that same Garden it returns an empty string and both
  // stay in memory.
  if (current != nullptr && !RowOf(current->sceneName()).cache) return DummySceneName;
  return {};
}

eng::Routine SceneSystem::CoResumeLeftScene() {
  // The scene could not be built (the load logged why): the scene being left runs on.
  _nowChangingScene = false;
  // EndScene and SetActive(false) have already run on this controller, so it is activated and
  // started again; OnSystemReady is not repeated.
  if (SceneCtrl* back = _currentSceneCtrl.get()) {
    back->gameObject()->SetActive(true);
    back->StartScene();
  }
  co_await ScreenFadeSystem::CoFadeIN(-1.f);
  FinishChange(_currentSceneCtrl.get());
}

eng::Routine SceneSystem::CoSwitchMusic(SceneName next, bool rememberPosition) {
  const SceneSetting& row = RowOf(next);
  const bool toBattle = next == SceneName::Battle;
  // A row without music keeps the current tune playing, as on entering Result. Battle has no tune
  // either but goes on, so that the old one fades out.
  if (row.bgm == BGM::None && !toBattle) co_return;
  AudioManager* audio = AudioManager::instance();
  // Scenes sharing a tune hand it over without a break: World and ADV both use BGM::ADV.
  if (audio == nullptr || audio->IsPlaying(row.bgm)) co_return;
  const VarietyParam& tuning = VarietyParam::instance();
  const float fadeOut = toBattle ? tuning.BgmFadeoutDurationChangeToBattleScene : tuning.BgmFadeoutDurationChangeScene;
  audio->PlayBGM(BGM::None, fadeOut, rememberPosition);
  co_await eng::WaitForSeconds(toBattle ? tuning.DelayTimeAtChangeToBattleScene : fadeOut);
  // The manager is fetched again because it may have gone away during the wait.
  if (AudioManager* still = AudioManager::instance()) still->PlayBGM(row.bgm, tuning.BgmResumeFadeinDuration, true);
}

void SceneSystem::ShowSharedUI(const ChangeSceneParam& param) {
  const SceneSetting& row = RowOf(param.nextScene);
  HeaderUICtrl::SetVisibility(row.needHeader);
  // The menu caption named a screen of the scene left behind; the new scene's screens set their own.
  HeaderUICtrl::SetVisibilityMenuWin(false);
  if (row.needHeader) HeaderUICtrl::OpenWithAnim();
  HeaderUICtrl::SetVisibilityButtons(false);
  FooterUICtrl::SetVisibility(row.needFooter);
  if (row.needFooter) FooterUICtrl::OpenWithAnim();
  if (param.withTurnIndicator) TurnIndicatorCtrl::Appear(param.indicateTurnNum, 0.5f);
  // TreasureLot and BPGacha show the footer without naming a menu, so for them the active button
  // is left as it was.
  if (row.activeMenu != FooterMenu::_None) FooterUICtrl::SetActiveSceneButton(row.activeMenu);
}

eng::Routine SceneSystem::CoEnterScene(ChangeSceneParam param) {
  const SceneSetting& row = RowOf(param.nextScene);
  _currentSceneCtrl = FindSceneCtrlInScenes(param.nextScene);
  if (SceneCtrl* found = _currentSceneCtrl.get(); found != nullptr && row.cache) {
    // Filling the slot makes HadSceneLoaded true for this scene from now on, and DontDestroyOnLoad
    // keeps the object through later single-mode loads; without the second, the slot would lose
    // its controller.
    _loadedSceneCtrls[static_cast<size_t>(param.nextScene)] = found;
    eng::DontDestroyOnLoad(found->gameObject());
  }
  if (_currentSceneCtrl) {
    while (!*systemSetupDone) co_await eng::NextFrame();
  }
  _nowChangingScene = false;
  SceneCtrl* ctrl = _currentSceneCtrl.get();
  if (ctrl != nullptr) {
    // Runs once per controller instance, before its first StartScene: a cached scene skips it on
    // return, while a reloaded one has a new instance.
    if (!ctrl->_initialized) {
      ctrl->_initialized = true;
      ctrl->OnSystemReady();
    }
    if (!ctrl->gameObject()->activeSelf()) ctrl->gameObject()->SetActive(true);
    eng::Log::Info(std::string("StartScene: ") + SceneNameText(ctrl->sceneName()));
    ctrl->StartScene();
  }
  // Rows such as Battle leave fadeIN off, and a controller can refuse it; a covered screen then
  // stays covered until something else starts the fade in.
  if (row.fadeIN && (ctrl == nullptr || !ctrl->denyAutoStartSceneFadeIN())) co_await ScreenFadeSystem::CoFadeIN(-1.f);
  FinishChange(_currentSceneCtrl.get());
}
