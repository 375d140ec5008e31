/*
 * Runs a fighter's status display: HP and rod gauges, a row of effect icons and short effect
 * texts. Setup finds the widgets and loads the sprites on first use, and the entry points that
 * need them call it first. Icons are borrowed from a fixed pool, and the order of
 * _enableStatusList is their order in the row. Texts are queued by AddDisplayStatusEffectText and
 * handed to free labels at the next Tick, where each one runs through AppearText, DisappearText
 * and HideText before its label is free again.
 */
#include "battle/view/StatusUICtrl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/SpriteManager.h"
#include "battle/view/ViewTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "foundation/SoundEffectPlayer.h"
#include "foundation/VarietyParam.h"
#include "masterdata/BuffST.h"
#include "masterdata/StatusEffectKind.h"

namespace Battle {
namespace {
using Kind = MasterEnum::StatusEffectKind;

size_t Index(Kind kind) {
  return static_cast<size_t>(kind);
}

// SetDisplay checks this before a kind is used as an index into the sprite table.
bool ValidKind(Kind kind) {
  return static_cast<int32_t>(kind) >= 0 && static_cast<int32_t>(kind) < StatusUICtrl::KindNum;
}

}  // namespace

void StatusUICtrl::Setup() {
  if (_setupDone) return;
  _setupDone = true;
  eng::Transform* root = transform();
  _hpGuageUICtrl = std::make_unique<HPGuageUICtrl>(Layout::Require(root, "Guages/HPGuage"));
  _rodGuageUICtrl = std::make_unique<RodGuageUICtrl>(Layout::Require(root, "Guages/RodGuage"));

  if (eng::Transform* status = Layout::Require(root, "Status")) {
    std::vector<eng::Image*> images;
    for (eng::Image* image : status->gameObject()->GetComponentsInChildren<eng::Image>(true)) {
      // The search also returns an image on the "Status" node itself, which is not an icon.
      if (image->gameObject() != status->gameObject()) images.push_back(image);
    }
    // Sibling order decides the places: the positions stored below are taken in this order, and
    // icons fill them from the first.
    std::stable_sort(images.begin(), images.end(), [](eng::Image* a, eng::Image* b) {
      return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    std::list<eng::Image*> pool;
    for (eng::Image* image : images) {
      image->gameObject()->SetActive(false);
      _statusEffectImagePositions.push_back(image->transform()->localPosition());
      pool.push_back(image);
    }
    _statusEffectImages = UsableObjectRepository<eng::Image*>(std::move(pool));
  }

  for (int32_t k = 0; k < KindNum; ++k) {
    const MasterData::StatusEffectKind* row = MasterData::StatusEffectKind::Select(static_cast<Kind>(k));
    if (row == nullptr) continue;
    _existsStatusEffectIconPerLevel[static_cast<size_t>(k)] = row->existsIconPerLv();
    // The kind None has no icon: there is no sprite to ask the atlas for.
    if (row->iconName().empty()) continue;
    int32_t levels = 1;
    if (row->buffST() != MasterEnum::BuffST::None) {
      const MasterData::BuffST* st = MasterData::BuffST::Select(row->buffST());
      // A kind tied to a missing BuffST row gets 0 levels and so no sprites; a kind without a
      // BuffST keeps the single level 1.
      levels = st != nullptr ? st->maxLevel() : 0;
    }
    for (int32_t n = 1; n <= std::min(levels, StatusEffectIconLevelMax); ++n) {
      // The level is written with two digits, so level 3 of an icon ends in "_03" and lands in
      // cell 2.
      _statusEffectSprites[static_cast<size_t>(k)][static_cast<size_t>(n - 1)] =
          SpriteManager::GetSprite(SpriteAtlasID::BattleB, eng::sys::Format("{0}_{1:D2}", row->iconName(), n));
    }
  }

  if (eng::Transform* names = Layout::Require(root, "StatusEffect")) {
    for (int32_t i = 0; i < names->childCount(); ++i) {
      auto* text = Layout::Require<eng::Text>(names, eng::sys::Format("item_{0}", i));
      if (text == nullptr) continue;
      TextDisplaySlot& slot = _textDisplaySlots.emplace_back();
      slot._text = text;
      text->gameObject()->SetActive(false);
    }
  }
  // The queue has one cell per label, and None marks a free cell.
  _displayTextKindBuffer.assign(_textDisplaySlots.size(), Kind::None);
}

void StatusUICtrl::OnRemoved() {
  for (TextDisplaySlot& slot : _textDisplaySlots) {
    // The callbacks in these sequences hold this object and its slots, so they must not fire after
    // it is gone.
    slot._appearSequence.Kill();
    slot._disappearSequence.Kill();
  }
}

void StatusUICtrl::Tick(float deltaTime) {
  Setup();
  _hpGuageUICtrl->Tick(deltaTime);
  _rodGuageUICtrl->Tick(deltaTime);
  // Texts queued together come up one after another: with a delay of 0.2, cells 0, 1 and 2 start
  // at 0, 0.2 and 0.4 seconds. A text that finds no free label is dropped, since its cell is
  // cleared either way.
  const float delay = VarietyParam::instance().StatusEffectTextDelay;
  size_t label = 0;
  for (size_t j = 0; j < _displayTextKindBuffer.size(); ++j) {
    const Kind kind = _displayTextKindBuffer[j];
    if (kind == Kind::None) continue;
    while (label < _textDisplaySlots.size() && _textDisplaySlots[label].appeared()) ++label;
    if (label < _textDisplaySlots.size()) {
      AppearText(_textDisplaySlots[label], kind, delay * static_cast<float>(j));
      ++label;
    }
    _displayTextKindBuffer[j] = Kind::None;
  }
}

void StatusUICtrl::SetHPGuage(float newHP, float oldHP, float maxHP) {
  Setup();
  // A maximum of 0 gives empty bars instead of a division by zero; otherwise 150 of 200 HP becomes
  // 0.75.
  const float scale = maxHP > 0.f ? 1.f / maxHP : 0.f;
  _hpGuageUICtrl->SetGuage(newHP * scale, oldHP * scale);
}

void StatusUICtrl::OnRunOutHitTimer() {
  Setup();
  _hpGuageUICtrl->BeginMoveRedGuage(true);
}

void StatusUICtrl::SetRodGuage(float newRate, float oldRate) {
  Setup();
  _rodGuageUICtrl->SetGuage(newRate, oldRate);
}

eng::Sprite* StatusUICtrl::SpriteOf(Kind kind, int32_t level) const {
  const auto& cells = _statusEffectSprites[Index(kind)];
  // A kind without icons per level uses cell 0 whatever the level; for the others a level outside
  // the table gives no sprite.
  if (!_existsStatusEffectIconPerLevel[Index(kind)]) return cells[0];
  return level >= 1 && level <= StatusEffectIconLevelMax ? cells[static_cast<size_t>(level - 1)] : nullptr;
}

void StatusUICtrl::PlayAppear(eng::Image* image) {
  ViewTween::IconAppear(image, VarietyParam::instance().StatusEffectIconFadeInDuration);
}

// Handles three cases in turn: a kind already shown gets its level and blink updated, a new kind
// takes an icon from the pool, and a kind switched off gives its icon back. The remaining time
// counts in the first case alone, so a new icon can start blinking at the next call at the
// earliest.
void StatusUICtrl::SetDisplay(Kind kind, bool display, int32_t level, float remainTime) {
  Setup();
  if (!ValidKind(kind)) return;
  auto it = std::find_if(_enableStatusList.begin(), _enableStatusList.end(),
                         [kind](const EnableStatus& s) { return s._kind == kind; });
  if (display && it != _enableStatusList.end()) {
    if (it->_level != level) {
      eng::Log::Info(
          eng::sys::Format("Display Diffrent Level StatusEffect. {0}, Lv.{1}", static_cast<int32_t>(kind), level));
      it->_image->sprite(SpriteOf(kind, level));
      it->_level = level;
      // With the handle empty, the check below can start a new blink for the new level.
      it->_blinkAnimation = {};
      PlayAppear(it->_image);
    }
    const bool blink = remainTime < VarietyParam::instance().StatusEffectIconBlinkRemainTime;
    if (blink && !it->_blinkAnimation) {
      it->_blinkAnimation = ViewTween::IconBlink(it->_image);
    } else if (!blink && it->_blinkAnimation) {
      it->_blinkAnimation.Kill();
      it->_blinkAnimation = {};
      // The killed blink may have stopped at a partial alpha, so the icon is set back to full.
      ViewTween::SetWhite(it->_image, 1.f);
    }
    return;
  }
  if (display) {
    eng::Log::Info(eng::sys::Format("Display StatusEffect. {0}, Lv.{1}", static_cast<int32_t>(kind), level));
    // With no icon left the kind isn't recorded, so a later call for it tries again.
    if (_statusEffectImages.unusedNum() == 0) {
      eng::Log::Warning(eng::sys::Format("StatusEffect cannot set, cause _statusEffectImages not enought. len:{0}",
                                         _statusEffectImages.usedNum()));
      return;
    }
    eng::Image* image = _statusEffectImages.Use();
    image->sprite(SpriteOf(kind, level));
    if (_enableStatusList.size() < _statusEffectImagePositions.size()) {
      // The list doesn't hold the new icon yet, so its size is the next free place: with two
      // shown, position 2.
      image->transform()->localPosition(_statusEffectImagePositions[_enableStatusList.size()]);
    }
    PlayAppear(image);
    _enableStatusList.push_back({._kind = kind, ._image = image, ._level = level, ._blinkAnimation = {}});
    CloseUpIcons();
    return;
  }
  if (it == _enableStatusList.end()) return;
  eng::Log::Info(eng::sys::Format("Remove StatusEffect. {0}, Lv.{1}", static_cast<int32_t>(kind), it->_level));
  eng::Image* image = it->_image;
  // The image will be reused for another kind, so its tweens must end before it returns to the
  // pool.
  eng::Tween::KillTarget(image);
  image->sprite(nullptr);
  image->gameObject()->SetActive(false);
  _statusEffectImages.Unuse(image);
  _enableStatusList.erase(it);
  CloseUpIcons();
}

// Puts each icon at the position of its list index, closing gaps: if the second of three goes, the
// third moves from position 2 to 1.
void StatusUICtrl::CloseUpIcons() {
  for (size_t i = 0; i < _enableStatusList.size() && i < _statusEffectImagePositions.size(); ++i) {
    _enableStatusList[i]._image->transform()->localPosition(_statusEffectImagePositions[i]);
  }
}

bool StatusUICtrl::ContainEnableStatus(Kind kind) const {
  return std::any_of(_enableStatusList.begin(), _enableStatusList.end(),
                     [kind](const EnableStatus& s) { return s._kind == kind; });
}

std::vector<Kind> StatusUICtrl::shownKinds() const {
  std::vector<Kind> kinds;
  for (const EnableStatus& s : _enableStatusList) kinds.push_back(s._kind);
  return kinds;
}

void StatusUICtrl::AddDisplayStatusEffectText(Kind kind) {
  Setup();
  // Takes the first free cell, so cells fill in call order. The same kind queued twice takes two
  // cells, and a full queue skips the text.
  auto cell = std::find(_displayTextKindBuffer.begin(), _displayTextKindBuffer.end(), Kind::None);
  if (cell == _displayTextKindBuffer.end()) {
    eng::Log::Warning(
        eng::sys::Format("ステータス効果のテキスト表示スロットが足りません。 効果:{0} の表示がSKIPされました",
                         static_cast<int32_t>(kind)));
    return;
  }
  *cell = kind;
}

void StatusUICtrl::AppearText(TextDisplaySlot& slot, Kind kind, float delay) {
  const MasterData::StatusEffectKind* row = MasterData::StatusEffectKind::Select(kind);
  const VarietyParam& vp = VarietyParam::instance();
  slot._text->gameObject()->SetActive(true);
  // Set before the delay has run, so Tick already treats the label as taken while it is still
  // transparent.
  slot._appeared = true;
  // A kind without a row counts as positive and shows an empty text.
  slot._positive = row == nullptr || !row->badSE();
  slot._text->text(row != nullptr ? row->displayText() : std::string());
  // Whatever still runs on this label is stopped before the colour is set, or an old fade could
  // overwrite it.
  slot._appearSequence.Kill();
  slot._disappearSequence.Kill();
  eng::Tween::KillTarget(slot._text);
  eng::Color color = slot._positive ? vp.PositiveStatusEffectTextColor : vp.NegativeStatusEffectTextColor;
  color.a = 0.f;
  slot._text->color(color);
  const bool positive = slot._positive;
  // The callbacks keep the slot's address, so slots must stay where they are in memory while a
  // sequence runs.
  TextDisplaySlot* s = &slot;
  eng::Sequence seq = eng::Sequence::Create();
  // The sound waits for the delay too, so it is heard as the text starts to fade in.
  seq.AppendInterval(delay)
      .AppendCallback([positive] {
        SoundEffectPlayer::Play(positive ? MasterEnum::SoundEffect::GoodStatusEffect
                                         : MasterEnum::SoundEffect::BadStatusEffect);
      })
      .Append(ViewTween::Fade(slot._text, 1.f, vp.StatusEffectTextFadeInDuration))
      .AppendCallback([this, s] { DisappearText(*s); });
  // Naming the text as target lets KillTarget on it find the whole sequence.
  seq.SetTarget(slot._text);
  slot._appearSequence = seq;
}

// Reached from the last step of the appear sequence; it holds the text at full alpha for the
// display time, then fades it out and hides it.
void StatusUICtrl::DisappearText(TextDisplaySlot& slot) {
  const VarietyParam& vp = VarietyParam::instance();
  slot._disappearSequence.Kill();
  eng::SetColorAlpha(slot._text, 1.f);
  TextDisplaySlot* s = &slot;
  eng::Sequence seq = eng::Sequence::Create();
  seq.AppendInterval(vp.StatusEffectTextDisplayDuration)
      .Append(ViewTween::Fade(slot._text, 0.f, vp.StatusEffectTextFadeOutDuration))
      .AppendCallback([s] { HideText(*s); });
  seq.SetTarget(slot._text);
  slot._disappearSequence = seq;
}

void StatusUICtrl::HideText(TextDisplaySlot& slot) {
  // Called at the end of the slot's own sequence: the handles are dropped, the sequences end by themselves.
  slot._text->gameObject()->SetActive(false);
  // Frees the label for the next Tick that has a text waiting.
  slot._appeared = false;
  slot._appearSequence = {};
  slot._disappearSequence = {};
}

}  // namespace Battle
