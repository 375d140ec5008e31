#pragma once
// The header's achievement screen. Until the achievement list is built it says so; the close button
// and the back key return to the layer the header's button left.
#include <cstdint>
#include <string>

#include "app/IAchievementScreen.h"
#include "engine/core/ProcessStatic.h"

namespace eng {
class Text;
}

namespace Header {

class UIHeader_Achievement : public IAchievementScreen {
 public:
  // The layer to return to: set by the header's button before the change, cleared when this closes.
  static inline eng::ProcessStatic<std::string> _toBeBackLayer{};

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;
  void SetToBeBackLayer(const std::string& layerName) override { *_toBeBackLayer = layerName; }

 private:
  void OnClickClose();

  bool _initialized = false;
  eng::Text* _messageText = nullptr;
};

}  // namespace Header
