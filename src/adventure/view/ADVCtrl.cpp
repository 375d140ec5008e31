/*
 * Runs the adventure scene for the current destination. Each frame Update measures the tap rate,
 * takes the time from the record again when _needSyncTime is set, and then either starts the
 * closing sequence or lets the clock and the touches take seconds off. Both ways of passing time
 * meet in AddPastTime, which checks for new balloons and redraws the gauge. A tapped balloon goes
 * through CoBalloonBroken and then DestroyBalloon, which frees its spawn point. OnStartScene must
 * prepare the destination and counters before Update can work, and OnEndScene saves and lets go of
 * them.
 */
#include "adventure/view/ADVCtrl.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "adventure/ADVBalloonRule.h"
#include "adventure/NotificationSystem.h"
#include "adventure/view/ADVBalloonCtrl.h"
#include "adventure/view/ADVDragonCtrl.h"
#include "adventure/view/UIADV_Default.h"
#include "adventure/view/UIADV_Destination.h"
#include "app/AdUtility.h"
#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/MedalGetDialog.h"
#include "app/SceneSystem.h"
#include "app/ScreenFadeSystem.h"
#include "app/SystemObject.h"
#include "app/UICtrl.h"
#include "app/UILayer.h"
#include "engine/core/Destroy.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/sys/Format.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"
#include "savedata/RecordData.h"
#include "ui/DialogWindow.h"

namespace ADV {

namespace {
constexpr eng::Color kTapFontColor{0.f, 1.f, 0.f, 1.f};
constexpr eng::Color kTimeFontColor{0.f, 1.f, 1.f, 1.f};
constexpr float kMoveFontShowSeconds = 0.75f;
constexpr float kMoveFontFadeStart = 0.6f;
constexpr float kMoveFontRiseSpeed = 200.f;

NotificationSystem::FocusHandler FocusHandler(ADVCtrl* ctrl) {
  return NotificationSystem::FocusHandler::Bind<&ADVCtrl::HandleApplicationFocusChanged>(ctrl);
}

void PlaySE(MasterEnum::SoundEffect id) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(id);
}

void SaveGame() {
  if (GameData::current()) GameData::Save();
}

void GrantMedal(MasterEnum::Medal id, bool achieved) {
  const auto game = GameData::current();
  // The dialog depends on TrySetStatus reporting success, so callers may pass a condition that
  // stays true, as OnTap does.
  if (!achieved || !game || !game->medalData || !game->medalData->TrySetStatus(id)) return;
  MedalGetDialog::Open(id);
}

// "-{0}sec" without the formatter's allocations: the floating texts are shown every second.
void SetSecondsText(eng::Text* text, int32_t seconds) {
  char buffer[24] = "-";
  char* end = std::to_chars(buffer + 1, buffer + 16, seconds).ptr;
  // Four characters are copied to include the terminator, but the length counts only the three
  // letters. For 12 seconds, end stands at offset 3 and the text is the six characters "-12sec".
  std::copy_n("sec", 4, end);
  text->text(std::string(buffer, static_cast<size_t>(end - buffer) + 3));
}
}  // namespace

void ADVCtrl::Fields(eng::FieldVisitor& f) {
  f("_animationBaseLineTPS", _animationBaseLineTPS);
  f("_tpsMeasureSpan", _tpsMeasureSpan);
  f("_tpsMeasureInterval", _tpsMeasureInterval);
}

void ADVCtrl::OnSystemReady() {
  eng::Transform* root = transform();
  uiCtrl()->Initialize(this, Layout::Require(root, "UIRoot"));
  uiCtrl()->Register(UILayer_Default, std::make_unique<UIADV_Default>());
  uiCtrl()->Register(UILayer_Destination, std::make_unique<UIADV_Destination>());
  _scrollLeftSide = Layout::Require(root, "SpriteRoot/ScrollLeftSide");
  _scrollRightSide = Layout::Require(root, "SpriteRoot/ScrollRightSide");
  _balloonTemplate = Layout::RequireNode(root, "SpriteRoot/BalloonTemplate");
  // The template stays hidden; CheckBalloon clones it and switches the clones on.
  if (_balloonTemplate != nullptr) _balloonTemplate->SetActive(false);
  _balloonsRoot = Layout::Require(root, "SpriteRoot/Balloons");
  _balloonSpawnPointsRoot = Layout::Require(root, "SpriteRoot/BalloonSpawnPoints");
}

