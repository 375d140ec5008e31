/*
 * Shows the lifetime records as label and value lines in one tab and leaves the other tab to
 * MedalWindow. OnInitialize gathers the text pairs once, and OnOpen sets the header and the marks
 * before selecting the record tab. ChangeTab, the tabs' handler, swaps the two windows and refills
 * the one it shows.
 */
#include "menu/view/UIMISC_Record.h"

#include <string>

#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "menu/RecordLines.h"
#include "menu/view/MISCCtrl.h"
#include "menu/view/MedalWindow.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"
#include "ui/ButtonProxy.h"

namespace MISC {

// Defined here, like the destructor, because the header only declares MedalWindow and the
// unique_ptr needs the complete type to delete it.
UIMISC_Record::UIMISC_Record() : _medalWindow(std::make_unique<MedalWindow>()) {}
UIMISC_Record::~UIMISC_Record() = default;

void UIMISC_Record::OnInitialize(eng::GameObject* root) {
  _recordRoot = Layout::RequireNode(root->transform(), "Mover/Win0");
  if (_recordRoot != nullptr) {
    for (const char* column : {"Left", "Right"}) {
      eng::Transform* labels = Layout::Require(_recordRoot->transform(), std::string(column) + "/LabelItems");
      eng::Transform* values = Layout::Require(_recordRoot->transform(), std::string(column) + "/ValueItems");
      if (labels == nullptr || values == nullptr) continue;
      for (int i = 0; i < labels->childCount(); ++i) {
        const std::string item = "Item" + std::to_string(i);
        _lines.push_back({Layout::Require<eng::Text>(labels, item), Layout::Require<eng::Text>(values, item)});
      }
    }
  }
  _medalWindow->Initialize(Layout::RequireNode(root->transform(), "Mover/Win1"), this);
  _tabToggles.SetUp(*this, {LTX::MISC_Record_Tab1(), LTX::MISC_Record_Tab2()},
                    [this](int tab) { ChangeTab(static_cast<TabKind>(tab)); });
  for (int tab = 0; tab < static_cast<int>(TabKind::MaxNum); ++tab) {
    eng::Transform* node = _tabToggles.tabNode(tab);
    // A missing node still adds a null entry, which keeps the index equal to the tab number.
    _tabExclams.push_back(node != nullptr ? Layout::RequireNode(node, "Exclam") : nullptr);
  }
  ButtonProxy(Layout::RequireNodeRecursive(root->transform(), "CloseButton"),
              [this] { ChangeUI(MISCCtrl::UILayer_Default); });
}

void UIMISC_Record::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::MISC_Record_Title());
  HeaderUICtrl::SetVisibilityMenuWin(true);
  const auto game = GameData::current();
  if (eng::GameObject* exclam = _tabExclams[static_cast<size_t>(TabKind::Record)]) exclam->SetActive(false);
  SetMedalTabExclam(game && game->medalData && game->medalData->gotNewMedal);
  _tabToggles.Select(static_cast<int>(TabKind::Record));
}

void UIMISC_Record::OnClose() {
  InfoMessageUICtrl::Hide();
  HeaderUICtrl::SetVisibilityMenuWin(false);
}

// Needs OnInitialize to have run, as the list is indexed without a check. The node is touched only
// when its state changes.
void UIMISC_Record::SetMedalTabExclam(bool shown) {
  eng::GameObject* exclam = _tabExclams[static_cast<size_t>(TabKind::Medal)];
  if (exclam != nullptr && exclam->activeSelf() != shown) exclam->SetActive(shown);
}

// Sets both windows on each change so that one shows and the other does not, and hides the message
// so none carries over from the tab being left.
void UIMISC_Record::ChangeTab(TabKind tab) {
  _tabKind = tab;
  InfoMessageUICtrl::Hide();
  const bool record = tab == TabKind::Record;
  if (_recordRoot != nullptr && _recordRoot->activeSelf() != record) _recordRoot->SetActive(record);
  _medalWindow->SetActive(!record);
  if (record) {
    OpenRecordWindow();
  } else {
    _medalWindow->Open();
  }
}

bool UIMISC_Record::OnPushBackKey() {
  ChangeUI(MISCCtrl::UILayer_Default);
  return true;
}

void UIMISC_Record::OpenRecordWindow() {
  const auto game = GameData::current();
  const std::vector<RecordLine> filled = game ? BuildRecordLines(*game) : std::vector<RecordLine>{};
  for (size_t i = 0; i < _lines.size(); ++i) {
    const bool shown = i < filled.size();
    for (eng::Text* text : {_lines[i]._label, _lines[i]._value}) {
      if (text == nullptr) continue;
      text->enabled(shown);
    }
    if (!shown) continue;
    if (_lines[i]._label) _lines[i]._label->text(filled[i].label);
    if (_lines[i]._value) _lines[i]._value->text(filled[i].value);
  }
}

}  // namespace MISC
