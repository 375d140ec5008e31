#pragma once
// A dragon's two-page status view over any scene, with an optional decide button. The caller opens it
// and polls result() until it leaves None.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ComponentType.h"
#include "foundation/BackKeyHandle.h"
#include "foundation/SingletoneBehaviour.h"
#include "garden/UIModule_StatusView.h"
#include "savedata/DragonData.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
}
class UIAnimator;

class UIDragonStatus : public SingletoneBehaviour<UIDragonStatus> {
  ENG_COMPONENT(UIDragonStatus)

 public:
  enum class Result : int32_t { None = 0, Decide = 1, Cancel = 2 };

  // An empty or missing label hides the decide button.
  void Open(std::shared_ptr<DragonData> dragonData, std::optional<std::string> decideButtonLabel,
            std::shared_ptr<DragonData::BattleResult> overrideBattleResult);
  void Close();

  Result result() const { return _result; }
  bool isShown() const;
  UIModule_StatusView& statusView() { return _uiStatusView; }

  void OnClickDecide();
  void OnClickClose();
  bool OnPushBackKey();

 protected:
  void OnCreated() override;
  void OnRemoved() override;

 private:
  eng::Routine CoOpen();

  Result _result = Result::None;
  eng::GameObject* _root = nullptr;
  UIModule_StatusView _uiStatusView;
  ButtonProxy _decideButton;
  UIAnimator* _uiAnimator = nullptr;
  BackKeyHandle _backKey{BackKeyObserver::Handler::Bind<&UIDragonStatus::OnPushBackKey>(this),
                         BackKeyObserver::Priority::SceneUIDialog};
};