// Runs at each entry to the scene. State of a single visit is reset, while the labels and floating
// texts are built once behind their flags and reused.
void ADVCtrl::OnStartScene(SceneStartCause /*cause*/) {
  _tapPerSecond = 0.f;
  _touched = false;
  _touchedFingerID = 0;
  _autoTap.Reset();
  _nowTimeAdvanceSequence = false;
  _moveFontsHead = 0;
  _cancelADV = false;
  _needSyncTime = false;
  _timeKeeper.Reset();
  _effHashWind2 = 0;
  _windEffectTapCounter = 0;
  nowBombingBalloon = false;
  // The flag keeps the handler from being added twice; OnEndScene removes it and clears the flag.
  if (NotificationSystem* n = NotificationSystem::instance(); n && !_focusRegistered) {
    n->RegisterApplicationFocusCallback(FocusHandler(this));
    _focusRegistered = true;
  }
  HeaderUICtrl::SetSeqWinText(LTX::ADV_SeqWin());
  HeaderUICtrl::SetVisibilityMenuWin(false);
  HeaderUICtrl::RegisterButtonsUI(uiCtrl());

  const auto game = GameData::current();
  _destData = game && game->advData ? game->advData->GetCurrentDest() : nullptr;
  _lastUpdateTimeDate = GameClock::Now();
  _tapShortingSec = ADVTapRule::TapShortingSec();
  // The screen opens on the record's time, before the first frame syncs it again.
  if (_destData != nullptr) _timeKeeper.SyncToProperTime(*_destData);

  eng::Transform* uiRoot = Layout::Find(transform(), "UIRoot");
  if (!_balloonUIsBuilt) {
    _balloonUIsBuilt = true;
    if (eng::Transform* labels = Layout::Require(uiRoot, "BalloonUI")) {
      labels->gameObject()->SetActive(true);
      for (int32_t i = 0; i < BalloonConcurrentlyNum; ++i) {
        eng::Transform* item = Layout::Require(labels, "Item" + std::to_string(i));
        if (item == nullptr) continue;
        _balloonUIs[static_cast<size_t>(i)] = {item->gameObject(), Layout::Require<eng::Text>(item, "Text"),
                                               Layout::Require<eng::Image>(item, "Text/Icon")};
      }
    }
  }
  for (BalloonUI& label : _balloonUIs)
    if (label._root) label._root->SetActive(false);

  const size_t balloons = _destData ? _destData->_balloons.size() : 0;
  // Each visit starts with no balloon marked as shown, one flag per balloon record of the
  // destination.
  _balloonAppearStats.assign(balloons, false);
  // Left empty on purpose: ChooseBalloonSpawnPos sizes it to the number of spawn points when the
  // first balloon needs a place.
  _balloonSpawnedStats.clear();
  _balloonCount = 0;

  if (!_tpsMeasureInitialized) {
    _tpsMeasureInitialized = true;
    if (eng::Transform* fonts = Layout::Require(uiRoot, "FontUI")) {
      fonts->gameObject()->SetActive(true);
      // The first child of FontUI is the pattern for the floating texts. Its position is kept as
      // their starting point, the copies fill the ring, and the pattern itself is hidden.
      eng::GameObject* font = fonts->childCount() > 0 ? fonts->GetChild(0)->gameObject() : nullptr;
      if (font != nullptr) {
        _moveFontInitialPos = font->transform()->localPosition();
        for (MoveFont& m : _moveFonts) {
          m._go = eng::Instantiate(font, fonts, false);
          m._trans = m._go->transform();
          m._text = m._go->GetComponent<eng::Text>();
          m._go->SetActive(false);
        }
        font->SetActive(false);
      }
    }
  }
  // Done at each start, outside the guard above, so taps from an earlier visit do not count
  // towards the rate.
  _tpsMeasure.Initialize(_tpsMeasureSpan, _tpsMeasureInterval);
  for (MoveFont& m : _moveFonts)
    if (m._go) m._go->SetActive(false);

  if (ADVDragonCtrl* dragon = ADVDragonCtrl::instance()) dragon->OnStartScene();
  uiCtrl()->Change(UILayer_Default);
  _needSyncTime = true;
}

