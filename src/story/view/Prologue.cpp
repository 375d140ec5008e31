/*
 * Runs the first launch's scene as a single coroutine. OnCreated finds the nodes and picks the
 * logo, OnSystemReady starts CoPrologue, and that routine waits out the episode, the logo's fades
 * and the touch one after another. The durations are serialized fields, so the values in the
 * header are only defaults.
 */
#include "story/view/Prologue.h"

#include "app/SceneSystem.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Destroy.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "savedata/LanguageData.h"
#include "savedata/SystemFlagData.h"
#include "story/StorySystem.h"
#include "ui/WaitForTouchDisplay.h"

namespace Boot {

namespace {
// Fades from the present alpha to the given one. A null graphic gives an empty tween, so the
// callers need no test of their own.
eng::Tween Fade(eng::Graphic* graphic, float to, float duration) {
  if (graphic == nullptr) return {};
  return eng::Tween::Value(graphic->color().a, to, duration, [graphic](float a) { eng::SetColorAlpha(graphic, a); })
      .SetTarget(graphic);
}
}  // namespace

void Prologue::Fields(eng::FieldVisitor& f) {
  f("_localizedLogoSprites", _localizedLogoSprites);
  f("_waitSecondsOnStart", _waitSecondsOnStart);
  f("_logoFadeInDuration", _logoFadeInDuration);
  f("_waitSecondsToLogoFadeOut", _waitSecondsToLogoFadeOut);
  f("_lastFadeOutDuration", _lastFadeOutDuration);
}

void Prologue::OnCreated() {
  SingletoneBehaviour::OnCreated();
  eng::Transform* canvas = Layout::Require(transform(), "Canvas");
  _bg = Layout::Require<eng::Image>(canvas, "BG");
  _logo = Layout::Require<eng::Image>(canvas, "logo");
  _title = Layout::Require<eng::Text>(canvas, "logo/Title");
  if (_logo != nullptr) {
    _logo->gameObject()->SetActive(false);
    // Without language data the index is 0, the first picture. An index past the list leaves the
    // logo's own sprite in place.
    const auto language = LanguageData::current() ? static_cast<size_t>(LanguageData::current()->language) : 0;
    if (language < _localizedLogoSprites.size()) _logo->sprite(_localizedLogoSprites[language]);
  }
  // Without this, a scene load during the episode would destroy the object and stop its coroutine
  // half way.
  eng::DontDestroyOnLoad(gameObject());
}

void Prologue::OnSystemReady() {
  StartCoroutine(CoPrologue());
}

eng::Routine Prologue::CoPrologue() {
  co_await eng::WaitForSeconds(_waitSecondsOnStart);
  // BootScene offers the data restore while this flag is unset, so it is set before the episode
  // begins.
  SystemFlagData::Set(static_cast<int32_t>(MasterEnum::SystemFlag::SystemFlag_GameInit), true);
  StorySystem* story = StorySystem::instance();
  if (story != nullptr) {
    StorySystem::EpisodePlayParam param(false, false);
    param.cinemaScope = false;
    story->PlayEpisode(MasterEnum::Episode::Episode_Prologue, param);
    while (story->isPlayingEpisode()) co_await eng::NextFrame();
  }
  eng::Log::Info("FadeIN title logo");
  if (_title != nullptr) _title->text(LTX::Prologue_Title());
  // Shown and made transparent with no wait in between, so the logo does not flash up before its
  // fade.
  if (_logo != nullptr) _logo->gameObject()->SetActive(true);
  eng::SetColorAlpha(_logo, 0.f);
  eng::Tween logoIn = Fade(_logo, 1.f, _logoFadeInDuration);
  co_await logoIn.WaitForCompletion();
  // A tap anywhere (or the back key) ends the wait at once.
  co_await WaitForTouchDisplay(_waitSecondsToLogoFadeOut);
  // Both fades start before the first wait and run side by side: with the default of 5 seconds the
  // pair takes about 5, not 10.
  eng::Tween bgOut = Fade(_bg, 0.f, _lastFadeOutDuration);
  eng::Tween logoOut = Fade(_logo, 0.f, _lastFadeOutDuration);
  co_await bgOut.WaitForCompletion();
  co_await logoOut.WaitForCompletion();
  if (SceneSystem* scenes = SceneSystem::instance()) scenes->ChangeScene(SceneName::Garden, true);
  eng::Destroy(gameObject());
}

}  // namespace Boot
