/*
 * Binds gauge rows to layout nodes and refills them when a panel opens on new data. Both panels go
 * through StatusGaugeRow::Show, which writes label, gauge and amount word for one status. The
 * status panel ties row i to status i for good, while the cave panel hands its rows to whichever
 * statuses grow, so it must also swap the gauge sprite.
 */
#include "adventure/view/DetailPanel_Status.h"

#include <algorithm>
#include <cmath>

#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Item.h"
#include "masterdata/MapItem.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

namespace World::MapList {

namespace {
bool ApproximatelyZero(float v) {
  return std::abs(v) < 1e-6f;
}
}  // namespace

StatusGaugeRow StatusGaugeRow::Bind(eng::Transform* node) {
  StatusGaugeRow row;
  row.guage = Layout::Require<eng::Image>(node, "Guage");
  row.label = Layout::Require<eng::Text>(node, "Label");
  row.value = Layout::Require<eng::Text>(node, "Value");
  return row;
}

void StatusGaugeRow::Show(int32_t status, float rate) {
  const auto game = GameData::current();
  const DragonData* dragon = game ? game->currentDragon.get() : nullptr;
  const auto& labels = AppConst::StatusLabelArray();
  if (label != nullptr) {
    label->text(static_cast<size_t>(status) < labels.size() ? labels[static_cast<size_t>(status)] : std::string());
    if (dragon != nullptr && dragon->raceData != nullptr) {
      label->color(Utility::GetStatusColorByGrowRate(static_cast<StatusElement>(status),
                                                     dragon->raceData->statusRates()[static_cast<size_t>(status)]));
    }
  }
  // A tween still running from an earlier Show would go on writing the fill, so it is stopped
  // first, also when the new fill is plain zero.
  anim.Kill();
  if (guage != nullptr) {
    if (ApproximatelyZero(rate)) {
      guage->fillAmount(0.f);
    } else {
      const float max = AppConst::ADVStatusGrowRateMax();
      // The share is held between 0 and 1: with a maximum of 4, a rate of 3 fills 0.75 and a rate
      // of 6 fills 1. A maximum of zero or less gives an empty gauge instead of a division by
      // zero.
      const float target = max > 0.f ? std::clamp(rate / max, 0.f, 1.f) : 0.f;
      // The tween starts from the present fill, so a reopened status panel slides from its old
      // value to the new one.
      eng::Image* g = guage;
      anim = eng::Tween::Value(g->fillAmount(), target, 0.3f, [g](float v) { g->fillAmount(v); });
      anim.SetEase(eng::Ease::OutExpo);
    }
  }
  if (value != nullptr) value->text(Utility::MakeStatusGrowIndicateText(rate, false));
}

DetailPanel_Status::DetailPanel_Status(eng::GameObject* bgRoot) : DetailPanel(bgRoot) {
  eng::Transform* root = bgRoot ? bgRoot->transform() : nullptr;
  for (size_t i = 0; i < _rows.size(); ++i) {
    _rows[i] = StatusGaugeRow::Bind(Layout::Require(root, "Item" + std::to_string(i)));
    if (_rows[i].guage != nullptr) {
      _rows[i].guage->fillAmount(0.f);
      _rows[i].guage->sprite(SpriteManager::GetSprite(SpriteAtlasID::Common, AppConst::StatusGuageBarSpriteNames[i]));
    }
    if (_rows[i].label != nullptr && i < AppConst::StatusLabelArray().size())
      _rows[i].label->text(AppConst::StatusLabelArray()[i]);
  }
}

void DetailPanel_Status::OnOpen(const IDetailPanelData& data) {
  const std::array<float, 6>* rates = data.GetGrowRates();
  for (size_t i = 0; i < _rows.size(); ++i) _rows[i].Show(static_cast<int32_t>(i), rates ? (*rates)[i] : 0.f);
}

DetailPanel_Cave::DetailPanel_Cave(eng::GameObject* bgRoot)
    : DetailPanel_ItemsBase(bgRoot, bgRoot ? Layout::Require(bgRoot->transform(), "Item") : nullptr, 2) {
  eng::Transform* status = bgRoot ? Layout::Require(bgRoot->transform(), "Status") : nullptr;
  for (size_t i = 0; i < _statusRows.size(); ++i)
    _statusRows[i] = StatusGaugeRow::Bind(Layout::Require(status, "Item" + std::to_string(i)));
}

void DetailPanel_Cave::OnOpen(const IDetailPanelData& data) {
  if (const std::array<float, 6>* rates = data.GetGrowRates()) {
    size_t filled = 0;
    for (size_t s = 0; s < rates->size(); ++s) {
      // Rates below 1 take no row. Rates of {0, 2, 0.5, 1, 0, 0} put status 1 in row 0 and status
      // 3 in row 1.
      if ((*rates)[s] < 1.f) continue;
      // A fourth growing status has no row left: it is logged and the rest are dropped.
      if (filled == _statusRows.size()) {
        eng::Log::Warning(
            "地図の有効なステータス成長項目が４つ以上設定されています。鍛錬の地図の設定を確認してください");
        break;
      }
      StatusGaugeRow& row = _statusRows[filled++];
      if (row.guage != nullptr) {
        // The row may have shown another status before, so it is emptied and given this status's
        // sprite; Show then runs it up from zero.
        row.guage->fillAmount(0.f);
        row.guage->sprite(SpriteManager::GetSprite(SpriteAtlasID::Common, AppConst::StatusGuageBarSpriteNames[s]));
      }
      row.Show(static_cast<int32_t>(s), (*rates)[s]);
    }
  }
  const auto* items = data.GetLearnItems();
  size_t shown = 0;
  for (size_t i = 0; items && i < items->size() && shown < _items.size(); ++i) {
    const MasterData::Item* item = MasterData::Item::Select((*items)[i]->item());
    // An item without a master row leaves no gap, because `shown` moves on just when a row is
    // filled.
    if (item == nullptr) continue;
    SetRow(shown++, item->iconName(), item->name(), item->help(), true);
  }
  HideRowsFrom(shown);
}

}  // namespace World::MapList
