/*
 * Fills the panel's fixed texts once and refreshes the points and the two draw buttons on each
 * opening. The price labels and the button checks read the same parameter, so the price shown is
 * also the one tested. A press writes the number of draws into the lottery scene's start parameter
 * and changes scene; no points are taken here.
 */
#include "arena/view/UIAreana_VsGacha.h"

#include "app/SceneSystem.h"
#include "arena/view/AreanaCtrl.h"
#include "arena/view/BPGacha.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/VarietyParam.h"
#include "savedata/GameData.h"
#include "savedata/PvPData.h"

namespace Areana {

namespace {
void SetText(eng::Transform* parent, std::string_view path, const std::string& text) {
  if (auto* label = Layout::Require<eng::Text>(parent, path)) label->text(text);
}
}  // namespace

void UIAreana_VsGacha::OnInitialize(eng::GameObject* root) {
  eng::Transform* panel = Layout::Require(root->transform(), "Mover/Panel");
  const int32_t price = VarietyParam::instance().GachaConsumeBP;
  ButtonProxy(Layout::RequireNodeRecursive(panel, "CloseButton"),
              eng::Delegate<void()>::Bind<&UIAreana_VsGacha::OnClickClose>(this));
  SetText(panel, "Title", LTX::Areana_PvP_Gacha_Title());
  SetText(panel, "Message", eng::sys::Format(LTX::Areana_PvP_Gacha_Message(), price));
  _oneButton = ButtonProxy(Layout::RequireNode(panel, "OneButton"),
                           eng::Delegate<void()>::Bind<&UIAreana_VsGacha::OnClickOneButton>(this),
                           LTX::Areana_PvP_Gacha_OneButton());
  _tenButton = ButtonProxy(Layout::RequireNode(panel, "TenButton"),
                           eng::Delegate<void()>::Bind<&UIAreana_VsGacha::OnClickTenButton>(this),
                           LTX::Areana_PvP_Gacha_TenButton());
  SetText(panel, "OnePrice", eng::sys::Format(LTX::Areana_PvP_Gacha_Price(), price));
  SetText(panel, "TenPrice", eng::sys::Format(LTX::Areana_PvP_Gacha_Price(), 10 * price));
  SetText(panel, "Image/BPLabel", LTX::Areana_PvP_Gacha_BPLabel());
  _bpValueText = Layout::Require<eng::Text>(panel, "Image/BPValue");
}

void UIAreana_VsGacha::OnOpen() {
  const auto game = GameData::current();
  // Without a loaded save or its PvP data the points count as 0, so any positive price leaves both
  // buttons disabled.
  const int32_t points = game && game->pvpData ? game->pvpData->battlePoint() : 0;
  const int32_t price = VarietyParam::instance().GachaConsumeBP;
  if (_bpValueText) _bpValueText->text(std::to_string(points));
  _oneButton.SetInteractiveWithColor(points >= price);
  // At a price of 30, 299 points enable only the single draw and 300 enable both.
  _tenButton.SetInteractiveWithColor(points >= 10 * price);
}

bool UIAreana_VsGacha::OnPushBackKey() {
  OnClickClose();
  return true;
}

void UIAreana_VsGacha::OnClickOneButton() {
  Draw(1);
}

void UIAreana_VsGacha::OnClickTenButton() {
  Draw(10);
}

void UIAreana_VsGacha::Draw(int32_t lotteryNum) {
  // The count is written before the scene change because ChangeScene receives nothing but the
  // scene name.
  BPGacha::BPGacha::startParam().lotteryNum = lotteryNum;
  SceneSystem::instance()->ChangeScene(SceneName::BPGacha);
}

void UIAreana_VsGacha::OnClickClose() {
  ChangeUI(AreanaCtrl::UILayer_VsModeSelect);
}

}  // namespace Areana
