#pragma once
// The battle scene: builds the battle from the start record when the scene starts, turns each frame's
// scaled time into the battle's ticks, carries the pause, speed and special buttons, runs the pause
// and retire flow, and changes to the scene the outcome leads to when the battle has ended.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/SceneCtrl.h"
#include "battle/BattleChecksum.h"
#include "battle/BattleCtrl.h"
#include "battle/view/BattleCameraView.h"
#include "battle/view/BattleEffectView.h"
#include "battle/view/BattleShellView.h"
#include "battle/view/BattleViewCtrl.h"
#include "battle/view/RefereeViewCtrl.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace Battle {

class BattleSceneCtrl : public SceneCtrl, private IBattleView {
  ENG_COMPONENT(Battle::BattleSceneCtrl)

 public:
  SceneName sceneName() const override { return SceneName::Battle; }
  // The battle of the running scene, or none.
  BattleCtrl* battle() const { return _battle.get(); }
  BattleViewCtrl* views() const { return _views.get(); }

  // Only in combat and while not paused: freezes the battle and opens the pause dialog.
  void OnClickPauseButton();
  void OnClickGameSpeedButton();
  void OnClickRodBurstButton();
  bool pauseRunning() const { return _pauseRunning; }

 protected:
  void OnSystemReady() override;
  void OnStartScene(SceneStartCause cause) override;
  void OnEndScene() override;
  void Update() override;

 private:
  // Each tick folds into the checksum.
  void OnTick(const BattleCtrl& battle) override;
  eng::Routine CoPause();
  void Resume();
  void UpdateSpeedLabel();
  void Leave(SceneName next);
  void SetNodeActive(const char* path, bool active);

  std::unique_ptr<BattleCtrl> _battle;
  // The panels, pop-ups and special buttons of the running battle.
  std::unique_ptr<BattleViewCtrl> _views;
  // Music, sounds, the fade-in and the preloads.
  BattleShellView _shell;
  std::unique_ptr<BattleEffectView> _effects;
  std::unique_ptr<BattleCameraView> _camera;
  std::unique_ptr<RefereeViewCtrl> _refereeView;
  // The right side's races, whose sprite data the scene's end releases.
  std::vector<MasterEnum::DragonRace> _enemyRaces;
  BattleChecksum _checksum;
  ButtonProxy _pauseButton;
  ButtonProxy _speedButton;
  ButtonProxy _rodBurstButton;
  eng::Text* _uiSpeedButtonLabelX = nullptr;
  eng::Text* _uiSpeedButtonLabelV = nullptr;
  // None in a cave.
  eng::GameObject* _referee = nullptr;
  bool _pauseButtonObserved = false;
  bool _pauseRunning = false;
  bool _leaving = false;
};

}  // namespace Battle
