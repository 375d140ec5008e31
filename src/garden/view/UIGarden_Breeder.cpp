/*
 * Shows the breeder's level and skills and lets skill points be spent on them. OnInitialize finds
 * the nodes once, and OnOpen refills the cells from the skill kinds and the save data. A tap on a
 * cell goes to SetSelectedItem, which sets the message and the decide button; that button starts
 * CoDecide, which asks in a dialog, changes BreederData, saves and refreshes the cells. Selection
 * and purchase share _selectedItem, a plain pointer to a cell owned by uiItems.
 */
#include "garden/view/UIGarden_Breeder.h"

#include <algorithm>

#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/SoundEffectPlayer.h"
#include "garden/view/BreederSkillDialog.h"
#include "garden/view/GardenCtrl.h"
#include "masterdata/BSkill.h"
#include "masterdata/BSkillKind.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"
#include "ui/UIButton.h"

namespace Garden {

namespace {
// The pointer is borrowed from the current game data and may be null, so it is fetched at each
// use; CoDecide does so only after its wait.
BreederData* Breeder() {
  auto game = GameData::current();
  return game != nullptr ? game->breederData.get() : nullptr;
}

int32_t SkillPoints() {
  const BreederData* breeder = Breeder();
  return breeder != nullptr ? breeder->skillPoint : 0;
}

void SetText(eng::Text* text, const std::string& value) {
  if (text != nullptr) text->text(value);
}
}  // namespace

UIGarden_Breeder::UIItem::UIItem(eng::GameObject* node) : root(node) {
  // A cell without a node keeps its pointers null, which the setters check for.
  if (root == nullptr) return;
  eng::Transform* t = root->transform();
  _button = root->GetComponent<UIButton>();
  if (_button != nullptr) _button->onClick().RemoveAllListeners();
  if (eng::Transform* c = Layout::Require(t, "Cursor")) cursor = c->gameObject();
  icon = Layout::Require<eng::Image>(t, "Icon");
  _lvText = Layout::Require<eng::Text>(t, "Text");
  if (eng::Transform* fade = Layout::Require(t, "Icon/Fade")) _fadeImage = fade->gameObject();
  graphics = root->GetComponentsInChildren<eng::Graphic>(true);
}

MasterEnum::BSkillKind UIGarden_Breeder::UIItem::BSkillKind() const {
  return _mstBSkillKind != nullptr ? _mstBSkillKind->id() : MasterEnum::BSkillKind{};
}

void UIGarden_Breeder::UIItem::Set(const MasterData::BSkillKind* kind) {
  _mstBSkillKind = kind;
  if (kind == nullptr) return;
  const BreederData* breeder = Breeder();
  maxLevel = kind->maxLevel();
  nowLevel = breeder != nullptr ? breeder->GetSkillLevel(kind->id()) : 0;
  // Capped at the top level: level 2 of 5 gives 3, level 5 of 5 stays 5.
  nextLevel = std::min(nowLevel + 1, maxLevel);
  // Level 0 uses the row of level 1, so a skill not yet learned still has a title and text to
  // show.
  _mstBSkill = MasterData::BSkill::Select(kind->id(), std::max(nowLevel, 1));
  learned = breeder != nullptr && breeder->IsSkillLearned(kind->id());
  const MasterData::BSkill* next = MasterData::BSkill::Select(kind->id(), nextLevel);
  // The price is that of the next level, not the current one: at level 2 it comes from the row for
  // level 3. Without a row it is 0.
  _skillPoint = next != nullptr ? next->skillPoint() : 0;
  if (icon != nullptr) icon->sprite(SpriteManager::GetSprite(SpriteAtlasID::IconsB, kind->icon()));
  if (isMaxLevel()) {
    SetText(_lvText, "<color=" + AppConst::ColorCodePaleRed() + ">Lv.MAX</color>");
  } else if (nowLevel >= 1) {
    SetText(_lvText, eng::sys::Format("Lv.{0}", nowLevel));
  } else {
    SetText(_lvText, "");
  }
  // Needs the levels and the price set above.
  UpdateBlinkStatus();
  if (learned) {
    SetColor(1.f, 1.f, 1.f, 1.f);
  } else {
    SetColor(0.5f, 0.5f, 0.5f, 1.f);
  }
  SetCursor(false);
}

void UIGarden_Breeder::UIItem::SetActive(bool active) {
  if (root != nullptr && root->activeSelf() != active) root->SetActive(active);
}

void UIGarden_Breeder::UIItem::SetCursor(bool enable) {
  if (cursor != nullptr && cursor->activeSelf() != enable) cursor->SetActive(enable);
}

void UIGarden_Breeder::UIItem::SetColor(float r, float g, float b, float a) {
  for (eng::Graphic* graphic : graphics) graphic->color({r, g, b, a});
}

void UIGarden_Breeder::UIItem::UpdateBlinkStatus() {
  // The level test is needed because at the top level the price is still that of the top row,
  // which the points might cover. Below it, 3 points light a cell priced 3 but not one priced 4.
  const bool lit = nowLevel < maxLevel && SkillPoints() >= _skillPoint;
  if (_fadeImage != nullptr && _fadeImage->activeSelf() != lit) _fadeImage->SetActive(lit);
}

void UIGarden_Breeder::OnInitialize(eng::GameObject* rootObject) {
  eng::Transform* t = rootObject->transform();
  eng::Transform* win = Layout::Require(t, "Mover/Win");
  SetText(Layout::Require<eng::Text>(win, "Lv/title"), LTX::Garden_BreederWin_BlvTitle());
  levelText = Layout::Require<eng::Text>(win, "Lv/value");
  nextLevelText = Layout::Require<eng::Text>(win, "LvNext");
  totalExpText = Layout::Require<eng::Text>(win, "TotalExp");
  skillPointText = Layout::Require<eng::Text>(win, "SkillPoint");
  guageImage = Layout::Require<eng::Image>(win, "LvGuage/Front");
  if (eng::Transform* grid = Layout::Require(win, "Items")) {
    for (int32_t i = 0; i < grid->childCount(); ++i) {
      // Cells are found by name, with the child count as the limit, so the names must run from
      // Item0 without gaps. A missing one still takes its place in uiItems.
      eng::Transform* cell = Layout::Require(grid, "Item" + std::to_string(i));
      uiItems.push_back(std::make_unique<UIItem>(cell ? cell->gameObject() : nullptr));
    }
  }
  if (eng::Transform* decide = Layout::Require(t, "Mover/DecideButton")) {
    _decideButton = ButtonProxy(decide->gameObject(), [this] { OnClickDecide(); });
    _decideButton.SetActive(false);
  }
  if (eng::Transform* close = Layout::Require(t, "Mover/CloseButton")) {
    // This proxy is not kept, unlike _decideButton, whose text and state change with the
    // selection.
    ButtonProxy(
        close->gameObject(), [this] { OnClickClose(); }, LTX::Common_Cancel2());
  }
}

void UIGarden_Breeder::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::Garden_BreederWin_Title());
  size_t next = 0;
  for (const MasterData::BSkillKind& kind : MasterData::BSkillKind::recoards()) {
    // The kind with id 0 is skipped without using up a cell, and kinds beyond the last cell are
    // not shown. With ids 0, 1 and 2 and four cells, 1 and 2 fill the first two and the loop below
    // hides the others.
    if (static_cast<int32_t>(kind.id()) == 0 || next >= uiItems.size()) continue;
    UIItem* item = uiItems[next++].get();
    item->SetActive(true);
    item->Set(&kind);
    if (UIButton* button = item->button()) {
      // OnOpen runs at each opening, so the listener of the last one has to go before a new one is
      // added.
      button->onClick().RemoveAllListeners();
      button->onClick().AddListener([this, item] { SetSelectedItem(item); });
    }
  }
  for (; next < uiItems.size(); ++next) uiItems[next]->SetActive(false);
  BreederData* breeder = Breeder();
  if (breeder != nullptr) {
    SetText(levelText, std::to_string(breeder->level));
    const int32_t need = breeder->NextLevelNeedExp();
    // No experience left to gain means the top level, which has its own text.
    SetText(nextLevelText, need <= 0 ? LTX::Garden_BreederWin_NextLevelMax()
                                     : eng::sys::Format(LTX::Garden_BreederWin_NextLevel(), need));
    SetText(totalExpText, eng::sys::Format(LTX::Garden_BreederWin_AccumExp(), breeder->exp));
    if (guageImage != nullptr) guageImage->fillAmount(breeder->NextLevelNeedRate());
  }
  UpdateSkillPointText();
  // Drops the selection left from an earlier opening and hides the decide button.
  SetSelectedItem(nullptr);
  // Reaches the file with the next save.
  if (breeder != nullptr) breeder->skillPointConsumable = false;
}

