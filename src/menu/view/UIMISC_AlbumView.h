#pragma once
// The album's view of a past dragon: the menu scene's dragon model in its look, which cries its race's
// voice when touched; the way on to its status and back to the list.
#include <memory>

#include "app/UILayer.h"
#include "engine/core/ProcessStatic.h"
#include "savedata/AlbumData.h"
#include "ui/ButtonProxy.h"

class TouchRect;

namespace MISC {

class UIMISC_AlbumView : public UILayer {
 public:
  struct StartParam {
    std::shared_ptr<AlbumData::DragonInfo> dragonInfo;
  };
  static StartParam& startParam() { return *_startParam; }

  bool IsEnableTouchRect() const override { return true; }
  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

 private:
  void OnClickBack();
  void OnClickStatus();

  static eng::ProcessStatic<StartParam> _startParam;
  ButtonProxy _statusButton;
  ButtonProxy _backButton;
  TouchRect* _touchRect = nullptr;
};

}  // namespace MISC
