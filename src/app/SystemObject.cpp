/*
 * Brings the application up in two stages. Creation claims the singleton, sets engine options,
 * picks the one input event system and subscribes to taps, remote settings and opening links. The
 * start routine then runs the set-up steps one after another, sets systemSetupDone and declares
 * itself ready a frame later. Afterwards the object mainly answers events: taps become effects,
 * remote settings supply the required version, and opened links go into the map history.
 */
#include "app/SystemObject.h"

#include "app/AdUtility.h"
#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "app/LoadFailureFlow.h"
#include "app/NotificationUICtrl.h"
#include "app/SaveFailureNotice.h"
#include "app/ScreenFadeSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Destroy.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/input/Gestures.h"
#include "engine/scene/SceneManager.h"
#include "foundation/AppConst.h"
#include "foundation/AppTicker.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LocalizeTextHelper.h"
#include "foundation/ResourceLoader.h"
#include "foundation/Utility.h"
#include "masterdata/MasterDataExtension.h"
#include "savedata/GameData.h"
#include "savedata/GameDataManager.h"
#include "savedata/LanguageData.h"
#include "savedata/MapHistoryData.h"
#include "services/OpeningLink.h"
#include "services/RemoteSettings.h"
#include "services/SocialPosting.h"

namespace {
// The frame number is appended, so the difference between two log entries tells how many frames a
// step took.
void LogStep(const char* label) {
  eng::Log::Info(std::string(label) + std::to_string(eng::Time::frameCount()));
}
}  // namespace

bool SystemObject::EnsureCreated() {
  if (instance() != nullptr) return true;
  auto* templateRoot = ResourceLoader::Load<eng::GameObject>(kSystemTemplatePath);
  if (templateRoot == nullptr) {
    eng::Log::Error(std::string("System template not found: ") + kSystemTemplatePath);
    return false;
  }
  // The clone is renamed so that it carries a fixed name, whatever the template is called.
  eng::Instantiate(templateRoot)->name("_System");
  return true;
}

void SystemObject::OnCreated() {
  SingletoneBehaviour::OnCreated();
  eng::Log::SetEnabled(false);
  // A duplicate leaves before anything is set up or subscribed, so subscribed_ stays false and its
  // removal does not touch the event lists.
  if (instance() != this) {
    eng::Log::Error("Duplicate SystemObject instance");
    eng::Destroy(gameObject());
    return;
  }
  // uiCamera() uses this mask to take the UI layer away from the scene camera.
  _uiLayerMask = eng::LayerMask::GetMask({"UI"});
  eng::DontDestroyOnLoad(gameObject());
  eng::Application::SetTargetFrameRate(60);
  eng::Log::Info("AppVersion: " + eng::Application::version());
  eng::Log::Info("ReleaseVersion: " + std::to_string(AppConst::ReleaseVersion));
  eng::Log::Info("PvPNetDataVersion: " + std::to_string(AppConst::PvPNetDataVersion));
  *Utility::inputEventSystem = GetComponentInChildren<eng::EventSystem>(true);
  SocialPosting::instance().Init();
  SocialPosting::instance().RestoreSession();
  if (ScreenFadeSystem* fade = ScreenFadeSystem::instance()) fade->Initialize();
  eng::Application::SetMultiTouchEnabled(false);
  AdUtility::Initialize();
  // Has to come after Utility::inputEventSystem is set: the comparison is against eventSystem(),
  // and with that still empty the system's own event system would be destroyed as well.
  DestroyOtherEventSystems();
  eng::Gestures::OnFingerTap().Add(eng::Gestures::FingerEvent::Handler::Bind<&SystemObject::OnFingerTap>(this));
  RemoteSettings::instance().Updated.Add(eng::Event<>::Handler::Bind<&SystemObject::HandleRemoteUpdate>(this));
  OpeningLink::instance().onOpenUrl.Add(eng::Event<const std::string&>::Handler::Bind<&SystemObject::OnOpenUrl>(this));
  subscribed_ = true;
}

void SystemObject::DestroyOtherEventSystems() {
  // Any other enabled one would take the taps while the system's own is switched off to lock input.
  for (eng::EventSystem* other : eng::FindObjectsOfType<eng::EventSystem>()) {
    if (other != eventSystem() && other->enabled()) eng::Destroy(other->gameObject());
  }
}

void SystemObject::OnRemoved() {
  // Each handler is bound again with the same method and object as when it was added, so that
  // Remove can find the matching entry. Keep this list in step with the one in OnCreated.
  if (subscribed_) {
    eng::Gestures::OnFingerTap().Remove(eng::Gestures::FingerEvent::Handler::Bind<&SystemObject::OnFingerTap>(this));
    RemoteSettings::instance().Updated.Remove(eng::Event<>::Handler::Bind<&SystemObject::HandleRemoteUpdate>(this));
    OpeningLink::instance().onOpenUrl.Remove(
        eng::Event<const std::string&>::Handler::Bind<&SystemObject::OnOpenUrl>(this));
  }
  SingletoneBehaviour::OnRemoved();
}