void UIGarden_Breeder::OnClose() {
  InfoMessageUICtrl::Hide();
  if (BreederSkillDialog* dialog = BreederSkillDialog::instance()) dialog->Close();
}

bool UIGarden_Breeder::OnPushBackKey() {
  OnClickClose();
  return true;
}

void UIGarden_Breeder::OnClickClose() {
  ChangeUI(GardenCtrl::LayerDefault);
}

void UIGarden_Breeder::UpdateSkillPointText() {
  SetText(skillPointText, eng::sys::Format(LTX::Garden_BreederWin_SkillPoint(), SkillPoints()));
}

void UIGarden_Breeder::SetSelectedItem(UIItem* uiItem) {
  // The old cursor goes off before the new one comes on; CoDecide selects the same cell again, and
  // the reverse order would leave it without a cursor.
  if (_selectedItem != nullptr) _selectedItem->SetCursor(false);
  _selectedItem = uiItem;
  if (uiItem == nullptr || uiItem->mstBSkill() == nullptr) {
    _decideButton.SetActive(false);
    return;
  }
  uiItem->SetCursor(true);
  const MasterData::BSkill& skill = *uiItem->mstBSkill();
  std::string msg = skill.title().current + "\n" + skill.text().current;
  const bool payable = SkillPoints() >= uiItem->skillPoint();
  // Three cases: a skill not learned offers learning, a learned one with levels left offers the
  // next level, and the rest have no button. Too few points keep the button visible but not
  // interactive.
  if (!uiItem->isLearned()) {
    _decideButton.SetActive(true);
    _decideButton.SetText(LTX::Garden_BreederWin_LeanButton());
    _decideButton.SetInteractiveWithColor(payable);
    msg += "\n" + LTX::Garden_BreederWin_StatNotLean() + "\n" +
           eng::sys::Format(LTX::Garden_BreederWin_StatLeanSP(), uiItem->skillPoint());
  } else if (MasterData::BSkillKind::HasLevel(uiItem->BSkillKind()) && !uiItem->isMaxLevel()) {
    _decideButton.SetActive(true);
    _decideButton.SetText(LTX::Garden_BreederWin_DecideButton());
    _decideButton.SetInteractiveWithColor(payable);
    msg += "\n\n" + eng::sys::Format(LTX::Garden_BreederWin_NextSkillPoint(), uiItem->skillPoint());
  } else {
    _decideButton.SetActive(false);
  }
  SetInfoMessage(msg);
}

