/*
 * Moves one balloon through its states and plays its burst. Update changes the depth below the
 * start position; a tap switches to Bomb and hands over to ADVCtrl::CoBalloonBroken, which settles
 * the prize and comes back through CoBomb. A paid balloon then rises to its start height and is
 * removed by the scene, while an unpaid one resumes the state it was tapped in. The scene's
 * nowBombingBalloon is set by the tap and cleared when the burst is settled; until then further
 * balloon taps are ignored.
 */
#include "adventure/view/ADVBalloonCtrl.h"

#include <cmath>
#include <numbers>

#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "app/MedalGetDialog.h"
#include "app/SceneSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/input/Gestures.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AppPath.h"
#include "foundation/ResourceLoader.h"
#include "foundation/SpriteAnim/SpriteData.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"
#include "savedata/RecordData.h"
#include "ui/SpriteCtrl.h"

namespace ADV {

namespace {
using Anim = SpriteAnim::AnimationName;
constexpr int32_t kNormalBalloonPerson = 601;
constexpr int32_t kRareBalloonPerson = 701;

eng::Gestures::FingerEvent::Handler TapHandler(ADVBalloonCtrl* b) {
  // OnEnable and OnDisable both bind through here, so the handler removed matches the one added.
  return eng::Gestures::FingerEvent::Handler::Bind<&ADVBalloonCtrl::OnFingerTap>(b);
}
}  // namespace

void ADVBalloonCtrl::OnCreated() {
  _spriteCtrl = gameObject()->GetComponentInChildren<SpriteCtrl>(true);
  // Without a sprite the balloon's own transform becomes the tap centre, so the pointer is set
  // either way.
  _tapTargetTrans = _spriteCtrl ? _spriteCtrl->transform() : transform();
}

void ADVBalloonCtrl::OnEnable() {
  eng::Gestures::OnFingerTap().Add(TapHandler(this));
}

void ADVBalloonCtrl::OnDisable() {
  eng::Gestures::OnFingerTap().Remove(TapHandler(this));
}

void ADVBalloonCtrl::Initialize(int32_t balloonDataIndex, bool rare, eng::Vector3 position, int32_t spawnPosIndex,
                                ADVCtrl::BalloonUI* ui) {
  _ui = ui;
  _balloonDataIndex = balloonDataIndex;
  _spawnPosIndex = spawnPosIndex;
  // Labels are reused by later balloons, so one still showing from an earlier burst is hidden
  // first.
  if (_ui != nullptr && _ui->_root != nullptr) _ui->_root->SetActive(false);
  const std::string path =
      AppPath::LoadPath_CharaSPA(AppPath::Filename_NPCSPA(rare ? kRareBalloonPerson : kNormalBalloonPerson));
  if (auto* data = ResourceLoader::Load<SpriteAnim::SpriteData>(path); data && _spriteCtrl) {
    _spriteCtrl->SetData(data);
    _spriteCtrl->Play(Anim::Battle_Idle);
  } else {
    eng::Log::Warning("ADVBalloonCtrl: SPA Dataが見つかりません => " + path);
  }
  transform()->position(position);
  _initialPos = position;
  const VarietyParam& p = VarietyParam::instance();
  _falloutDist = eng::Random::Range(p.ADVBalloonFalloutDistMin, p.ADVBalloonFalloutDistMax);
  // A random phase keeps balloons that appear together from bobbing in step.
  _cosTime = eng::Random::Range(0.f, std::numbers::pi_v<float>);
  _tapRadius = rare ? p.ADVBalloonTapRadiusR : p.ADVBalloonTapRadiusN;
}

void ADVBalloonCtrl::PlaceAtDepth() {
  eng::Vector3 pos = _initialPos;
  // _initialPosDist counts downwards from the start position: with a start y of 5 and a distance
  // of 2 the balloon hangs at 3.
  pos.y -= _initialPosDist;
  transform()->position(pos);
}

void ADVBalloonCtrl::Update() {
  const VarietyParam& p = VarietyParam::instance();
  const float dt = eng::Time::deltaTime();
  switch (_status) {
    case Status::FallingDown:
      // The depth is tested before the move, so the balloon may come to rest up to one step below
      // _falloutDist.
      if (_initialPosDist >= _falloutDist) {
        _status = Status::Stay;
        return;
      }
      _cosTime += eng::Time::unscaledDeltaTime();
      // The factor swings between 0.25 and 1.75 and does not reach zero, so the sinking speeds up
      // and slows down without stopping or turning back.
      _velocity = p.ADVBalloonFalloutSpeed * (1.f + 0.75f * std::cos(3.f * _cosTime));
      _initialPosDist += dt * _velocity;
      PlaceAtDepth();
      return;
    case Status::Stay:
      _cosTime += eng::Time::unscaledDeltaTime();
      // The cosine changes sign, so the balloon drifts down and up in turn. The phase runs on
      // unscaled time but the movement on scaled time, so at time scale 0 the balloon hangs still.
      _velocity = std::cos(_cosTime) * p.ADVBalloonFloatRange;
      _initialPosDist += dt * _velocity;
      PlaceAtDepth();
      return;
    case Status::Bomb: return;
    case Status::FlyingAway: {
      _velocity = -p.ADVBalloonFlyAwaySpeed;
      _initialPosDist += dt * _velocity;
      PlaceAtDepth();
      // A negative velocity shrinks the distance; at 0 or below the balloon is back at its start
      // height and leaves the scene.
      if (_initialPosDist > 0.f) return;
      if (_ui != nullptr && _ui->_root != nullptr) _ui->_root->SetActive(false);
      if (auto* ctrl = SceneSystem::GetCurrent<ADVCtrl>()) ctrl->DestroyBalloon(this);
      return;
    }
  }
}

void ADVBalloonCtrl::OnFingerTap(const eng::TouchFinger& finger) {
  auto* ctrl = SceneSystem::GetCurrent<ADVCtrl>();
  // One burst runs at a time, and none may begin once the closing time advance has started.
  if (ctrl == nullptr || _status == Status::Bomb || _status == Status::FlyingAway || ctrl->nowBombingBalloon ||
      ctrl->nowTimeAdvanceSequence())
    return;
  eng::Camera* cam = eng::Camera::main();
  if (cam == nullptr) return;
  const eng::Vector3 world = cam->ScreenToWorldPoint({finger.screenPosition.x, finger.screenPosition.y, 0.f});
  const eng::Vector3 center = _tapTargetTrans->position();
  // The axes are tested separately, so the hit area is a square in world units: with a radius of
  // 1, a tap 0.9 off in both x and y still hits.
  if (std::abs(world.x - center.x) > _tapRadius || std::abs(world.y - center.y) > _tapRadius) return;
  eng::Log::Info("Tap Balloon! " + std::to_string(_balloonDataIndex));
  ctrl->nowBombingBalloon = true;
  // Kept so that CoBomb can return the balloon to sinking or resting when the prize is declined.
  _tapedStatus = _status;
  _status = Status::Bomb;
  ctrl->StartCoroutine(ctrl->CoBalloonBroken(this));
}

eng::Routine ADVBalloonCtrl::CoBomb(bool gaveMoney) {
  auto* ctrl = SceneSystem::GetCurrent<ADVCtrl>();
  if (ctrl == nullptr) co_return;
  if (!gaveMoney) {
    _status = _tapedStatus;
    ctrl->nowBombingBalloon = false;
    co_return;
  }
  const auto& dest = ctrl->destData();
  const auto game = GameData::current();
  const eng::Vector3 at = _tapTargetTrans->position();
  if (EffectManager* effects = EffectManager::instance()) effects->Play(MasterEnum::Effect::ADVBreakBalloon, at);
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::ADVBalloonBurst);
  const size_t index = static_cast<size_t>(_balloonDataIndex);
  // The prize is read here only for the label; paying it is the part of CoBalloonBroken.
  const int32_t prize = dest && index < dest->_balloons.size() ? dest->_balloons[index]->prize : 0;
  if (dest && index < dest->_balloons.size()) dest->_balloons[index]->broken = true;
  if (_ui != nullptr && _ui->_root != nullptr) {
    _ui->_root->SetActive(true);
    if (eng::Camera* cam = eng::Camera::main()) {
      const eng::Vector3 screen = cam->WorldToScreenPoint(at);
      _ui->_root->transform()->position({screen.x, screen.y, 0.f});
    }
    if (_ui->_text) _ui->_text->text(Utility::MoneyFormatString(prize));
    eng::SetColorAlpha(_ui->_text, 1.f);
    eng::SetColorAlpha(_ui->_icon, 1.f);
    // The tween captures the label's parts and not the balloon, which may be gone before the delay
    // and the fade are over.
    eng::Text* text = _ui->_text;
    eng::Image* icon = _ui->_icon;
    eng::Tween::Value(1.f, 0.f, 0.3f, [text, icon](float a) {
      eng::SetColorAlpha(text, a);
      eng::SetColorAlpha(icon, a);
    }).SetDelay(VarietyParam::instance().ADVBalloonMoneyTextDuration);
  }
  if (_spriteCtrl != nullptr) {
    _spriteCtrl->Play(Anim::Battle_Damage);
    while (_spriteCtrl->IsPlaying(Anim::Battle_Damage) && _spriteCtrl->IsPlayingOnceAnim()) co_await eng::NextFrame{};
    _spriteCtrl->Play(Anim::Battle_Dead);
  }
  // Bomb held the balloon still during the damage animation; from here Update moves it again.
  _status = Status::FlyingAway;
  if (game && game->recordData) {
    ++game->recordData->balloonTapNum;
    // Testing for 100 or more, not exactly 100, gives a medal that could not be set then another
    // try at later bursts.
    if (game->recordData->balloonTapNum >= 100 && game->medalData &&
        game->medalData->TrySetStatus(MasterEnum::Medal::Medal_BalloonTap100))
      MedalGetDialog::Open(MasterEnum::Medal::Medal_BalloonTap100);
  }
  ctrl->nowBombingBalloon = false;
}

}  // namespace ADV
