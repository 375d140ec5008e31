#pragma once
// The records screen: the lifetime counters in two columns of lines, and every medal in a second tab.
#include <memory>
#include <vector>

#include "app/TabToggles.h"
#include "app/UILayer.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace MISC {

class UIMISC_Record : public UILayer {
 public:
  enum class TabKind : int { Record = 0, Medal, MaxNum };
  class MedalWindow;

  UIMISC_Record();
  ~UIMISC_Record() override;

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  void SetMedalTabExclam(bool shown);

 private:
  struct Line {
    eng::Text* _label = nullptr;
    eng::Text* _value = nullptr;
  };
  void ChangeTab(TabKind tab);
  void OpenRecordWindow();

  TabToggles _tabToggles;
  eng::GameObject* _recordRoot = nullptr;
  std::vector<Line> _lines;
  std::unique_ptr<MedalWindow> _medalWindow;
  std::vector<eng::GameObject*> _tabExclams;
  TabKind _tabKind = TabKind::Record;
};

}  // namespace MISC
