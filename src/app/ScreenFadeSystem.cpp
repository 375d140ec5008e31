/*
 * Covers and uncovers the screen with one fade module at a time. The static calls pick a module,
 * OUT and StartIN put it in its first state, and UpdateStep advances it by frame time until the
 * status reads complete, which the coroutine forms wait for. An out keeps its module so that the
 * following in undoes the same effect. Input is locked on this system's layer from the start of an
 * out to the start of the next in.
 */
#include "app/ScreenFadeSystem.h"

#include <algorithm>
#include <cmath>

#include "app/ScreenFadeModules.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"

namespace {
using Lock = Utility::EventSystemSetEnableLayer;
using Status = ScreenFadeSystem::Status;

bool IsOut(Status s) {
  return s == Status::FadeOUT_Now || s == Status::FadeOUT_Completely;
}
bool IsIn(Status s) {
  return s == Status::FadeIN_Now || s == Status::FadeIN_Completely;
}
}  // namespace

ScreenFadeSystem::ScreenFadeSystem() = default;
ScreenFadeSystem::~ScreenFadeSystem() = default;

void ScreenFadeSystem::OnCreated() {
  SingletoneBehaviour::OnCreated();
  Initialize();
}

void ScreenFadeSystem::Initialize() {
  if (_intialized) return;
  _intialized = true;
  auto* raw = Layout::Require<eng::RawImage>(transform(), "FadeCanvas/RawImage");
  auto* image = Layout::Require<eng::Image>(transform(), "FadeCanvas/Image");
  _colorAlphaFade = std::make_unique<ColorAlphaFade>(raw);
  _imageFade = std::make_unique<ImageFade>(image);
  _paternFade = std::make_unique<PaternFade>();
  SetFadeType(FadeType::FillImage, true);
}

ScreenFadeSystem::IFadeModule* ScreenFadeSystem::Module(FadeType type) const {
  switch (type) {
    case FadeType::ColorAlpha: return _colorAlphaFade.get();
    case FadeType::FillImage: return _imageFade.get();
    case FadeType::Patern: return _paternFade.get();
  }
  return nullptr;
}

void ScreenFadeSystem::SetFadeType(FadeType type, bool fadeOUT) {
  IFadeModule* next = Module(type);
  if (next == nullptr) return;
  // An out may begin while another module's fade in is still under way; that module is completed
  // first, as UpdateStep will no longer reach it.
  if (fadeOUT && _currentFade != nullptr && _currentFade->fadeType() != type) _currentFade->CompleteIN();
  _currentFade = next;
}

ScreenFadeSystem::Status ScreenFadeSystem::status() {
  ScreenFadeSystem* self = instance();
  // Without an instance the screen counts as uncovered, so CoFadeIN returns at once.
  return self ? self->_status : Status::FadeIN_Completely;
}

void ScreenFadeSystem::ColorOUT(eng::Color color, float duration) {
  ScreenFadeSystem* self = instance();
  if (self == nullptr || IsOut(self->_status)) return;
  self->SetFadeType(FadeType::ColorAlpha, true);
  static_cast<ColorAlphaFade*>(self->_colorAlphaFade.get())->SetColor(color);
  self->OUT(duration);
}

void ScreenFadeSystem::ImageOUT(float duration) {
  ScreenFadeSystem* self = instance();
  if (self == nullptr || IsOut(self->_status)) return;
  self->SetFadeType(FadeType::FillImage, true);
  self->OUT(duration);
}

void ScreenFadeSystem::PaternOUT(float duration) {
  ScreenFadeSystem* self = instance();
  if (self == nullptr || IsOut(self->_status)) return;
  self->SetFadeType(FadeType::Patern, true);
  self->OUT(duration);
}

void ScreenFadeSystem::IN(float duration) {
  if (ScreenFadeSystem* self = instance()) self->StartIN(duration);
}

void ScreenFadeSystem::SetDuration(float duration) {
  // Negative and NaN durations mean the default: -1 takes DefaultScreenFadeDuration, while 0 is
  // kept and handled by OUT and StartIN.
  _duration = (std::isnan(duration) || duration < 0.f) ? VarietyParam::instance().DefaultScreenFadeDuration : duration;
  _timer = 0.f;
}

