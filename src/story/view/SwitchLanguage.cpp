/*
 * Runs the language change as one coroutine, started once the scene's systems are ready. The
 * player's choice comes first, then the texts and the data prepared from them are rebuilt in that
 * order, and only then are effects and scenes dropped and the garden entered. Frames are yielded
 * between the steps.
 */
#include "story/view/SwitchLanguage.h"

#include <string>

#include "app/EffectManager.h"
#include "app/SceneSystem.h"
#include "app/ScreenFadeSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "foundation/Layout.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/MasterDataExtension.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/LanguageData.h"

namespace Boot {

void SwitchLanguage::OnSystemReady() {
  // The module has to exist before the coroutine starts, because CoSwitch uses the pointer without
  // a check.
  _langSelectModule =
      std::make_unique<UILangSelectModule>(Layout::RequireNode(transform(), "UIRoot/Default/LangSelect"));
  StartCoroutine(CoSwitch());
}

eng::Routine SwitchLanguage::CoSwitch() {
  co_await ScreenFadeSystem::CoFadeIN(-1.f);
  co_await eng::WaitForSeconds(0.5f);
  co_await _langSelectModule->CoOpen();
  co_await eng::NextFrame();
  const auto data = LanguageData::current();
  // Without language data the choice falls back to JP.
  const ::Language language = data ? data->language : ::Language::JP;
  eng::Log::Info(std::string("SwitchLanguage to ") + (language == ::Language::JP ? "JP" : "EN") +
                 " - LocalizeTextHelper.Load");
  LocalizeTextHelper::Load(language);
  co_await eng::NextFrame();
  eng::Log::Info(" - MasterData.MasterDataExtension.Preprocess");
  MasterData::MasterDataExtension::Preprocess();
  co_await eng::NextFrame();
  // Remade only when a game with an inventory is loaded, and after the new texts are in place.
  if (const auto game = GameData::current(); game && game->inventory) game->inventory->RemakeUltimateRodHelpText();
  eng::Log::Info(" - EffectManager.instance.DestroyAllInstances");
  if (EffectManager* effects = EffectManager::instance()) effects->DestroyAllInstances();
  co_await eng::NextFrame();
  SceneSystem* system = SceneSystem::instance();
  // Without a scene system the coroutine ends here, with the texts already reloaded.
  if (system == nullptr) co_return;
  system->DestroyAllLoadedScene();
  co_await eng::NextFrame();
  system->ChangeScene(SceneName::Garden, true);
}

}  // namespace Boot