void ADVCtrl::OnEndScene() {
  if (_balloonsRoot != nullptr) {
    // Going from the last child to the first keeps the remaining indices valid even if a child
    // leaves the list at once.
    for (int32_t i = _balloonsRoot->childCount() - 1; i >= 0; --i)
      eng::Destroy(_balloonsRoot->GetChild(i)->gameObject());
  }
  _balloonCount = 0;
  if (EffectManager* effects = EffectManager::instance()) {
    effects->Stop(MasterEnum::Effect::ADVWind2);
    effects->Stop(MasterEnum::Effect::ADVWind1);
  }
  _effHashWind2 = 0;
  // The tween writes _tapPerSecond through this controller, so it must not run on after the scene
  // has ended.
  _advanceTween.Kill();
  SaveGame();
  const auto game = GameData::current();
  // A cancelled adventure does not get its end notification renewed.
  if (game && game->advData && !game->advData->cancel) game->advData->UpdateNotification();
  if (NotificationSystem* n = NotificationSystem::instance(); n && _focusRegistered)
    n->UnregisterApplicationFocusCallback(FocusHandler(this));
  _focusRegistered = false;
  // Without a destination Update and OnTap return at once, so nothing touches the record after the
  // scene.
  _destData = nullptr;
}

// Losing focus saves at once, because a mobile system may end a suspended application without
// further notice, and renews the end notification, since taps may have shortened the adventure.
// Regaining focus only sets a flag; the next running Update then accounts for the time spent away.
void ADVCtrl::HandleApplicationFocusChanged(bool focus) {
  eng::Log::Info(eng::sys::Format("******** ADVCtrl.HandleApplicationFocusChanged({0})", focus));
  if (focus) {
    _needSyncTime = true;
    return;
  }
  SaveGame();
  const auto game = GameData::current();
  if (game && game->advData) game->advData->UpdateNotification();
}

void ADVCtrl::OnApplicationQuit() {
  eng::Log::Info("ADVCtrl.OnApplicationQuit");
  SaveGame();
}

// Time passes on screen only while one of these two layers is current. With no current layer the
// casts of null give null and the answer is false.
bool ADVCtrl::IsAdventureLayerCurrent() const {
  UILayer* layer = uiCtrl()->currentLayer();
  return dynamic_cast<UIADV_Default*>(layer) != nullptr || dynamic_cast<UIADV_Destination*>(layer) != nullptr;
}

void ADVCtrl::Update() {
  if (sceneState() != SceneState::Started || _destData == nullptr) return;
  const float delta = eng::Time::deltaTime();
  // While another layer is open or a balloon is bursting, the shown time stands still. The flag
  // makes the first frame afterwards take the time from the record, so the pause is made up in one
  // step without a floating text for it.
  if (!IsAdventureLayerCurrent() || nowBombingBalloon) {
    _needSyncTime = true;
    return;
  }
  // During the closing sequence the tween in CoTimeAdvance drives _tapPerSecond, and a measured
  // rate would overwrite it.
  if (!_nowTimeAdvanceSequence) {
    _tpsMeasure.Update(delta);
    _tapPerSecond = _tpsMeasure.CalcTPS();
  }
  if (_cancelADV) return;
  if (_needSyncTime) {
    SyncToProperTime();
    _needSyncTime = false;
  }
  if (!_nowTimeAdvanceSequence) {
    // The record decides whether time is up, not the value on display.
    if (ADVTimeKeeper::RecordRemainSeconds(*_destData) <= 0) {
      _timeKeeper.Reset();
      UpdateTimeGuageUI();
      // A dialog still open has to go first, because the closing sequence may open one of its own
      // for the balloon payout.
      DialogWindow::Close();
      StartTimeAdvance();
    } else {
      const eng::sys::DateTime now = GameClock::Now();
      // The step is the difference on the game clock, not the frame time, so no seconds are lost
      // in a long frame.
      UpdateTime(static_cast<float>((now - _lastUpdateTimeDate).TotalSeconds()));
      _lastUpdateTimeDate = now;
      ReadTapInput();
    }
  }
  StepMoveFonts(delta);
  StepWind();
  // Below half a tap per second the run of taps counts as over, and the next tap is again number 0
  // for the light wind.
  if (_tapPerSecond < 0.5f) _windEffectTapCounter = 0;
}

