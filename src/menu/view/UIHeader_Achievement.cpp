#include "menu/view/UIHeader_Achievement.h"

#include <memory>

#include "app/HeaderUICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/UIEventExtension.h"
#include "ui/UIButton.h"

namespace Header {

namespace {
class AchievementScreenMaker final : public IAchievementScreen::Maker {
 public:
  std::shared_ptr<IAchievementScreen> Make() const override { return std::make_shared<UIHeader_Achievement>(); }
};
const AchievementScreenMaker kMaker{};
[[maybe_unused]] const bool kMakerRegistered = IAchievementScreen::Maker::slot().Register(&kMaker);
}  // namespace

void UIHeader_Achievement::OnInitialize(eng::GameObject* root) {
  // Registered in every scene with header buttons, on the one node below the header.
  if (_initialized) return;
  _initialized = true;
  _messageText = Layout::Require<eng::Text>(root->transform(), "Canvas/Win/Text");
  if (auto* close = Layout::Require<UIButton>(root->transform(), "Canvas/Win/CloseButton")) {
    UIEventExtension::SetListener(close->onClick(),
                                  eng::Delegate<void()>::Bind<&UIHeader_Achievement::OnClickClose>(this));
  }
}

void UIHeader_Achievement::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::AchievementUI_Title());
  HeaderUICtrl::SetVisibilityButtons(false);
  if (_messageText != nullptr) _messageText->text(LTX::AchievementUI_NotBuilt());
}

void UIHeader_Achievement::OnClose() {
  HeaderUICtrl::SetVisibilityButtons(true);
  HeaderUICtrl::UpdateAchievementNewMark();
  _toBeBackLayer->clear();
}

bool UIHeader_Achievement::OnPushBackKey() {
  OnClickClose();
  return true;
}

void UIHeader_Achievement::OnClickClose() {
  // The name the layer was registered under.
  ChangeUI(UILayerName(_toBeBackLayer->c_str()));
}

}  // namespace Header
