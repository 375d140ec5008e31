/*
 * Shows two windows behind two tabs, one with the credits and version, the other with the rights
 * text. The credits are filled in once at initialization, while the rights text is left blank
 * until its tab is first chosen. Each opening selects the credits tab, and the tab callback
 * switches the windows and the help message together.
 */
#include "menu/view/UIMISC_Credit.h"

#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/ResourceLoader.h"
#include "menu/view/MISCCtrl.h"
#include "ui/ButtonProxy.h"

namespace MISC {

void UIMISC_Credit::OnInitialize(eng::GameObject* root) {
  eng::Transform* mover = Layout::Require(root->transform(), "Mover");
  _creditRoot = Layout::RequireNode(mover, "Win0");
  _rightsRoot = Layout::RequireNode(mover, "Win1");
  if (_creditRoot != nullptr) {
    if (auto* text = Layout::Require<eng::Text>(_creditRoot->transform(), "Text"))
      text->text(LTX::MISC_Credit_Content());
    if (auto* version = Layout::Require<eng::Text>(_creditRoot->transform(), "Version"))
      version->text(eng::sys::Format("VER {0}", eng::Application::version()));
  }
  if (_rightsRoot != nullptr) {
    _rightsText = _rightsRoot->GetComponentInChildren<eng::Text>(true);
    // Blank text is the sign that the rights have not been loaded yet; OpenRights relies on it.
    if (_rightsText) _rightsText->text("");
  }
  // Labels follow the order of TabKind, as the tab number is cast straight to it.
  _tabToggles.SetUp(*this, {LTX::MISC_Credit_Tab1(), LTX::MISC_Credit_Tab2()},
                    [this](int tab) { ChangeTab(static_cast<TabKind>(tab)); });
  ButtonProxy(Layout::RequireNodeRecursive(root->transform(), "CloseButton"),
              [this] { ChangeUI(MISCCtrl::UILayer_Default); });
}

void UIMISC_Credit::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::MISC_Credit_Title());
  HeaderUICtrl::SetVisibilityMenuWin(true);
  _tabToggles.Select(static_cast<int>(TabKind::Credit));
}

void UIMISC_Credit::OnClose() {
  HeaderUICtrl::SetVisibilityMenuWin(false);
  InfoMessageUICtrl::Hide();
}

bool UIMISC_Credit::OnPushBackKey() {
  ChangeUI(MISCCtrl::UILayer_Default);
  return true;
}

// Exactly one of the two windows is active afterwards. The help message belongs to the credits
// tab, so the rights tab hides it.
void UIMISC_Credit::ChangeTab(TabKind tab) {
  const bool credit = tab == TabKind::Credit;
  if (_creditRoot) _creditRoot->SetActive(credit);
  if (_rightsRoot) _rightsRoot->SetActive(!credit);
  if (credit) {
    if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
      info->Display(InfoMessageWindowType::Default, LTX::MISC_Credit_Help(), InfoMessageSpeeker::Nav01);
    return;
  }
  InfoMessageUICtrl::Hide();
  OpenRights();
}

void UIMISC_Credit::OpenRights() {
  // Text that is already there ends the call, so later visits don't load the resource again. A
  // failed load leaves the text blank, and the next visit to the tab tries once more.
  if (_rightsText == nullptr || !_rightsText->text().empty()) return;
  auto* rights = ResourceLoader::Load<eng::TextAsset>("Text/rights");
  if (rights == nullptr) return;
  _rightsText->text(rights->text());
}

}  // namespace MISC
