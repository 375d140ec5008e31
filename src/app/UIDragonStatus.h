#pragma once
// A dragon's two-page status view over any scene, with an optional decide button. The caller opens it
// and polls result() until it leaves None.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/UIModule_StatusView.h"
#include "app/UIPickerWindow.h"
#include "engine/core/ComponentType.h"
#include "savedata/DragonData.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
}

class UIDragonStatus : public UIPickerWindow<UIDragonStatus> {
  ENG_COMPONENT(UIDragonStatus)

 public:
  // An empty or missing label hides the decide button.
  void Open(std::shared_ptr<DragonData> dragonData, std::optional<std::string> decideButtonLabel,
            std::shared_ptr<DragonData::BattleResult> overrideBattleResult);
  void Close();

  UIModule_StatusView& statusView() { return _uiStatusView; }

  void OnClickDecide();
  void OnClickClose();
  bool OnPushBackKey() override;

 protected:
  void OnCreated() override;

 private:
  eng::Routine CoOpen();

  UIModule_StatusView _uiStatusView;
  ButtonProxy _decideButton;
};
