#pragma once
// The header's achievement screen. Until the achievement list is built it says so; the close button
// and the back key return to the layer the header's button left. What can be claimed is paid here
// without any screen.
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

  // Pays, kind by kind, every level reached in a row from the first one not yet received, with no
  // dialog; refreshes the header's mark and the footer's money; gives the money gained.
  static int64_t HeadlessAllGet();

 private:
  void OnClickClose();

  bool _initialized = false;
  eng::Text* _messageText = nullptr;
};

}  // namespace Header