void ScreenFadeSystem::OUT(float duration) {
  if (_currentFade == nullptr) SetFadeType(FadeType::FillImage, true);
  _currentFade->StartOUT();
  _status = Status::FadeOUT_Now;
  SetDuration(duration);
  if (_duration == 0.f) {
    // Avoids dividing by zero in UpdateStep and lets the fade finish within this call on an
    // ordinary frame: with a delta of 0.016 the timer is capped at 0.0001 and t is 1.
    _duration = 0.0001f;
    UpdateStep();
  }
  Utility::SetEventSystemEanble(false, Lock::ScreenFadeSystem);
}

void ScreenFadeSystem::StartIN(float duration) {
  if (IsIn(_status)) return;
  if (_currentFade == nullptr) SetFadeType(FadeType::FillImage, false);
  _currentFade->StartIN();
  _status = Status::FadeIN_Now;
  SetDuration(duration);
  if (_duration == 0.f) {
    _duration = 0.0001f;
    UpdateStep();
  }
  // Input on this layer returns as the in starts, not when it ends; during a scene change
  // SceneSystem's own lock still holds until FinishChange.
  Utility::SetEventSystemEanble(true, Lock::ScreenFadeSystem);
}

void ScreenFadeSystem::Update() {
  UpdateStep();
}

void ScreenFadeSystem::UpdateStep() {
  if (_status != Status::FadeIN_Now && _status != Status::FadeOUT_Now) return;
  const bool fadeIN = _status == Status::FadeIN_Now;
  // Unscaled time keeps fades moving while game time is slowed or stopped. The cap lets t land on
  // exactly 1: with a duration of 0.5, a timer at 0.49 plus a delta of 0.016 becomes 0.5.
  _timer = std::min(_timer + eng::Time::unscaledDeltaTime(), _duration);
  const float t = std::clamp(_timer / _duration, 0.f, 1.f);
  _currentFade->Update(t, fadeIN);
  if (t < 1.f) return;
  if (fadeIN) {
    _status = Status::FadeIN_Completely;
    _currentFade->CompleteIN();
    // Cleared so that the next fade chooses its module afresh and does not complete this one a
    // second time.
    _currentFade = nullptr;
  } else {
    _status = Status::FadeOUT_Completely;
    _currentFade->CompleteOUT();
  }
}

eng::Routine ScreenFadeSystem::CoColorOUT(eng::Color color, float duration) {
  ScreenFadeSystem* self = instance();
  // Returns at once even if the earlier out is still running; it does not wait for that one to
  // finish.
  if (self == nullptr || IsOut(self->_status)) co_return;
  self->SetFadeType(FadeType::ColorAlpha, true);
  static_cast<ColorAlphaFade*>(self->_colorAlphaFade.get())->SetColor(color);
  co_await CoFadeOUT(duration);
}

eng::Routine ScreenFadeSystem::CoImageOUT(float duration) {
  ScreenFadeSystem* self = instance();
  if (self == nullptr || IsOut(self->_status)) co_return;
  self->SetFadeType(FadeType::FillImage, true);
  co_await CoFadeOUT(duration);
}

eng::Routine ScreenFadeSystem::CoPaternOUT(float duration) {
  ScreenFadeSystem* self = instance();
  if (self == nullptr || IsOut(self->_status)) co_return;
  self->SetFadeType(FadeType::Patern, true);
  co_await CoFadeOUT(duration);
}

eng::Routine ScreenFadeSystem::CoFadeOUT(float duration) {
  ScreenFadeSystem* self = instance();
  if (self == nullptr) co_return;
  self->OUT(duration);
  while (status() != Status::FadeOUT_Completely) co_await eng::NextFrame();
}

eng::Routine ScreenFadeSystem::CoFadeIN(float duration) {
  Status s = status();
  if (s == Status::FadeIN_Completely) co_return;
  // An in already running is not restarted, only waited for.
  if (IsOut(s)) IN(duration);
  while (status() != Status::FadeIN_Completely) co_await eng::NextFrame();
}
