#pragma once
// The tab toggles of a screen: "Tab" + number below "Tabs", each labelled, switching to its tab when
// turned on unless it is current, with the decide sound once the screen has finished opening.
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Toggle;
class Transform;
}  // namespace eng
class UILayer;

class TabToggles {
 public:
  void SetUp(UILayer& owner, const std::vector<std::string>& labels, std::function<void(int)> onTab);
  // Turns the tab's toggle on and switches to it.
  void Select(int tab);
  int current() const { return _current; }
  eng::Transform* tabNode(int tab) const;

 private:
  std::vector<eng::Toggle*> _tabToggles;
  std::function<void(int)> _onTab;
  int _current = -1;
};
