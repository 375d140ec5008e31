/*
 * Finds the toggles of a screen, binds each to its tab index and reports switches through one
 * callback. Taps and Select meet in the same listener, and _current keeps a tab from being
 * reported twice in a row.
 */
#include "app/TabToggles.h"

#include "app/UILayer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/Layout.h"
#include "foundation/SoundEffectPlayer.h"

void TabToggles::SetUp(UILayer& owner, const std::vector<std::string>& labels, std::function<void(int)> onTab) {
  _onTab = std::move(onTab);
  // A tab without a toggle keeps a null slot, so the indices still match the labels.
  _tabToggles.assign(labels.size(), nullptr);
  eng::Transform* tabs = Layout::RequireRecursive(owner.rootTrans(), "Tabs");
  if (tabs == nullptr) return;
  auto* group = tabs->gameObject()->GetComponent<eng::ToggleGroup>();
  for (size_t i = 0; i < labels.size(); ++i) {
    eng::Transform* node = Layout::Find(tabs, "Tab" + std::to_string(i));
    auto* toggle = node ? node->gameObject()->GetComponent<eng::Toggle>() : nullptr;
    _tabToggles[i] = toggle;
    if (toggle == nullptr) continue;
    if (group != nullptr) toggle->group(group);
    if (auto* label = toggle->GetComponentInChildren<eng::Text>(true)) label->text(labels[i]);
    const int tab = static_cast<int>(i);
    // The listener holds this object and the owner by address; both must stay in place while the
    // toggle can fire.
    toggle->onValueChanged.AddListener([this, &owner, tab](bool on) {
      if (!on || tab == _current) return;
      if (owner.doneOpen()) SoundEffectPlayer::Play(MasterEnum::SoundEffect::Decide);
      _current = tab;
      _onTab(tab);
    });
  }
}

void TabToggles::Select(int tab) {
  // Forgetting the current tab lets the listener accept it again, so selecting the same tab
  // repeats the switch.
  _current = -1;
  eng::Toggle* toggle = tab >= 0 && tab < static_cast<int>(_tabToggles.size()) ? _tabToggles[tab] : nullptr;
  if (toggle != nullptr && !toggle->isOn()) {
    // Turning the toggle on runs the listener, which sets _current and calls _onTab; returning
    // here avoids a second call.
    toggle->isOn(true);
    return;
  }
  // A toggle that is already on, or absent, would report no change, so the switch is made
  // directly.
  _current = tab;
  _onTab(tab);
}

eng::Transform* TabToggles::tabNode(int tab) const {
  eng::Toggle* toggle = tab >= 0 && tab < static_cast<int>(_tabToggles.size()) ? _tabToggles[tab] : nullptr;
  return toggle ? toggle->transform() : nullptr;
}
