#pragma once
// The language switch scene: the player chooses the language, then the texts and the master data are
// reloaded, pooled effects and cached scenes dropped so every screen is rebuilt, and the garden follows.
#include <memory>

#include "app/SceneCtrl.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "story/view/UILangSelectModule.h"

namespace Boot {

class SwitchLanguage : public SceneCtrl {
  ENG_COMPONENT(Boot::SwitchLanguage)

 public:
  SceneName sceneName() const override { return SceneName::SwitchLanguage; }
  void OnSystemReady() override;

  UILangSelectModule* langSelectModule() const { return _langSelectModule.get(); }

 private:
  eng::Routine CoSwitch();

  std::unique_ptr<UILangSelectModule> _langSelectModule;
};

}  // namespace Boot
