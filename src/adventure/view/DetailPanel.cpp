/*
 * Fills the detail panels with rows of icon, name and help text. OpenOf shows one panel and closes
 * its siblings; Open activates the panel and hands over to the subclass's OnOpen, which looks up
 * master data, packs the entries it finds into the front rows and hides the rest. Rows are bound
 * to their scene nodes once, in the constructor, and reused on each opening.
 */
#include "adventure/view/DetailPanel.h"

#include "app/ImageExtension.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SpriteAtlas.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "masterdata/Ability.h"
#include "masterdata/AbilityKind.h"
#include "masterdata/MapAbility.h"
#include "masterdata/MapSpecial.h"
#include "masterdata/Special.h"
#include "ui/UIButton.h"

namespace World::MapList {

DetailPanel::DetailPanel(eng::GameObject* bgRoot)
    : _bgRoot(bgRoot), _spriteAtlas(SpriteManager::GetOrLoadAtlas(SpriteAtlasID::IconsB)) {}

// Null panels are skipped, so a category without a panel, or one above 3, just closes the others.
void DetailPanel::OpenOf(const std::array<std::unique_ptr<DetailPanel>, 4>& panels, size_t category,
                         const IDetailPanelData& data) {
  for (size_t i = 0; i < panels.size(); ++i) {
    if (!panels[i]) continue;
    if (i == category) {
      panels[i]->Open(data);
    } else {
      panels[i]->SetActive(false);
    }
  }
}

void DetailPanel::SetActive(bool active) {
  if (_bgRoot != nullptr && _bgRoot->activeSelf() != active) _bgRoot->SetActive(active);
}

void DetailPanel::Open(const IDetailPanelData& data) {
  SetActive(true);
  OnOpen(data);
}

DetailPanel_ItemsBase::DetailPanel_ItemsBase(eng::GameObject* bgRoot, eng::Transform* rowsRoot, int32_t rowCount)
    : DetailPanel(bgRoot) {
  for (int32_t i = 0; i < rowCount; ++i) {
    // Nodes are found by name, so a rowCount of 3 expects Item0, Item1 and Item2 under rowsRoot.
    eng::Transform* node = Layout::Require(rowsRoot, "Item" + std::to_string(i));
    Row row{Layout::NodeOf(node),
            Layout::Require<eng::Image>(node, "Icon"),
            Layout::Require<eng::Text>(node, "Text"),
            Layout::RequireNode(node, "Cursor"),
            {}};
    if (auto* button = Layout::Require<UIButton>(node, "SelectButton")) {
      // Read before the push_back below, so it equals the index this row is about to get.
      const size_t index = _items.size();
      button->onClick().RemoveAllListeners();
      // The listener captures this as a raw pointer, so the panel has to outlive any click on the
      // button.
      button->onClick().AddListener([this, index] { Select(index); });
    }
    _items.push_back(row);
  }
}

// An index past the last row turns every cursor off and shows no message.
void DetailPanel_ItemsBase::Select(size_t row) {
  for (size_t i = 0; i < _items.size(); ++i)
    if (_items[i].cursor) _items[i].cursor->SetActive(i == row);
  if (row >= _items.size()) return;
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, _items[row].infoText, InfoMessageSpeeker::Nav02);
}

// Rewrites all of the row's content and turns its cursor off, since the row may still hold an
// entry from the previous opening.
void DetailPanel_ItemsBase::SetRow(size_t i, const std::string& iconName, const std::string& name,
                                   const std::string& info, bool learnable) {
  if (i >= _items.size()) return;
  Row& row = _items[i];
  if (row.root) row.root->SetActive(true);
  if (row.icon) {
    row.icon->sprite(_spriteAtlas ? _spriteAtlas->GetSprite(iconName) : nullptr);
    row.icon->color(learnable ? LearnableColor : NotLearnableColor);
  }
  if (row.text) {
    row.text->text(name);
    row.text->color(learnable ? LearnableColor : NotLearnableColor);
  }
  row.infoText = info;
  if (row.cursor) row.cursor->SetActive(false);
}

void DetailPanel_ItemsBase::HideRowsFrom(size_t i) {
  for (; i < _items.size(); ++i)
    if (_items[i].root) _items[i].root->SetActive(false);
}

namespace {
// Missing flags count as learnable: with two flags, index 2 gives true, as does a null list.
bool LearnableAt(const IDetailPanelData& data, size_t i) {
  const std::vector<bool>* flags = data.GetLearnables();
  return flags == nullptr || i >= flags->size() || (*flags)[i];
}
}  // namespace

DetailPanel_Special::DetailPanel_Special(eng::GameObject* bgRoot)
    : DetailPanel_ItemsBase(bgRoot, bgRoot ? bgRoot->transform() : nullptr, 3) {}

void DetailPanel_Special::OnOpen(const IDetailPanelData& data) {
  const auto* rows = data.GetLearnSpecials();
  size_t shown = 0;
  // The limit applies to the source index, so a skipped entry still uses up a place: if the second
  // of three is unknown, two rows are shown.
  for (size_t i = 0; rows && i < rows->size() && i < _items.size(); ++i) {
    const MasterData::Special* special = MasterData::Special::Select((*rows)[i]->special());
    if (special == nullptr) continue;
    // The flag is read at the source index i, not the packed row: if entry 0 is skipped, entry 1
    // lands in row 0 but keeps flag 1.
    SetRow(shown++, special->iconName(), special->name(), special->help(), LearnableAt(data, i));
  }
  HideRowsFrom(shown);
}

DetailPanel_Ability::DetailPanel_Ability(eng::GameObject* bgRoot)
    : DetailPanel_ItemsBase(bgRoot, bgRoot ? bgRoot->transform() : nullptr, 4) {}

void DetailPanel_Ability::OnOpen(const IDetailPanelData& data) {
  const auto* rows = data.GetLearnAbilities();
  size_t shown = 0;
  for (size_t i = 0; rows && i < rows->size() && i < _items.size(); ++i) {
    const MasterData::Ability* ability = MasterData::Ability::Select((*rows)[i]->ability());
    if (ability == nullptr) continue;
    // The icon belongs to the kind, hence the second lookup; an ability whose kind is not found
    // still gets its row with name and text.
    const MasterData::AbilityKind* kind = MasterData::AbilityKind::Select(ability->kind());
    SetRow(shown++, kind ? kind->iconName() : std::string(), ability->name(), ability->text(), LearnableAt(data, i));
  }
  HideRowsFrom(shown);
}

}  // namespace World::MapList
