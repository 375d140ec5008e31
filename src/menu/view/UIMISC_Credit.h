#pragma once
// The credits screen: the credit text with the application's version, and the rights text read once from
// the resource "Text/rights".
#include "app/TabToggles.h"
#include "app/UILayer.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace MISC {

class UIMISC_Credit : public UILayer {
 public:
  enum class TabKind : int { Credit = 0, Rights, MaxNum };

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  TabKind tabKind() const { return static_cast<TabKind>(_tabToggles.current()); }

 private:
  void ChangeTab(TabKind tab);
  void OpenRights();

  TabToggles _tabToggles;
  eng::GameObject* _creditRoot = nullptr;
  eng::GameObject* _rightsRoot = nullptr;
  eng::Text* _rightsText = nullptr;
};

}  // namespace MISC