void SystemObject::OnFingerTap(const eng::TouchFinger& finger) {
  EffectManager* effects = EffectManager::instance();
  if (!systemReady() || !effects) return;
  effects->Play(MasterEnum::Effect::Touch, finger.GetWorldPosition(10.f), true);
}

eng::Camera* SystemObject::uiCamera() {
  // The camera is looked up again only once the held reference is empty, for example after the
  // first lookup found none.
  if (_uiCamera) return _uiCamera.get();
  eng::GameObject* go = eng::GameObject::FindWithTag("UICamera");
  eng::Camera* main = eng::Camera::main();
  // A tagged camera on an inactive object is passed over in favour of the main camera.
  if (!go || !go->activeInHierarchy()) go = main ? main->gameObject() : nullptr;
  eng::Camera* cam = go ? go->GetComponent<eng::Camera>() : nullptr;
  _uiCamera.reset(cam);
  // The UI camera draws the UI layer; the scene camera must not draw it a second time.
  if (cam && main && cam != main) main->cullingMask &= ~_uiLayerMask;
  return cam;
}

void SystemObject::HandleRemoteUpdate() {
  eng::Log::Info("HandleRemoteUpdate");
  _requireVersion = RemoteSettings::instance().GetString("require_ver");
}

bool SystemObject::CheckRequireVersion() const {
  if (!_requireVersion) return true;
  // Both version texts are turned into integers by the same conversion and compared as numbers; an
  // equal version passes.
  return Utility::ConvertVersionAtoI(eng::Application::version()) >= Utility::ConvertVersionAtoI(*_requireVersion);
}

std::optional<std::string> SystemObject::FetchOpenURL() {
  auto url = OpeningLink::instance().FetchURL();
  eng::Log::Info("FetchURL: " + url.value_or(""));
  return url;
}

void SystemObject::OnOpenUrl(const std::string& callbackText) {
  eng::Log::Info("OnOpenUrl: " + callbackText);
  // The callback text is only logged; the URL that gets stored is the one OpeningLink hands over.
  auto url = FetchOpenURL();
  if (!url || url->empty()) return;
  const auto history = MapHistoryData::current();
  if (!history) {
    eng::Log::Warning("Opening link not kept: the save data is not loaded yet: " + *url);
    return;
  }
  // The URL is added before the save so that the save includes it, and the notice appears last.
  history->AddURL(*url);
  MapHistoryData::Save();
  NotificationUICtrl::AppearGetMap();
}

eng::Routine SystemObject::CoStartup() {
  // A duplicate, or a system object created after the set-up, waits like any other manager.
  if (*systemSetupDone || instance() != this) {
    co_await SingletoneBehaviourBase::CoStartup();
    co_return;
  }
  // systemSetupDone is already true when this returns; BecomeReady follows one frame later.
  co_await CoSystemSetup();
  co_await eng::NextFrame();
  BecomeReady();
}

// The order matters. Audio is set up before the mute flags are applied, the localized texts and
// master data are prepared before the game data loads, and the back key is observed only after
// that load. Each co_await holds up the steps below it.
eng::Routine SystemObject::CoSystemSetup() {
  LogStep("Begin system setup:");
  LogStep("AdUtility.CoSystemSetup:");
  co_await AdUtility::CoSystemSetup();
  // Checked once per frame without a time limit, since the later steps use the manager's instance
  // directly.
  LogStep("Wait GameDataManager.instance != null:");
  while (GameDataManager::instance() == nullptr) co_await eng::NextFrame();
  LogStep("AudioManager.instance.Setup:");
  if (AudioManager* audio = AudioManager::instance()) audio->Setup();
  LogStep("LocalizeTextHelper.Load:");
  // The store exists from step 3 on, so the language record is there (loaded or made new).
  LocalizeTextHelper::Load(LanguageData::current()->language);
  LogStep("MasterData.MasterDataExtension.Preprocess:");
  MasterData::MasterDataExtension::Preprocess();
  LogStep("GameDataManager.instance.CoLoadGameData:");
  // Both handlers are installed before the load begins, so they are in place for a failure during
  // it. They are static because the slots keep their addresses after this routine has ended.
  static LoadFailureFlow loadFailureFlow;
  GameDataManager::LoadFailureHandler::slot().Install(&loadFailureFlow);
  static SaveFailureNotice saveFailureNotice;
  GameDataManager::SaveFailureHandler::slot().Install(&saveFailureNotice);
  co_await GameDataManager::instance()->CoLoadGameData();
  // The mute choices are part of the saved game, so they can be applied only after the load.
  // Without game data the audio manager stays as Setup left it.
  if (const auto game = GameData::current()) {
    AudioManager* audio = AudioManager::instance();
    LogStep("AudioManager.instance.SetMuteBGM:");
    if (audio != nullptr) audio->SetMuteBGM(game->muteBGM);
    LogStep("AudioManager.instance.SetMuteSE:");
    if (audio != nullptr) audio->SetMuteSE(game->muteSE);
  }
  LogStep("BackKeyObserver.StartObserve:");
  BackKeyObserver::StartObserve();
  eng::Log::Info("============== Done system setup:" + std::to_string(eng::Time::frameCount()) +
                 " =====================");
  *systemSetupDone = true;
}
