#include "menu/view/UIMISC_Record.h"

#include <string>

#include "app/HeaderUICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "menu/RecordLines.h"
#include "menu/view/MISCCtrl.h"
#include "savedata/GameData.h"
#include "ui/ButtonProxy.h"

namespace MISC {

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
  _tabToggles.SetUp(*this, {LTX::MISC_Record_Tab1()}, [this](int) { OpenRecordWindow(); });
  ButtonProxy(Layout::RequireNodeRecursive(root->transform(), "CloseButton"),
              [this] { ChangeUI(MISCCtrl::UILayer_Default); });
}

void UIMISC_Record::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::MISC_Record_Title());
  HeaderUICtrl::SetVisibilityMenuWin(true);
  _tabToggles.Select(static_cast<int>(TabKind::Record));
}

void UIMISC_Record::OnClose() {
  HeaderUICtrl::SetVisibilityMenuWin(false);
}

bool UIMISC_Record::OnPushBackKey() {
  ChangeUI(MISCCtrl::UILayer_Default);
  return true;
}

void UIMISC_Record::OpenRecordWindow() {
  if (_recordRoot) _recordRoot->SetActive(true);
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
