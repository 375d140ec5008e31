/*
 * Draws a dragon's specials on three buttons and passes presses to the human operator. Bind does
 * the work needed when a dragon enters (faces, icons, press handlers) and ends with a Refresh,
 * which then repeats each tick for what changes during the fight. Both match slot i on screen with
 * special i of the dragon. A slot whose root wasn't found is skipped, and each part is checked on
 * its own, so a button may lack some of them.
 */
#include "battle/view/SpecialButtonsUICtrl.h"

#include "app/SpriteManager.h"
#include "battle/DragonCtrl.h"
#include "battle/HumanOperator.h"
#include "battle/view/SkillButton.h"
#include "battle/view/ViewTween.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Special.h"
#include "ui/UIButton.h"

namespace Battle {
namespace {
eng::Image* Part(eng::Transform* root, const char* name) {
  return Layout::Require<eng::Image>(root, name);
}

void Show(eng::Image* image, bool shown) {
  if (image != nullptr) image->gameObject()->SetActive(shown);
}
}  // namespace

SpecialButtonsUICtrl::SpecialButtonsUICtrl(eng::Transform* buttonsRoot) {
  if (buttonsRoot == nullptr) return;
  for (size_t i = 0; i < _slots.size(); ++i) {
    eng::Transform* root = Layout::Require(buttonsRoot, eng::sys::Format("Button_Skill_{0}", i));
    if (root == nullptr) continue;
    Slot& s = _slots[i];
    s._root = root->gameObject();
    // The button is held through a Ref, unlike the other parts, because the destructor has to
    // reach it to take the handler off.
    s._button.reset(root->gameObject()->GetComponent<UIButton>());
    s._skillButton = root->gameObject()->GetComponent<SkillButton>();
    s._fadeImage = Part(root, "guage");
    s._fullImage = Part(root, "guage_on");
    s._frameImage = Part(root, "frame");
    s._iconImage = Part(root, "icon");
    s._sealImage = Part(root, "batsu");
    s._usableNumText = Layout::Require<eng::Text>(root, "usableNum");
  }
}

SpecialButtonsUICtrl::~SpecialButtonsUICtrl() {
  for (Slot& s : _slots) {
    if (UIButton* button = s._button.get()) button->onClickDown().RemoveAllListeners();
  }
}

void SpecialButtonsUICtrl::Bind(const DragonCtrl& dragon, HumanOperator* human) {
  const SpecialCtrl& specials = dragon.specialCtrl();
  for (size_t i = 0; i < _slots.size(); ++i) {
    Slot& s = _slots[i];
    if (s._root == nullptr) continue;
    const MasterData::Special* special = specials.slot(static_cast<int32_t>(i));
    const bool filled = special != nullptr;
    auto* face = s._root->GetComponent<eng::Image>();
    if (face != nullptr && s._skillButton != nullptr) {
      face->sprite(filled ? s._skillButton->defaultSprite() : s._skillButton->blankSprite());
    }
    for (int32_t c = 0; c < s._root->transform()->childCount(); ++c) {
      // An empty slot shows its face alone, with all children off.
      s._root->transform()->GetChild(c)->gameObject()->SetActive(filled);
    }
    if (s._iconImage != nullptr && filled) {
      s._iconImage->sprite(
          special->iconName().empty() ? nullptr : SpriteManager::GetSprite(SpriteAtlasID::IconsB, special->iconName()));
    }
    // Must follow the loop above, which also turns the seal on for a filled slot; Refresh shows it
    // again if the specials are sealed.
    Show(s._sealImage, false);
    if (!s._button) continue;
    s._button->interactable(filled && specials.buttonInput());
    s._button->pressSE(UIButton::SoundType::None);
    // Bind runs again for each dragon that enters; without this the handlers would pile up and one
    // press would tap several times.
    s._button->onClickDown().RemoveAllListeners();
    // Without a human operator the button gets no handler, so pressing it does nothing here.
    if (filled && human != nullptr) {
      const auto slot = static_cast<int32_t>(i);
      s._button->onClickDown().AddListener([human, slot] { human->TapSpecial(slot); });
    }
  }
  Refresh(dragon);
}

void SpecialButtonsUICtrl::Refresh(const DragonCtrl& dragon) {
  const SpecialCtrl& specials = dragon.specialCtrl();
  const bool lit = specials.iconLit();
  for (size_t i = 0; i < _slots.size(); ++i) {
    Slot& s = _slots[i];
    const SpecialCtrl::Work& w = specials.work(static_cast<int32_t>(i));
    if (s._root == nullptr) continue;
    // Done before the check for an empty slot, so the icon colour is set there too.
    if (s._iconImage != nullptr) s._iconImage->color(lit ? IconLit : IconGrey);
    if (w.special() == nullptr) continue;
    UpdateGuage(s, w.recastRate(), w.full());
    Show(s._sealImage, specials.sealed());
    if (s._usableNumText != nullptr) {
      s._usableNumText->text(w.usableNumText());
      s._usableNumText->color(w.usable() ? UsableTextColor : DontUsableTextColor);
    }
  }
}

void SpecialButtonsUICtrl::UpdateGuage(Slot& s, float rate, bool full) {
  if (s._fadeImage == nullptr) return;
  eng::Transform* bar = s._fadeImage->transform();
  // The bar's own scale serves as the last rate drawn. Leaving here when it is unchanged keeps a
  // full button's blink from starting over each tick.
  if (bar->localScale().y == rate) return;
  bar->localScale({1.f, rate, 1.f});
  Show(s._frameImage, full);
  Show(s._fullImage, full);
  const VarietyParam& vp = VarietyParam::instance();
  for (eng::Image* image : {s._frameImage, s._fullImage}) {
    if (image == nullptr) continue;
    eng::Tween::KillTarget(image);
    // When the charge drops, the old blink has been killed above and the image hidden, so nothing
    // more is started.
    if (!full) continue;
    ViewTween::SetWhite(image, 0.f);
    // Used as the alpha at the dim end of the blink, not as a duration.
    const float low = vp.BattleSpecialButtonBlinkTime2;
    const float period = vp.BattleSpecialButtonBlinkTime3;
    // The image fades in from 0 to 1 once, then swings between 1 and the low alpha without end,
    // until KillTarget stops it.
    ViewTween::Fade(image, 1.f, vp.BattleSpecialButtonBlinkTime1).OnComplete([image, low, period] {
      ViewTween::Fade(image, low, period).SetLoops(-1, eng::LoopType::Yoyo);
    });
  }
}

}  // namespace Battle
