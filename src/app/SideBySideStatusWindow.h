#pragma once
// The status page's window: six gauges with the final statuses and the added amounts. The gauges
// fill on the unscaled clock, so they move while the game clock stands (a paused battle).
#include <array>

#include "app/SideBySide.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace UI::SideBySide {

class StatusWindow : public Window {
 public:
  static constexpr float GuageFillDuration = 0.5f;

  class GuageItem {
   public:
    eng::Image* _guageImage = nullptr;
    eng::Text* _valueText = nullptr;
    eng::Text* _addValueText = nullptr;
    eng::Image* _cursorImage = nullptr;
  };

  eng::GameObject* rootObj() const override { return _root; }
  void Initialize(eng::Transform* rootTrans, Page* ownerPage) override;
  void Open(std::shared_ptr<DragonData> dragonData) override;
  void UnsetCursor() override {}

 private:
  eng::GameObject* _root = nullptr;
  std::array<GuageItem, 6> _guageItems{};
};

}  // namespace UI::SideBySide