void ADVCtrl::ReadTapInput() {
  const auto game = GameData::current();
  const int32_t count = eng::Input::touchCount();
  // With auto tap, a held finger yields taps at the configured rate and the press-and-release
  // tracking below is skipped. GetTouch(0) needs a touch to exist, so Step must return true only
  // while a finger is down.
  if (game && game->enabledADVAutoTap()) {
    if (_autoTap.Step(eng::Time::deltaTime(), count > 0, VarietyParam::instance().ADVAutoTapTapPerSec))
      OnTap(eng::Input::GetTouch(0).position);
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    const eng::Touch& touch = eng::Input::GetTouch(i);
    if (_touched) {
      // One finger is followed from press to release and the others are ignored meanwhile. If
      // finger 1 and then finger 2 go down, lifting 2 does nothing and lifting 1 makes the tap.
      if (touch.fingerId != _touchedFingerID) continue;
      if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) {
        _touched = false;
        // A touch the system cancels frees the finger for the next press but does not count as a
        // tap.
        if (touch.phase == eng::TouchPhase::Ended) OnTap(touch.position);
      }
      return;
    }
    if (touch.phase == eng::TouchPhase::Began) {
      _touched = true;
      _touchedFingerID = touch.fingerId;
      return;
    }
  }
}

bool ADVCtrl::IsOverUI(eng::Vector2 screenPosition) const {
  return !eng::EventSystem::RaycastAll(screenPosition).empty();
}

void ADVCtrl::OnTap(eng::Vector2 screenPosition) {
  if (_destData == nullptr) return;
  if (ADVTapRule::IsRefused(_nowTimeAdvanceSequence, false, _tapPerSecond) || IsOverUI(screenPosition)) return;
  // Counted after the refusals, so taps on buttons or during the closing sequence do not raise the
  // rate.
  _tpsMeasure.Tap();
  const float t = ADVTapRule::TapSeconds(_tapShortingSec, *_destData);
  // The text shows whole seconds while the full value is taken off: 2.5 seconds appear as "-2sec".
  AppearFont(static_cast<int32_t>(t), kTapFontColor, false);
  if (auto* layer = dynamic_cast<UIADV_Default*>(uiCtrl()->currentLayer())) layer->FlashGuage();
  AddPastTime(t);
  // The same seconds go to the time keeper for display and to the record for saving. If one were
  // left out, the gauge would jump at the next sync.
  _destData->extraElapsedSec += t;
  const auto game = GameData::current();
  if (game && game->recordData) {
    ++game->recordData->advTapNum;
    // The condition first holds at tap 10001.
    GrantMedal(MasterEnum::Medal::Medal_ADVTap10thou, game->recordData->advTapNum > 10000);
  }
  // The value before the increment is passed on, so the first tap of a run is number 0.
  const int32_t before = _windEffectTapCounter++;
  if (ADVTapRule::BlowsLightWind(before)) {
    if (EffectManager* effects = EffectManager::instance()) effects->Play(MasterEnum::Effect::ADVWind1);
  }
  PlaySE(MasterEnum::SoundEffect::ADVTap);
}

void ADVCtrl::SyncToProperTime() {
  if (_destData == nullptr) return;
  _timeKeeper.SyncToProperTime(*_destData);
  eng::Log::Info(eng::sys::Format("SyncToProperTime: {0}, {1}, {2}",
                                  static_cast<int64_t>(_destData->CalcElapsedSeconds()), _destData->takeTime * 60,
                                  _timeKeeper.remainSeconds()));
  UpdateTimeGuageUI();
  // The sync already covers the time up to now. Without moving this mark, the next UpdateTime
  // would take the same seconds off a second time.
  _lastUpdateTimeDate = GameClock::Now();
}

