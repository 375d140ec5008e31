/*
 * Runs one battle from scene start to scene change. The start record is checked first; a refused
 * one leaves at once with no battle made, otherwise the battle, its views and the checksum are set
 * up together. Update then drives the battle until it ends and leaves once, handing the result to
 * the automatic runner if that started it. Pausing runs as a coroutine beside Update and uses the
 * same battle, so the scene's end stops it before tearing the battle down.
 */
#include "battle/view/BattleSceneCtrl.h"

#include <cmath>
#include <string>

#include "app/AudioManager.h"
#include "app/DragonModel.h"
#include "app/EffectManager.h"
#include "app/SceneSystem.h"
#include "battle/BreederCtrl.h"
#include "battle/view/AutoBattlePrepareCtrl.h"
#include "battle/view/BattleEffectLengths.h"
#include "battle/view/BattleEffectView.h"
#include "battle/view/PauseDialogWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"

namespace Battle {

namespace {
// A missing node gives an empty proxy, whose button and root are checked by the code that uses
// them.
ButtonProxy BindButton(eng::Transform* root, const char* path, eng::Delegate<void()> action) {
  eng::Transform* node = Layout::Require(root, path);
  return node != nullptr ? ButtonProxy(node->gameObject(), std::move(action)) : ButtonProxy();
}

// Where a start record that cannot be fought goes instead.
SceneName RefusedRoute(BattleSceneCaller caller) {
  switch (caller) {
    case BattleSceneCaller::BattlePrepare: return SceneName::BattlePrepare;
    case BattleSceneCaller::AutoBattlePrepare: return SceneName::AutoBattlePrepare;
    default: return SceneName::Garden;
  }
}
}  // namespace

void BattleSceneCtrl::OnSystemReady() {
  eng::Transform* canvas = Layout::Require(transform(), "UIRoot/Canvas");
  if (canvas == nullptr) return;
  _pauseButton = BindButton(canvas, "BackSprite/Button_Pause",
                            eng::Delegate<void()>::Bind<&BattleSceneCtrl::OnClickPauseButton>(this));
  _speedButton = BindButton(canvas, "BackSprite/Button_Speed",
                            eng::Delegate<void()>::Bind<&BattleSceneCtrl::OnClickGameSpeedButton>(this));
  _rodBurstButton = BindButton(transform(), "UIRoot/RodBurstCanvas/Player/Button",
                               eng::Delegate<void()>::Bind<&BattleSceneCtrl::OnClickRodBurstButton>(this));
  // Without the speed button the labels stay null, and UpdateSpeedLabel skips them.
  if (_speedButton.root() != nullptr) {
    _uiSpeedButtonLabelX = Layout::Require<eng::Text>(_speedButton.root()->transform(), "Text_x");
    _uiSpeedButtonLabelV = Layout::Require<eng::Text>(_speedButton.root()->transform(), "Text_v");
  }
}

void BattleSceneCtrl::OnStartScene(SceneStartCause /*cause*/) {
  _leaving = false;
  _pauseRunning = false;
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBGM(MasterEnum::BGM::None, 0.f, true);
  BattleCtrl::StartParam& param = BattleCtrl::startParam();
  // The check comes before anything is built, so on refusal _battle stays null and Update does
  // nothing until the scene changes.
  if (auto invalid = BattleCtrl::Validate(param)) {
    eng::Log::Error("[BattleSceneCtrl] the battle cannot start: " + *invalid);
    // The automatic runner has to hear the reason before its scene comes back, or it could not
    // tell a refusal from a fought battle.
    if (param._sceneCaller == BattleSceneCaller::AutoBattlePrepare) {
      AutoBattlePrepare::AutoBattlePrepareCtrl::ReceiveRefusedBattle(*invalid);
    }
    Leave(RefusedRoute(param._sceneCaller));
    return;
  }
  // A cave has no referee and its own background; the auto-battle mark shows who fights.
  if (eng::Transform* referee = Layout::Find(transform(), "SpriteRoot/Chara/Referee")) {
    // The pointer stays null in a cave so that pausing and resuming cannot switch the hidden
    // referee back on.
    _referee = param._cave ? nullptr : referee->gameObject();
    referee->gameObject()->SetActive(!param._cave);
  }
  SetNodeActive("SpriteRoot/BG1", !param._cave);
  SetNodeActive("SpriteRoot/BG2", param._cave);
  SetNodeActive("UIRoot/Canvas/AutoBattleStat", param._autoBattle);
  _enemyRaces.clear();
  // One entry is kept per dragon, so a race that appears twice is also released twice at the
  // scene's end.
  for (const auto& dragon : param._enemyDragonDataArray) {
    if (dragon != nullptr) _enemyRaces.push_back(dragon->race);
  }
  // Each battle starts from a fresh checksum; values left from the previous one would keep two
  // equal runs from matching.
  _checksum = BattleChecksum();
  // The lengths must be in the start record before the battle made from it begins to wait on them.
  BattleEffectLengths::Fill(param);
  _battle = std::make_unique<BattleCtrl>();
  _views = std::make_unique<BattleViewCtrl>(transform());
  // The battle is given plain pointers; the views belong to this scene's members and have to
  // outlive it.
  _battle->AddView(_views.get());
  _battle->AddView(&_shell);
  _effects = std::make_unique<BattleEffectView>(transform());
  _battle->AddView(_effects.get());
  _camera = std::make_unique<BattleCameraView>(transform());
  _battle->AddView(_camera.get());
  _refereeView = std::make_unique<RefereeViewCtrl>(transform(), param._cave);
  _battle->AddView(_refereeView.get());
  _battle->AddView(this);
  // The automatic runner compares two runs of a set: their traces show where they part.
  const bool harness = param._sceneCaller == BattleSceneCaller::AutoBattlePrepare;
  _battle->trace.enabled = harness;
  _checksum.traceState = harness;
  eng::Time::timeScale(_battle->timeScale());
  if (UIButton* pause = _pauseButton.button()) {
    pause->ObserveBackKey(BackKeyObserver::Priority::SceneUI);
    // Remembered because a refused start never gets here, and the scene's end may only undo an
    // observation that was made.
    _pauseButtonObserved = true;
  }
  UpdateSpeedLabel();
}

void BattleSceneCtrl::OnEndScene() {
  EffectManager* effects = EffectManager::instance();
  if (_battle != nullptr && effects != nullptr) {
    // The list of paths belongs to the battle, so these instances are removed before the battle is
    // reset.
    for (const std::string& path : _battle->preloadedEffects()) effects->DestoryInstancies(path);
  }
  for (MasterEnum::DragonRace race : _enemyRaces) DragonModel::UnloadSpriteData(race);
  _enemyRaces.clear();
  if (PauseDialogWindow::isOpen()) PauseDialogWindow::Close();
  if (UIButton* pause = _pauseButton.button(); pause != nullptr && _pauseButtonObserved) pause->UnobserveBackKey();
  _pauseButtonObserved = false;
  // CoPause uses _battle without a check after each wait, so it has to be stopped before the
  // battle goes.
  StopAllCoroutines();
  _pauseRunning = false;
  // The battle goes before its views, so it never holds pointers to destroyed ones.
  _battle.reset();
  _views.reset();
  _effects.reset();
  _camera.reset();
  _refereeView.reset();
  eng::Time::timeScale(1.f);
  if (effects != nullptr) effects->StopAll();
  if (AudioManager* audio = AudioManager::instance()) audio->ResetBgmPlayingPosition();
  // Comes last: Update and CoPause read this record while the battle runs, and the next battle
  // must not inherit it.
  BattleCtrl::startParam().Clear();
}

void BattleSceneCtrl::Update() {
  // Once leaving, the frames before the scene change must not step the battle or hand over its
  // result a second time.
  if (sceneState() != SceneState::Started || _battle == nullptr || _leaving) return;
  // The battle's speed, pause and slow motion are the game's one time scale.
  eng::Time::timeScale(_battle->timeScale());
  // The battle's own scale is applied to real time here: a 0.02 second frame at scale 2 advances
  // it by 0.04, and at scale 0 by nothing.
  _battle->FrameUpdate(eng::Time::unscaledDeltaTime() * _battle->timeScale());
  if (!_battle->ended()) return;
  if (BattleCtrl::startParam()._sceneCaller == BattleSceneCaller::AutoBattlePrepare) {
    // The trace lines are moved out, not copied, so they are gone from the battle afterwards.
    AutoBattlePrepare::AutoBattlePrepareCtrl::ReceiveBattle(_checksum.crc(), std::move(_battle->trace.lines));
  }
  Leave(_battle->nextScene());
}

void BattleSceneCtrl::OnTick(const BattleCtrl& /*ticked*/) {
  _checksum.OnTick(*_battle);
}

void BattleSceneCtrl::SetNodeActive(const char* path, bool active) {
  if (eng::Transform* node = Layout::Find(transform(), path)) node->gameObject()->SetActive(active);
}

void BattleSceneCtrl::Leave(SceneName next) {
  // Set before the scene system is asked, so Update and the pause and rod buttons ignore the
  // battle from here on.
  _leaving = true;
  if (SceneSystem* system = SceneSystem::instance()) system->ChangeScene(next);
}

void BattleSceneCtrl::OnClickPauseButton() {
  // The battle itself decides whether it may pause; when it says no, nothing here is changed and
  // no dialog opens.
  if (_battle == nullptr || _leaving || !_battle->OnClickPauseButton()) return;
  eng::Time::timeScale(0.f);
  _pauseRunning = true;
  if (_referee != nullptr) _referee->SetActive(false);
  StartCoroutine(CoPause());
}

// Holds the pause until the player decides. Yes resumes; any other answer asks to retire.
// Declining the retirement loops back to a newly opened pause dialog, and every way out of the
// loop ends in Resume.
eng::Routine BattleSceneCtrl::CoPause() {
  while (true) {
    const BattleCtrl::StartParam& param = BattleCtrl::startParam();
    const BreederCtrl* rightBreeder = _battle->GetBreederCtrl(BattleCtrl::IndexRight);
    PauseDialogWindow::OpenYesNo(LTX::Battle_PauseDialogYouName(), LTX::Battle_PauseDialogOpponentName(),
                                 _battle->GetDragonCtrl(BattleCtrl::IndexLeft).dragonDataPtr(),
                                 _battle->GetDragonCtrl(BattleCtrl::IndexRight).dragonDataPtr(), param._playerRod,
                                 rightBreeder != nullptr ? param._enemyRod : nullptr, nullptr, nullptr);
    // Without the dialog there is no answer to wait for.
    if (!PauseDialogWindow::isOpen()) break;
    co_await eng::WaitWhile([] { return PauseDialogWindow::result() == PauseDialogWindow::Result::None; });
    if (PauseDialogWindow::result() == PauseDialogWindow::Result::Yes) break;
    // In the tutorial retiring is refused with a message, after which the battle goes on.
    const auto game = GameData::current();
    if (game != nullptr && game->IsInTutorial()) {
      co_await DialogWindow::CoOpenYes(LTX::Battle_RefuseRetireInTutorial());
      break;
    }
    co_await DialogWindow::CoOpenYesNo(LTX::Battle_ConfirmRetire());
    if (DialogWindow::result() != DialogWindow::Result::No) {
      _battle->Retire();
      break;
    }
  }
  Resume();
}

// Undoes OnClickPauseButton: the referee returns, then the battle leaves its pause before its time
// scale is read, since the scale depends on that state.
void BattleSceneCtrl::Resume() {
  _pauseRunning = false;
  if (_referee != nullptr) _referee->SetActive(true);
  if (_battle == nullptr) return;
  _battle->ResumeFromPause();
  eng::Time::timeScale(_battle->timeScale());
}

void BattleSceneCtrl::OnClickRodBurstButton() {
  if (_battle != nullptr && !_leaving) _battle->OnClickRodBurstButton();
}

void BattleSceneCtrl::OnClickGameSpeedButton() {
  if (_battle == nullptr) return;
  _battle->OnClickGameSpeedButton();
  // While paused the game stays frozen; a speed chosen then takes hold when Resume sets the time
  // scale.
  if (!_battle->pause()) eng::Time::timeScale(_battle->timeScale());
  UpdateSpeedLabel();
}

void BattleSceneCtrl::UpdateSpeedLabel() {
  if (_battle == nullptr) return;
  const bool fast = _battle->selectedGameSpeed() != 0;
  if (_uiSpeedButtonLabelX != nullptr) _uiSpeedButtonLabelX->enabled(fast);
  if (_uiSpeedButtonLabelV != nullptr) {
    _uiSpeedButtonLabelV->enabled(fast);
    // Rounded, not cut off, so a scale of 1.9999 still reads 2.
    _uiSpeedButtonLabelV->text(std::to_string(static_cast<int32_t>(std::nearbyint(_battle->timeScale()))));
  }
}

}  // namespace Battle
