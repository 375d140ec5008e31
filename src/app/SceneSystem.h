#pragma once
// The only way to change scene. One settings row per scene; up to one live controller per scene (cached
// scenes stay loaded, inactive, while others run); the common scenes; each change as one routine with
// UI input locked from the request to its end.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/SceneCtrl.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineTask.h"
#include "foundation/FooterMenu.h"
#include "foundation/MasterEnum/BGM.h"
#include "foundation/SceneName.h"
#include "foundation/SingletoneBehaviour.h"

class SceneSystem : public SingletoneBehaviour<SceneSystem> {
  ENG_COMPONENT(SceneSystem)

 public:
  static constexpr const char* CommonUISceneName = "CommonUI";
  static constexpr const char* DebugSceneName = "Debug";
  static constexpr const char* DummySceneName = "Dummy";
  static constexpr size_t kSceneCount = static_cast<size_t>(SceneName::MaxNum);

  struct SceneSetting {
    std::string name;
    bool needFooter = false;
    bool needHeader = false;
    MasterEnum::BGM bgm = MasterEnum::BGM::None;
    bool bgmPosRemember = false;
    bool fadeIN = false;
    FooterMenu activeMenu = FooterMenu::_None;
    bool cache = false;
  };
  // Indexed by SceneName; entry 0 is empty.
  static const std::array<SceneSetting, kSceneCount>& SceneSettings();

  struct ChangeSceneParam {
    SceneName nextScene = SceneName::None;
    bool withoutFadeout = false;
    bool withTurnIndicator = false;
    int32_t indicateTurnNum = 0;
  };

  void ChangeScene(SceneName scene, bool withFadeOut = true);
  void ChangeScene(SceneName scene, bool withTurnIndi, int32_t turnNum);
  void ChangeScene(ChangeSceneParam param);
  // Through the Blank scene, so the current scene can be left and entered again.
  void ChangeSceneAcrossBlank(SceneName scene, bool withFadeOut = true);
  void ChangeSceneAcrossBlank(SceneName scene, bool withTurnIndi, int32_t turnNum);
  void ChangeSceneAcrossBlank(ChangeSceneParam param);

  // The current controller as T; none without a scene system, a current controller or of another type.
  template <class T>
  static T* GetCurrent() {
    SceneSystem* self = instance();
    return self ? dynamic_cast<T*>(self->_currentSceneCtrl.get()) : nullptr;
  }
  static SceneName GetCurrentSceneName();
  bool nowChangingScene() const { return _nowChangingScene; }

  bool HadSceneLoaded(SceneName scene) const;
  static bool HadSceneLoaded(std::string_view sceneFileName);
  SceneCtrl* FindSceneCtrlInScenes(SceneName scene) const;
  static SceneCtrl* FindSceneCtrlInScenes();
  static std::vector<eng::GameObject*> GetSceneRootObjects(std::string_view sceneName);
  static void SetDontDestroySceneRoot(std::string_view sceneName, bool withActivateAll);
  eng::Routine CoLoadCommonScenes();
  void DestroyAllLoadedScene();

  const ChangeSceneParam& changeSceneParam() const { return _changeSceneParam; }
  SceneCtrl* cachedSceneCtrl(SceneName scene) const { return _loadedSceneCtrls[static_cast<size_t>(scene)].get(); }
  bool commonUILoaded() const { return _commonUISceneRootObjects.has_value(); }

 private:
  // The change, step by step: leave the current scene, load the next one, switch the music, show
  // the header and footer, enter the next scene.
  eng::Routine CoChangeScene();
  eng::Routine CoLeaveScene(ChangeSceneParam param);
  // The scene file to load before entering `next`; empty when nothing needs loading.
  std::string SceneFileToLoad(SceneName next) const;
  eng::Routine CoLoadSingle(std::string name);
  eng::Routine CoResumeLeftScene();
  eng::Routine CoSwitchMusic(SceneName next, bool rememberPosition);
  static void ShowSharedUI(const ChangeSceneParam& param);
  eng::Routine CoEnterScene(ChangeSceneParam param);
  void FinishChange(SceneCtrl* ctrl);

  ChangeSceneParam _changeSceneParam;
  eng::Ref<SceneCtrl> _currentSceneCtrl;
  std::array<eng::Ref<SceneCtrl>, kSceneCount> _loadedSceneCtrls{};
  std::optional<std::vector<eng::Ref<eng::GameObject>>> _commonUISceneRootObjects;
  bool _debugSceneLoaded = false;
  bool _nowChangingScene = false;
  eng::Coroutine _coChangeScene;
};
