/*
 * Plays a rank match's change of stars and rank as timed coroutines over one row of star items, a
 * two-layer rank icon, a remark and a button. Initialize binds the nodes and hides the panel, so
 * it has to run first; the CoOpen routines then set the starting stars, lock the button, show the
 * panel and animate towards the new state. A rank change runs the icon first and the star row
 * after it. CoWaitButtonPush unlocks the button and polls the flag that its click sets.
 */
#include "arena/view/PvPStarPanel.h"

#include <algorithm>

#include "app/AudioManager.h"
#include "app/SpriteManager.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "pvp/RankMatchReport.h"
#include "ui/UIAnimator.h"

namespace Result {

namespace {

void PlaySE(MasterEnum::SoundEffect id) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(id);
}

// Ranks count from 0 while the sprite names count from 1 with two digits, so rank 0 loads
// icon_dra_rank_01 and rank 9 loads icon_dra_rank_10.
eng::Sprite* RankSprite(int32_t rank) {
  return SpriteManager::GetSprite(SpriteAtlasID::IconsB, eng::sys::Format("icon_dra_rank_{0:D2}", rank + 1));
}

}  // namespace

void PvPStarPanel::StarItem::Initialize(eng::Transform* node) {
  _root = node->gameObject();
  _rootAnimation = _root->GetComponent<eng::ClipAnimation>();
  _frontImg = Layout::Require<eng::Image>(node, "Front");
  _frontAnimation = _frontImg ? _frontImg->gameObject()->GetComponent<eng::ClipAnimation>() : nullptr;
  _flushImg = Layout::Require<eng::Image>(node, "Front/Image");
}

void PvPStarPanel::StarItem::SetShowFront(bool show) {
  if (_frontImg == nullptr) return;
  _frontImg->gameObject()->SetActive(show);
  // Undoes what an earlier PlayClose left: that fade lowers only the alpha, so a reused star would
  // be active yet invisible.
  eng::SetColorAlpha(_frontImg, 1.f);
  eng::SetColorAlpha(_flushImg, 0.f);
}

void PvPStarPanel::StarItem::PlayOpen() {
  SetShowFront(true);
  if (_frontAnimation) _frontAnimation->Play("result_star_open");
}

void PvPStarPanel::StarItem::PlayVanish() {
  SetShowFront(true);
  if (_frontAnimation) _frontAnimation->Play("result_star_vanish");
}

// Fades the front from alpha 1 to 0 over one second. Its object stays active, so IsFrontActive
// still holds afterwards, until SetShowFront(false).
void PvPStarPanel::StarItem::PlayClose() {
  eng::Image* front = _frontImg;
  if (front == nullptr) return;
  eng::Tween::Value(1.f, 0.f, 1.f, [front](float a) { eng::SetColorAlpha(front, a); }).SetTarget(front);
}

void PvPStarPanel::StarItem::PlayWholeOpen() {
  if (_rootAnimation) _rootAnimation->Play("result_star_whole_open");
}

void PvPStarPanel::StarItem::PlayWholeVanishRankup() {
  if (_rootAnimation) _rootAnimation->Play("result_star_whole_vanish1");
}

void PvPStarPanel::StarItem::PlayWholeVanishRankdown() {
  if (_rootAnimation) _rootAnimation->Play("result_star_whole_vanish2");
}

// Length in seconds of the whole-open clip, 0 without an animation; CoChangeStarNum uses it as the
// wait for the vanish clip too.
float PvPStarPanel::StarItem::GetRootAnimationLength() const {
  return _rootAnimation ? _rootAnimation->clipLength("result_star_whole_open") : 0.f;
}

bool PvPStarPanel::StarItem::IsActive() const {
  return _root != nullptr && _root->activeSelf();
}

bool PvPStarPanel::StarItem::IsFrontActive() const {
  return IsActive() && _frontImg != nullptr && _frontImg->gameObject()->activeSelf();
}

void PvPStarPanel::StarItem::SetActive(bool active) {
  if (_root) _root->SetActive(active);
}

