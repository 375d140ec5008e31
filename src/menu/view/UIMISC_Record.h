#pragma once
// The records screen: the lifetime counters in two columns of lines.
#include <vector>

#include "app/UILayer.h"
#include "menu/view/MenuTabs.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace MISC {

class UIMISC_Record : public UILayer {
 public:
  enum class TabKind : int { Record = 0, Medal, MaxNum };

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

 private:
  struct Line {
    eng::Text* _label = nullptr;
    eng::Text* _value = nullptr;
  };
  void OpenRecordWindow();

  MenuTabs _tabToggles;
  eng::GameObject* _recordRoot = nullptr;
  std::vector<Line> _lines;
};

}  // namespace MISC