void ADVCtrl::UpdateTime(float delta) {
  const int32_t shown = _timeKeeper.UpdateTime(delta, *_destData);
  // The keeper returns 0 while there is nothing to show yet, so most of the work is skipped in
  // such frames. Unlike a tap, this path leaves extraElapsedSec alone, as these seconds passed on
  // the clock itself.
  if (shown == 0) return;
  AppearFont(shown, kTimeFontColor, true);
  AddPastTime(static_cast<float>(shown));
}

void ADVCtrl::AddPastTime(float seconds) {
  const int32_t c = _timeKeeper.AddPastTime(seconds);
  // c is used as the seconds remaining, and takeTime is in minutes. With a takeTime of 10 and 450
  // seconds left, balloons are checked for 600 - 450 = 150 elapsed seconds. A result of 0 skips
  // the check.
  if (c != 0 && !_nowTimeAdvanceSequence && _destData) CheckBalloon(_destData->takeTime * 60 - c);
  UpdateTimeGuageUI();
}

void ADVCtrl::UpdateTimeGuageUI() {
  if (auto* layer = dynamic_cast<UIADV_Default*>(uiCtrl()->currentLayer()))
    layer->UpdateTimeUI(static_cast<int32_t>(std::ceil(_timeKeeper.remainSeconds())));
}

void ADVCtrl::AppearFont(int32_t seconds, eng::Color color, bool inFront) {
  // The slots are used in turn, so when many texts appear quickly the oldest one is taken over
  // even if it is still visible.
  MoveFont& m = _moveFonts[static_cast<size_t>(_moveFontsHead)];
  _moveFontsHead = (_moveFontsHead + 1) % MoveFontReservedNum;
  if (m._go == nullptr || m._text == nullptr) return;
  SetSecondsText(m._text, seconds);
  m._time = 0.f;
  eng::Vector3 pos = _moveFontInitialPos;
  pos.x += eng::Random::Range(-3.f, 3.f);
  m._trans->localPosition(pos);
  // Both text colours have an alpha of 1, so this also undoes the fade left from the slot's last
  // use.
  m._text->color(color);
  m._go->SetActive(true);
  // Texts for clock time are drawn over the tap texts and slightly larger, so fast tapping does
  // not bury them.
  if (inFront) m._trans->SetAsLastSibling();
  const float scale = inFront ? 1.15f : 1.f;
  m._trans->localScale({scale, scale, 1.f});
}

void ADVCtrl::StepMoveFonts(float delta) {
  for (int32_t k = 0; k < MoveFontReservedNum; ++k) {
    // The head is the next slot to fill, so the walk starts at the newest text and goes back.
    // Adding the ring size twice keeps the remainder from going negative: with ten slots, head 0
    // and k 9, (0 - 1 - 9 + 20) % 10 gives slot 0.
    const int32_t i = (_moveFontsHead - 1 - k + 2 * MoveFontReservedNum) % MoveFontReservedNum;
    MoveFont& m = _moveFonts[static_cast<size_t>(i)];
    // All texts live equally long, so behind the first hidden one there are only older ones that
    // have ended as well.
    if (m._go == nullptr || !m._go->activeSelf()) break;
    m._time += delta;
    if (m._time > kMoveFontShowSeconds) {
      m._go->SetActive(false);
      continue;
    }
    if (m._time > kMoveFontFadeStart) {
      // Fades from 1 to 0 over the last 0.15 seconds; at 0.675 seconds the alpha is 0.5.
      eng::SetColorAlpha(m._text, 1.f - (m._time - kMoveFontFadeStart) / (kMoveFontShowSeconds - kMoveFontFadeStart));
    }
    eng::Vector3 p = m._trans->localPosition();
    p.y += kMoveFontRiseSpeed * delta;
    m._trans->localPosition(p);
  }
}

