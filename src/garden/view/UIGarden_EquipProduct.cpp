/*
 * Answers the equipment list's questions about a rod or an accessory by reading master rows and
 * the current breeder save. Texts, icon names and shop order come from the master row, while the
 * equipped state is read from the breeder data again on each call, so a product object need not be
 * rebuilt after an equipment change.
 */
#include "garden/view/UIGarden_EquipProduct.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "masterdata/Accessory.h"
#include "masterdata/Item.h"
#include "masterdata/Rod.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"

namespace Garden {

namespace {
// Null when no game is loaded or it has no breeder data; the equipped checks below then answer
// false.
const BreederData* Breeder() {
  auto game = GameData::current();
  return game != nullptr ? game->breederData.get() : nullptr;
}
}  // namespace

void UIGarden_Equip::Product::AdjustIconTransform(eng::Image* icon) const {
  if (icon == nullptr) return;
  icon->SetNativeSize();
  // A transform that is not a RectTransform keeps its position, though the native size has been
  // applied by then.
  if (auto* rt = dynamic_cast<eng::RectTransform*>(icon->transform())) rt->anchoredPosition({0.f, 0.f});
}

std::string UIGarden_Equip::ProductRod::name() const {
  // A rod without a master row gives an empty name instead of failing; iconName() and shopOrder()
  // fall back in the same way, to an empty string and 0.
  const MasterData::Rod* row = _rodData->mstRod();
  return row != nullptr ? row->name().current : std::string();
}

std::string UIGarden_Equip::ProductRod::iconName() const {
  const MasterData::Rod* row = _rodData->mstRod();
  return row != nullptr ? row->iconName() : std::string();
}

bool UIGarden_Equip::ProductRod::equiped() const {
  const BreederData* breeder = Breeder();
  // Compares the owned rod itself, not its master row, so a second rod of the same kind does not
  // count as equipped.
  return breeder != nullptr && breeder->equipRod == _rodData;
}

int32_t UIGarden_Equip::ProductRod::shopOrder() const {
  const MasterData::Rod* row = _rodData->mstRod();
  return row != nullptr ? row->shopOrder() : 0;
}

std::string UIGarden_Equip::ProductAccessory::name() const {
  return _mstItem->name();
}

std::string UIGarden_Equip::ProductAccessory::helpMsg() const {
  return _mstItem->help();
}

std::string UIGarden_Equip::ProductAccessory::iconName() const {
  return _mstItem->iconName();
}

int32_t UIGarden_Equip::ProductAccessory::shopOrder() const {
  return _mstItem->shopOrder();
}

MasterEnum::Accessory UIGarden_Equip::ProductAccessory::acceID() const {
  // The accessory id is derived from the item id; both equipped checks and mstAcce() depend on
  // this one conversion.
  return MasterData::Item::ConvertToAcceID(_mstItem->id());
}

bool UIGarden_Equip::ProductAccessory::boyEquiped() const {
  const BreederData* breeder = Breeder();
  return breeder != nullptr && breeder->IsEquipedAcce(Sex::Male, acceID());
}

bool UIGarden_Equip::ProductAccessory::girlEquiped() const {
  const BreederData* breeder = Breeder();
  return breeder != nullptr && breeder->IsEquipedAcce(Sex::Female, acceID());
}

const MasterData::Accessory* UIGarden_Equip::ProductAccessory::mstAcce() const {
  return MasterData::Accessory::Select(acceID());
}

}  // namespace Garden
