/*
 * Lets the player pick a language and stores the pick. The constructor binds the tabs, selects the
 * saved language and hides the panel; CoOpen shows it and waits frame by frame until OnClickDecide
 * sets _done. In between, a tab switched on goes through OnTab to ChangeLang, which alters just
 * _language and the button label, so the saved data stays untouched until the decide click.
 */
#include "story/view/UILangSelectModule.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/Layout.h"
#include "foundation/SoundEffectPlayer.h"
#include "savedata/LanguageData.h"
#include "ui/UIAnimator.h"

namespace Boot {

namespace {
// Indexed by tab number, which is also cast to Language, so this order, DecideButtonTexts and the
// enum values must agree.
constexpr std::array<const char*, 2> kLanguageNames = {"日本語", "English"};

::Language SavedLanguage() {
  const auto data = LanguageData::current();
  return data ? data->language : ::Language::JP;
}
}  // namespace

UILangSelectModule::UILangSelectModule(eng::GameObject* root) : _root(root) {
  if (_root == nullptr) return;
  eng::Transform* panel = Layout::Require(_root->transform(), "Panel");
  _helpText = Layout::Require<eng::Text>(panel, "Text");
  if (_helpText) _helpText->text("使用言語を選択してください。\r\nPlease select your language.");
  if (eng::Transform* tabs = Layout::RequireRecursive(_root->transform(), "Tabs")) {
    // Bounded by both the child count and the two toggle slots; a tab that is not found leaves its
    // slot null.
    for (int i = 0; i < tabs->childCount() && i < static_cast<int>(_tabToggles.size()); ++i) {
      eng::Transform* tab = Layout::Find(tabs, "Tab" + std::to_string(i));
      if (tab == nullptr) continue;
      if (auto* label = tab->gameObject()->GetComponentInChildren<eng::Text>(true)) label->text(kLanguageNames[i]);
      auto* toggle = tab->gameObject()->GetComponent<eng::Toggle>();
      _tabToggles[static_cast<size_t>(i)] = toggle;
      if (toggle) toggle->onValueChanged.AddListener([this, i](bool on) { OnTab(on, i); });
    }
  }
  _decideButton =
      ButtonProxy(Layout::RequireNodeRecursive(_root->transform(), "NextButton"), [this] { OnClickDecide(); });
  if (panel) _uiAnimator = panel->gameObject()->GetComponent<UIAnimator>();
  // Assigned before the toggle is switched on, so a notification from it finds its index equal to
  // _language in OnTab and plays no sound.
  _language = SavedLanguage();
  if (eng::Toggle* toggle = _tabToggles[static_cast<size_t>(_language)]) toggle->isOn(true);
  _root->SetActive(false);
}

void UILangSelectModule::OnTab(bool on, int index) {
  if (!on || static_cast<::Language>(index) == _language) return;
  SoundEffectPlayer::Play(MasterEnum::SoundEffect::Decide);
  ChangeLang(static_cast<::Language>(index));
}

void UILangSelectModule::ChangeLang(::Language lang) {
  _language = lang;
  _decideButton.SetText(DecideButtonTexts[static_cast<size_t>(lang)]);
}

// Without language data nothing is stored, yet _done is still set, so the panel closes either way.
void UILangSelectModule::OnClickDecide() {
  const auto data = LanguageData::current();
  if (data && data->language != _language) {
    data->language = _language;
    LanguageData::Save();
  }
  _done = true;
}

void UILangSelectModule::SetActive(bool active) {
  if (_root == nullptr) return;
  _root->SetActive(active);
  if (active && _uiAnimator) _uiAnimator->Open();
}

eng::Routine UILangSelectModule::CoOpen() {
  // The constructor leaves the decide button unlabelled; this call sets the label together with
  // _language.
  ChangeLang(SavedLanguage());
  _done = false;
  co_await eng::WaitForEndOfFrame();
  SetActive(true);
  while (!_done) co_await eng::NextFrame();
  if (_root) _root->SetActive(false);
}

}  // namespace Boot