void ADVCtrl::StepWind() {
  EffectManager* effects = EffectManager::instance();
  if (effects == nullptr) return;
  const VarietyParam& p = VarietyParam::instance();
  // Starting and stopping use separate limits, so a rate hovering around one value need not switch
  // the strong wind on and off. A handle of 0 means it is not playing.
  if (_tapPerSecond > p.ADVWind2EffectStartTPS && _effHashWind2 == 0) {
    _effHashWind2 = effects->Play(MasterEnum::Effect::ADVWind2);
  } else if (_tapPerSecond < p.ADVWind2EffectStopTPS && _effHashWind2 != 0) {
    effects->Stop(_effHashWind2);
    _effHashWind2 = 0;
  }
}

float ADVCtrl::scrollLeftSideX() const {
  return _scrollLeftSide ? _scrollLeftSide->position().x : 0.f;
}
float ADVCtrl::scrollRightSideX() const {
  return _scrollRightSide ? _scrollRightSide->position().x : 0.f;
}
float ADVCtrl::animationSpeedRate() const {
  // The rate is 1 at the base line and at most 10. A base line of 0 or less gives 0 instead of a
  // division by zero.
  return _animationBaseLineTPS > 0.f ? std::min(_tapPerSecond / _animationBaseLineTPS, 10.f) : 0.f;
}

void ADVCtrl::StartTimeAdvance() {
  if (_nowTimeAdvanceSequence) return;
  eng::Log::Info("StartTimeAdvance");
  // Set before the routine starts, so later frames neither start a second sequence nor accept
  // taps.
  _nowTimeAdvanceSequence = true;
  const auto game = GameData::current();
  if (game && game->advData) game->advData->UpdateNotification();
  StartCoroutine(CoTimeAdvance());
}

eng::Routine ADVCtrl::CoTimeAdvance() {
  co_await CoTimeAdvance_Balloon();
  // Input is switched off only after the payout dialog, which needs it to be closed, and comes
  // back on once the scene change has been requested.
  Utility::SetEventSystemEanble(false, Utility::EventSystemSetEnableLayer::Unknown);
  const auto game = GameData::current();
  if (game && game->advData) game->advData->FinishExpiredDestinations();
  // Raises the shown tap rate to five times the base line, so animationSpeedRate climbs to 5
  // without any tapping.
  _advanceTween = eng::Tween::Value(0.f, _animationBaseLineTPS * 5.f, 1.5f, [this](float v) { _tapPerSecond = v; });
  _advanceTween.SetEase(eng::Ease::OutExpo);
  co_await _advanceTween.WaitForCompletion();
  co_await ScreenFadeSystem::CoPaternOUT(0.7f);
  PlaySE(MasterEnum::SoundEffect::JingleADVFinish);
  // Chosen after FinishExpiredDestinations, so the route sees the record with its finished
  // destinations. Without a game the default route is taken.
  const ADVAdvanceRoute route =
      game && game->advData ? ADVAdvanceRoute::For(*game->advData, _destData) : ADVAdvanceRoute{};
  if (route.acrossBlank) {
    SceneSystem::instance()->ChangeSceneAcrossBlank(route.scene, false);
  } else {
    SceneSystem::instance()->ChangeScene(route.scene, false);
  }
  Utility::SetEventSystemEanble(true, Utility::EventSystemSetEnableLayer::Unknown);
}

void ADVCtrl::CheckBalloon(int32_t elapsedSeconds) {
  if (_destData == nullptr || _destData->_balloons.empty() || _balloonTemplate == nullptr) return;
  const ADVBalloonRule::Appearing appearing =
      ADVBalloonRule::CheckBalloon(*_destData, _balloonAppearStats, _balloonCount, elapsedSeconds);
  for (int32_t k = 0; k < appearing.count; ++k) {
    const int32_t index = appearing.index[static_cast<size_t>(k)];
    eng::GameObject* clone = eng::Instantiate(_balloonTemplate, _balloonsRoot, false);
    clone->name("Balloon" + std::to_string(index));  // the text front end taps it by this name
    clone->SetActive(true);
    auto* balloon = clone->GetComponent<ADVBalloonCtrl>();
    const auto [pos, spawn] = ChooseBalloonSpawnPos();
    if (balloon != nullptr) {
      // The number of live balloons picks the label, held to the last slot so the index stays
      // inside the array. The count goes up inside this loop, so two balloons appearing together
      // get neighbouring slots.
      balloon->Initialize(index, _destData->_balloons[static_cast<size_t>(index)]->rare, pos, spawn,
                          &_balloonUIs[static_cast<size_t>(std::min(_balloonCount, BalloonConcurrentlyNum - 1))]);
    }
    ++_balloonCount;
    PlaySE(MasterEnum::SoundEffect::BalloonAppear);
  }
}

