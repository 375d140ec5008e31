/*
 * Turns three kinds of battle event into screen changes: the full-screen image fades to a given
 * alpha, or the window opens with a name, or opens and closes by the event's value. Nothing is
 * stored besides the widgets, so Describe reads its answer from the window itself.
 */
#include "battle/view/SpecialWindowCtrl.h"

#include "battle/view/ViewTween.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "masterdata/Rod.h"
#include "masterdata/Special.h"

namespace Battle {

SpecialWindowCtrl::SpecialWindowCtrl(eng::Transform* sceneRoot) {
  _dim = Layout::Require<eng::SpriteRenderer>(sceneRoot, "SpriteRoot/Effect/FullScreenImage");
  if (eng::Transform* window = Layout::Require(sceneRoot, "UIRoot/Canvas/SpecialWindow")) {
    _window = window->gameObject();
    _text = Layout::Require<eng::Text>(window, "Text");
  }
}

void SpecialWindowCtrl::OnBattleEvent(const BattleEvent& event) {
  if (event.kind == BattleEvent::Kind::ScreenDim && _dim != nullptr) {
    eng::Tween::KillTarget(_dim);
    const eng::Color c = _dim->color();
    // Made black with its present alpha kept, so a new dim goes on from there: at 0.3 with a
    // target of 0.5, it fades from 0.3 to 0.5.
    _dim->color({0.f, 0.f, 0.f, c.a});
    ViewTween::Fade(_dim, event.value, DimSeconds);
  } else if (event.kind == BattleEvent::Kind::SpecialName && _window != nullptr) {
    _window->SetActive(true);
    const MasterData::Special* special = MasterData::Special::Select(static_cast<MasterEnum::Special>(event.id));
    // An unknown id clears the text, so the previous name doesn't stay in the open window.
    if (_text != nullptr) _text->text(special != nullptr ? static_cast<const std::string&>(special->name()) : "");
  } else if (event.kind == BattleEvent::Kind::SpecialWindow && _window != nullptr) {
    const bool shown = event.value > 0.f;
    _window->SetActive(shown);
    if (!shown || _text == nullptr) return;
    // Id 0 stands for the rod burst, which has a fixed title; other ids are looked up as rods.
    if (event.id == 0) {
      _text->text(LTX::Garden_Equip_RodBurst());
    } else {
      const MasterData::Rod* rod = MasterData::Rod::Select(static_cast<MasterEnum::Rod>(event.id));
      _text->text(rod != nullptr ? static_cast<const std::string&>(rod->name()) : std::string());
    }
  }
}

std::string SpecialWindowCtrl::Describe() const {
  if (_window == nullptr || !_window->activeSelf() || _text == nullptr) return {};
  return _text->text();
}

}  // namespace Battle