void UIGarden_Breeder::OnClickDecide() {
  StartCoroutine(CoDecide());
}

eng::Routine UIGarden_Breeder::CoDecide() {
  // Held in a local so that the purchase applies to the cell the question was about, even if the
  // selection changes during the wait.
  UIItem* item = _selectedItem;
  BreederSkillDialog* dialog = BreederSkillDialog::instance();
  if (item == nullptr || dialog == nullptr) co_return;
  co_await dialog->CoOpen(item->mstBSkill(), item->mstBSkillKind(), item->skillPoint());
  if (dialog->result == BreederSkillDialog::Result::No) co_return;
  BreederData* breeder = Breeder();
  // The points may have changed while the question was open: a step no longer payable is not taken.
  if (breeder == nullptr || item->isMaxLevel() || breeder->skillPoint < item->skillPoint()) co_return;
  SoundEffectPlayer::Play(MasterEnum::SoundEffect::BSkillLevelUP);
  // The skill and its payment are both changed before the save, so they are stored together.
  breeder->DevelopSkill(item->BSkillKind());
  breeder->ConsumeSkillPoint(item->skillPoint());
  GameData::Save();
  UpdateSkillPointText();
  item->Update();
  // Spending affects the other cells too: from 5 points, paying 3 leaves 2, and a cell priced 4
  // stops being lit.
  for (const auto& cell : uiItems) cell->UpdateBlinkStatus();
  // Selecting the cell again rebuilds the message, price and button for its new level.
  SetSelectedItem(item);
}

void UIGarden_Breeder::SetInfoMessage(const std::string& msg) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, msg, InfoMessageSpeeker::Nav01);
  }
}

}  // namespace Garden