std::pair<eng::Vector3, int32_t> ADVCtrl::ChooseBalloonSpawnPos() {
  // An index of -1 means the balloon holds no spawn point; DestroyBalloon then frees none.
  if (_balloonSpawnPointsRoot == nullptr || _balloonSpawnPointsRoot->childCount() == 0) return {{}, -1};
  if (_balloonSpawnedStats.empty())
    _balloonSpawnedStats.assign(static_cast<size_t>(_balloonSpawnPointsRoot->childCount()), false);
  // Nothing in this class marks a point as taken, so ChooseSpawnIndex has to do it in the flags it
  // is given. DestroyBalloon clears the mark again.
  const int32_t index = ADVBalloonRule::ChooseSpawnIndex(_balloonSpawnedStats);
  if (index < 0) {
    eng::Log::Warning("Balloon spawn position candicates is not anywhere.");
    return {{}, -1};
  }
  return {_balloonSpawnPointsRoot->GetChild(index)->position(), index};
}

void ADVCtrl::DestroyBalloon(ADVBalloonCtrl* balloon) {
  if (balloon == nullptr) return;
  const int32_t spawn = balloon->spawnPosIndex();
  if (spawn >= 0 && static_cast<size_t>(spawn) < _balloonSpawnedStats.size())
    _balloonSpawnedStats[static_cast<size_t>(spawn)] = false;
  eng::Destroy(balloon->gameObject());
  _balloonCount = std::max(0, _balloonCount - 1);
}

eng::Routine ADVCtrl::CoBalloonBroken(ADVBalloonCtrl* balloon) {
  const auto game = GameData::current();
  const int32_t index = balloon->balloonDataIndex();
  if (!game || !_destData || index < 0 || static_cast<size_t>(index) >= _destData->_balloons.size()) {
    // CoBomb, which normally releases this lock, is not reached on this path, so it is released
    // here; otherwise time and taps would stay blocked.
    nowBombingBalloon = false;
    co_return;
  }
  const ADVData::Balloon& record = *_destData->_balloons[static_cast<size_t>(index)];
  const int32_t prize = std::max(0, record.prize);
  bool gaveMoney = true;
  // A normal balloon pays at once. A rare one asks first, and on a yes its prize goes through
  // AdUtility::CoShow instead of AddMoney here.
  if (!record.rare) {
    game->AddMoney(prize, true);
  } else {
    co_await DialogWindow::CoOpenYesNo(
        eng::sys::Format(LTX::ADV_ConfirmBalloonAd_AdRemoved(), Utility::MakeMoneyText(prize)));
    gaveMoney = DialogWindow::result() == DialogWindow::Result::Yes;
    if (gaveMoney) co_await AdUtility::CoShow(prize, true);
  }
  // Called after a no as well, because CoBomb also puts the balloon back into its earlier state
  // and releases the lock.
  co_await balloon->CoBomb(gaveMoney);
}

eng::Routine ADVCtrl::CoTimeAdvance_Balloon() {
  if (_destData == nullptr) co_return;
  const int32_t sum = ADVBalloonRule::PayoutSum(*_destData);
  // With nothing to pay out no dialog opens and the closing sequence goes straight on.
  if (sum <= 0) co_return;
  co_await DialogWindow::CoOpenYes(eng::sys::Format(LTX::ADV_TimeAdvance_Balloon(), Utility::MakeMoneyText(sum)));
  if (const auto game = GameData::current()) {
    // The money is added once the dialog has closed, and saved at once, before the destinations
    // are marked finished.
    game->AddMoney(sum, true);
    GameData::Save();
  }
}

}  // namespace ADV