void PvPStarPanel::Initialize(eng::Transform* node) {
  if (node == nullptr) return;
  _root = node->gameObject();
  _uiAnimator = _root->GetComponent<UIAnimator>();
  if (eng::Transform* stars = Layout::Require(node, "Stars")) {
    // Items are taken as Item0, Item1 and so on up to the first missing number, so a gap in the
    // names cuts off the stars behind it.
    for (int32_t i = 0;; ++i) {
      eng::Transform* star = Layout::Find(stars, "Item" + std::to_string(i));
      if (star == nullptr) break;
      _items.emplace_back().Initialize(star);
    }
  }
  _text1 = Layout::Require<eng::Text>(node, "Text1");
  // The click handler keeps this panel's address, so the panel must not be moved once the button
  // is bound.
  _button = ButtonProxy(
      Layout::RequireNode(node, "Button"), [this] { OnClickNext(); }, LTX::Common_Next());
  _rankIconBack = Layout::Require<eng::Image>(node, "Rank");
  _rankIconFront = Layout::Require<eng::Image>(node, "Rank/Overlay");
  _rankIconAnimation = _rankIconBack ? _rankIconBack->gameObject()->GetComponent<eng::ClipAnimation>() : nullptr;
  SetActive(false);
}

void PvPStarPanel::SetActive(bool active) {
  if (_root) _root->SetActive(active);
}

const std::string& PvPStarPanel::text() const {
  static const std::string none;
  return _text1 ? _text1->text() : none;
}

void PvPStarPanel::SetText(const std::string& text) {
  if (_text1) _text1->text(text);
}

void PvPStarPanel::SetRankIcon(int32_t rank) {
  if (_rankIconBack) {
    _rankIconBack->enabled(true);
    _rankIconBack->color(eng::Color{1.f, 1.f, 1.f, 1.f});
    _rankIconBack->sprite(RankSprite(rank));
  }
  if (_rankIconFront) {
    _rankIconFront->enabled(false);
    _rankIconFront->color(eng::Color{1.f, 1.f, 1.f, 1.f});
  }
  if (_rankIconAnimation) _rankIconAnimation->enabled(false);
}

// With five items, showStar 2 and maxStar 4 light items 0 and 1, leave 2 and 3 empty and hide item
// 4.
void PvPStarPanel::SetupStarsShow(int32_t showStar, int32_t maxStar) {
  for (int32_t i = 0; i < StarCount(); ++i) {
    StarItem& star = _items[static_cast<size_t>(i)];
    star.SetActive(i < maxStar);
    if (i < maxStar) star.SetShowFront(i < showStar);
  }
}

eng::Routine PvPStarPanel::CoShow() {
  co_await eng::WaitForEndOfFrame();
  SetActive(true);
  if (_uiAnimator) _uiAnimator->Open();
}

eng::Routine PvPStarPanel::CoOpenGet(int32_t oldStar, int32_t newStar, int32_t getStar, int32_t maxStar, int32_t conWin,
                                     bool canRankUp) {
  const int32_t n = StarCount();
  // Clamping to the number of bound items keeps the indexes valid. newStar goes to the remark
  // unclamped and is bounded in the loop instead: from 2 to 4 stars, items 2 and 3 open 0.1
  // seconds apart.
  oldStar = std::clamp(oldStar, 0, n);
  getStar = std::clamp(getStar, 0, n);
  maxStar = std::clamp(maxStar, 0, n);
  SetupStarsShow(oldStar, maxStar);
  SetButtonInteractive(false);
  SetText(PvP::RankMatchReport::GetText(oldStar, newStar, getStar, maxStar, conWin, canRankUp));
  co_await CoShow();
  co_await eng::WaitForSeconds(1.f);
  for (int32_t i = oldStar; i < std::min(newStar, n); ++i) {
    _items[static_cast<size_t>(i)].PlayOpen();
    PlaySE(MasterEnum::SoundEffect::ResultPvPStarGet);
    co_await eng::WaitForSeconds(0.1f);
  }
  co_await eng::WaitForSeconds(0.5f);
}

