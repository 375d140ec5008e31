/*
 * Drives the reading of a book as one coroutine over hooks that the derived screen supplies.
 * OnOpen starts CoUpdate, which decides once between refusal and learning; both paths walk the
 * dragon, run the panel, hide it and return to the item screen. OnClose clears the start record,
 * so the hooks that depend on it have to run before the layer changes.
 */
#include "garden/view/UIGarden_UseItemSkillBook.h"

#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "app/FooterUICtrl.h"
#include "engine/core/Transform.h"
#include "engine/core/Waits.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/GardenDragonCtrl.h"
#include "masterdata/Item.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace Garden {

void UIGarden_UseItemSkillBook::OnOpen() {
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_None);
  StartCoroutine(CoUpdate());
}

void UIGarden_UseItemSkillBook::OnClose() {
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_All);
  if (GardenDragonCtrl* dragon = GardenDragonCtrl::instance()) dragon->MoveToCenterPos();
  ClearStartParam();
}

eng::Routine UIGarden_UseItemSkillBook::CoUpdate() {
  const MasterData::Item* item = book();
  if (item == nullptr) {
    ChangeUI(GardenCtrl::LayerInventory);
    co_return;
  }
  // Asked once, before learning can change what the dragon holds, so that effect, panel and
  // payment all follow the same answer.
  const bool conflict = HasConflict();
  GardenDragonCtrl* dragon = GardenDragonCtrl::instance();
  if (!conflict) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::UseItem);
    EffectManager* effects = EffectManager::instance();
    if (effects != nullptr && dragon != nullptr) {
      co_await effects->CoPlay(MasterEnum::Effect::GardenItemUse, dragon->GetEffectPlayPos());
    }
  }
  // The pause and the walk belong to both paths; a refusal merely leaves out the sound and the
  // effect before them.
  co_await eng::WaitForSeconds(0.3f);
  auto* garden = GetParentScene<GardenCtrl>();
  if (dragon != nullptr && garden != nullptr && garden->dragonContractStayPos() != nullptr) {
    co_await dragon->CoMoveTo(garden->dragonContractStayPos()->position());
  }
  if (conflict) {
    co_await CoShowConflict();
  } else {
    co_await CoLearn();
  }
  HidePanel();
  // An outcome other than Learned leaves the book in the inventory and skips the save; a refused
  // book never gets as far as asking the panel.
  if (!conflict && learned()) {
    if (auto game = GameData::current(); game != nullptr && game->inventory != nullptr) {
      game->inventory->AddItem(item->id(), -1);
      GameData::Save();
    }
  }
  *UIGarden_Inventory::startParam = UIGarden_Inventory::StartParam{inventoryTab(), static_cast<int32_t>(item->id())};
  ChangeUI(GardenCtrl::LayerInventory);
}

}  // namespace Garden
