/*
 * Holds the state of the running adventure in one component and exposes it to its neighbours
 * through getters. ADVDragonCtrl and ADVScrollCtrl look it up with SceneSystem::GetCurrent on
 * their updates and read animationSpeedRate from it, so that one value drives both wing beat and
 * background. Balloon labels and floating texts sit in fixed arrays sized by the constants at the
 * top, while the balloon flags are vectors whose length can vary.
 */
#pragma once
// The adventure scene's controller: one destination of the adventure under way per run. It shows the
// record's clock, adds the taps to it, drives the floating texts, the winds and the balloons, and
// advances to the next destination or the world map when the time is up.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "adventure/ADVTapRule.h"
#include "adventure/ADVTimeKeeper.h"
#include "adventure/TPSMeasure.h"
#include "app/SceneCtrl.h"
#include "engine/anim/Tween.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/UILayerName.h"
#include "savedata/ADVData.h"

namespace eng {
// Forward declarations are enough because this header uses these types only through pointers.
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace ADV {

class ADVBalloonCtrl;

class ADVCtrl : public SceneCtrl {
  ENG_COMPONENT(ADV::ADVCtrl)

 public:
  using TPSMeasure = ::ADV::TPSMeasure;
  static constexpr int32_t BalloonConcurrentlyNum = 3;
  // Taken from ADVTapRule so that the limit has a single definition; change it there.
  static constexpr float TPSUpperLimit = ADVTapRule::TPSUpperLimit;
  // Length of _moveFonts, so valid indices run from 0 to 29.
  static constexpr int32_t MoveFontReservedNum = 30;
  static constexpr UILayerName UILayer_Default{"Default"};
  static constexpr UILayerName UILayer_Destination{"Destination"};

  // A money label shown where a balloon burst.
  struct BalloonUI {
    // The struct has no destructor, so dropping an entry destroys none of the objects it points
    // at.
    eng::GameObject* _root = nullptr;
    eng::Text* _text = nullptr;
    eng::Image* _icon = nullptr;
  };
  // One pooled floating text.
  struct MoveFont {
    eng::GameObject* _go = nullptr;
    eng::Transform* _trans = nullptr;
    eng::Text* _text = nullptr;
    float _time = 0.f;
  };

  SceneName sceneName() const override { return SceneName::ADV; }
  void OnSystemReady() override;
  void OnStartScene(SceneStartCause cause) override;
  void OnEndScene() override;

  void StartTimeAdvance();
  void SyncToProperTime();
  void OnTap(eng::Vector2 screenPosition);
  void AddPastTime(float seconds);
  void UpdateTime(float delta);
  void UpdateTimeGuageUI();
  void AppearFont(int32_t seconds, eng::Color color, bool inFront);
  void HandleApplicationFocusChanged(bool focus);

  // Balloons.
  void CheckBalloon(int32_t elapsedSeconds);
  std::pair<eng::Vector3, int32_t> ChooseBalloonSpawnPos();
  void DestroyBalloon(ADVBalloonCtrl* balloon);
  // The balloon is passed as a raw pointer, so it has to stay alive until the routine's last use
  // of it.
  eng::Routine CoBalloonBroken(ADVBalloonCtrl* balloon);
  eng::Routine CoTimeAdvance_Balloon();

  // Returns a reference to the member itself; copy the shared_ptr to keep a destination beyond its
  // replacement.
  const std::shared_ptr<ADVData::Destination>& destData() const { return _destData; }
  bool nowTimeAdvanceSequence() const { return _nowTimeAdvanceSequence; }
  eng::GameObject* balloonTemplate() const { return _balloonTemplate; }
  eng::Transform* balloonsRoot() const { return _balloonsRoot; }
  // A strip whose x is below this value is moved to scrollRightSideX. The left value has to stay
  // below the right one, or a strip would be reset on every update and never scroll.
  float scrollLeftSideX() const;
  float scrollRightSideX() const;
  // Zero means base speed for the dragon and the strips; both add their own multiple of this rate
  // on top.
  float animationSpeedRate() const;
  float tapPerSecond() const { return _tapPerSecond; }
  float animationBaseLineTPS() const { return _animationBaseLineTPS; }
  float remainSeconds() const { return _timeKeeper.remainSeconds(); }
  float tapShortingSec() const { return _tapShortingSec; }
  bool cancelADV() const { return _cancelADV; }
  void cancelADV(bool on) { _cancelADV = on; }
  int32_t balloonCount() const { return _balloonCount; }
  const std::array<MoveFont, MoveFontReservedNum>& moveFonts() const { return _moveFonts; }
  int32_t windEffectTapCounter() const { return _windEffectTapCounter; }
  // A nonzero handle counts as playing, so _effHashWind2 must return to 0 for this to report
  // false.
  bool strongWindPlaying() const { return _effHashWind2 != 0; }

  bool nowBombingBalloon = false;

 protected:
  void Update() override;
  void OnApplicationQuit() override;
  void Fields(eng::FieldVisitor& f) override;

 private:
  void ReadTapInput();
  void StepMoveFonts(float delta);
  void StepWind();
  bool IsAdventureLayerCurrent() const;
  bool IsOverUI(eng::Vector2 screenPosition) const;
  eng::Routine CoTimeAdvance();

  eng::Transform* _scrollLeftSide = nullptr;
  eng::Transform* _scrollRightSide = nullptr;
  eng::GameObject* _balloonTemplate = nullptr;
  eng::Transform* _balloonsRoot = nullptr;
  eng::Transform* _balloonSpawnPointsRoot = nullptr;
  float _animationBaseLineTPS = 5.f;
  float _tapPerSecond = 0.f;
  TPSMeasure _tpsMeasure;
  bool _tpsMeasureInitialized = false;
  float _tpsMeasureSpan = 3.f;
  float _tpsMeasureInterval = 0.25f;
  int32_t _touchedFingerID = 0;
  bool _touched = false;
  ADVAutoTap _autoTap;
  std::shared_ptr<ADVData::Destination> _destData;
  std::vector<bool> _balloonSpawnedStats;
  std::vector<bool> _balloonAppearStats;
  int32_t _balloonCount = 0;
  std::array<BalloonUI, BalloonConcurrentlyNum> _balloonUIs{};
  // Kept apart from the array, whose entries exist from the start with null pointers, so its size
  // cannot tell whether they were filled.
  bool _balloonUIsBuilt = false;
  bool _nowTimeAdvanceSequence = false;
  std::array<MoveFont, MoveFontReservedNum> _moveFonts{};
  bool _moveFontsBuilt = false;
  int32_t _moveFontsHead = 0;
  eng::Vector3 _moveFontInitialPos{};
  bool _cancelADV = false;
  bool _needSyncTime = false;
  ADVTimeKeeper _timeKeeper;
  eng::sys::DateTime _lastUpdateTimeDate;
  int32_t _effHashWind2 = 0;
  int32_t _windEffectTapCounter = 0;
  float _tapShortingSec = -1.f;
  bool _focusRegistered = false;
  eng::Tween _advanceTween;
};

}  // namespace ADV