eng::Routine PvPStarPanel::CoOpenLose(int32_t oldStar, int32_t newStar, int32_t loseStar, int32_t maxStar,
                                      bool canRankDown) {
  const int32_t n = StarCount();
  oldStar = std::clamp(oldStar, 0, n);
  loseStar = std::clamp(loseStar, 0, n);
  maxStar = std::clamp(maxStar, 0, n);
  SetupStarsShow(oldStar, maxStar);
  SetButtonInteractive(false);
  SetText(PvP::RankMatchReport::LoseText(oldStar, newStar, loseStar, canRankDown));
  co_await CoShow();
  co_await eng::WaitForSeconds(1.f);
  // Closes from the highest lit star down: from 3 to 1, item 2 fades and then item 1, while item 0
  // stays lit. A negative newStar stops at item 0.
  for (int32_t i = oldStar - 1; i >= std::max(newStar, 0); --i) {
    _items[static_cast<size_t>(i)].PlayClose();
    PlaySE(MasterEnum::SoundEffect::ResultPvPStarLose);
    co_await eng::WaitForSeconds(0.1f);
  }
  co_await eng::WaitForSeconds(0.5f);
}

eng::Routine PvPStarPanel::CoOpenRankUp(int32_t newRank, int32_t oldMaxStar, int32_t newMaxStar) {
  co_await CoShow();
  SetupStarsShow(oldMaxStar, oldMaxStar);
  SetButtonInteractive(false);
  SetText(eng::sys::Format(LTX::BattleResult_PvPStar_Text1_RankUp(), PvP::RankMatchReport::RankTitle(newRank)));
  co_await eng::WaitForSeconds(1.f);
  co_await CoChangeRankIcon(newRank, true);
  co_await CoChangeStarNum(newMaxStar, true);
}

eng::Routine PvPStarPanel::CoOpenRankDown(int32_t newRank, int32_t oldMaxStar, int32_t newMaxStar) {
  co_await CoShow();
  SetupStarsShow(0, oldMaxStar);
  SetButtonInteractive(false);
  SetText(eng::sys::Format(LTX::BattleResult_PvPStar_Text1_RankDown(), PvP::RankMatchReport::RankTitle(newRank)));
  co_await eng::WaitForSeconds(1.f);
  co_await CoChangeRankIcon(newRank, false);
  co_await CoChangeStarNum(newMaxStar, false);
}

eng::Routine PvPStarPanel::CoChangeRankIcon(int32_t newRank, bool rankup) {
  co_await eng::WaitForSeconds(1.f);
  // The new icon goes on the overlay while the back image keeps the former one, so the clip has
  // both to work with.
  if (_rankIconFront) {
    _rankIconFront->enabled(true);
    _rankIconFront->sprite(RankSprite(newRank));
  }
  float length = 0.f;
  if (_rankIconAnimation) {
    _rankIconAnimation->enabled(true);
    _rankIconAnimation->Play();
    length = _rankIconAnimation->clipLength("result_rank_change");
  }
  PlaySE(rankup ? MasterEnum::SoundEffect::ResultPvPRankUp : MasterEnum::SoundEffect::ResultPvPRankDown);
  co_await eng::WaitForSeconds(length);
}

eng::Routine PvPStarPanel::CoChangeStarNum(int32_t maxStar, bool rankup) {
  const float length = _items.empty() ? 0.f : _items.front().GetRootAnimationLength();
  // On a rank-down the old stars first play their vanish clip, and the wait lets it run before the
  // row is rebuilt; a rank-up goes straight to the new row.
  if (!rankup) {
    for (StarItem& star : _items)
      if (star.IsActive()) star.PlayWholeVanishRankdown();
    co_await eng::WaitForSeconds(length);
  }
  maxStar = std::clamp(maxStar, 0, StarCount());
  SetupStarsShow(0, maxStar);
  for (int32_t i = 0; i < maxStar; ++i) {
    StarItem& star = _items[static_cast<size_t>(i)];
    star.SetActive(true);
    star.PlayWholeOpen();
    // After a rank-up the new stars arrive empty, after a rank-down lit: a new maximum of 4 gives
    // four empty or four full stars.
    star.SetShowFront(!rankup);
  }
  co_await eng::WaitForSeconds(length);
}

// Enabling the button also clears an old press, so only a click made during this wait ends it. The
// button stays enabled on return, and an empty back-key function is skipped.
eng::Routine PvPStarPanel::CoWaitButtonPush(std::function<bool()> backKeyPressed) {
  SetButtonInteractive(true);
  while (!_buttonPushed && !(backKeyPressed && backKeyPressed())) co_await eng::NextFrame();
}

void PvPStarPanel::SetButtonInteractive(bool on) {
  _button.SetInteractiveWithColor(on);
  if (on) _buttonPushed = false;
}

}  // namespace Result
