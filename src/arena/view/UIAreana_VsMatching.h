#pragma once
// The PvP matching screen: uploads the team, reports first a rank match still open, asks the server
// for a rank or a quick match and shows the opponent's team to confirm before the battle. Every
// server failure becomes a retry-or-cancel dialog; once a rank match is open, every way out other
// than the battle goes through the result scene.
#include <array>
#include <cstdint>
#include <memory>

#include "app/UILayer.h"
#include "arena/view/UIPvPTeamWindow.h"
#include "engine/core/Routine.h"
#include "pvp/PvPSystem.h"
#include "savedata/Inventory.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
}  // namespace eng
namespace PvP {
class APIBase;
}
class UIAnimator;

namespace Areana {

class UIAreana_VsMatching : public UILayer {
 public:
  using UIDragonItem = UIPvPDragonItem;

  UIAreana_VsMatching();
  ~UIAreana_VsMatching() override;

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  void OpenConnectWindow();
  void OpenTeamWindow();
  void SetSelectedItem(UIDragonItem* item);
  void SetOpponentInfoMessage();
  void SetInfoMessage(const std::string& text);
  void OnClickDecide();
  // Into the result scene with the open rank match's outcome.
  void QuickResult(bool won);
  void OnClickDetail();
  void OnClickRod();
  void OnClickClose();

  const PvP::PvPSystem::Team& opponentDragons() const { return _opponentDragons; }

 private:
  eng::Routine CoConnectWindow();
  eng::Routine CoClickDetail();
  eng::Routine CoClickClose();
  // Starts the request and waits while it runs; the layer's closing disposes of one still running.
  eng::Routine CoRun(std::unique_ptr<PvP::APIBase> api);
  // The retry-or-cancel dialog; `_retry` holds the answer.
  eng::Routine CoAskRetry(std::string message);

  PvP::PvPSystem::Team _opponentDragons;
  ButtonProxy _decideButton;
  UIPvPTeamWindow _team;
  std::array<UIAnimator*, 2> _uiAnimators{};
  std::unique_ptr<PvP::APIBase> _api;
  bool _retry = false;
  bool _rankMatch = false;
};

}  // namespace Areana
