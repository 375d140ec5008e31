#pragma once
// A past dragon's statuses, skills and record in the album's read-only status view, with its favourite
// mark, which is saved at once.
#include <memory>

#include "app/UILayer.h"
#include "app/UIModule_StatusView.h"
#include "engine/core/ProcessStatic.h"
#include "savedata/AlbumData.h"
#include "ui/ButtonProxy.h"

namespace eng {
class Text;
}

namespace MISC {

class UIMISC_AlbumStatus : public UILayer {
 public:
  struct StartParam {
    std::shared_ptr<AlbumData::DragonInfo> dragonInfo;
  };
  static StartParam& startParam() { return *_startParam; }

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  UIModule_StatusView& statusView() { return _uiStatusView; }

 private:
  void UpdateFavoDisplay();
  void OnClickFavo();
  void OnClickClose();

  static eng::ProcessStatic<StartParam> _startParam;
  UIModule_StatusView _uiStatusView;
  ButtonProxy _favoButton;
  ButtonProxy _unfavoButton;
  eng::Text* _favoNum = nullptr;
};

}  // namespace MISC
