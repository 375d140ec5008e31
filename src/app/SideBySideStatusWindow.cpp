/*
 * Shows a dragon's statuses as numbers, added amounts and gauges that fill from zero. Initialize
 * binds each item's parts and sets its gauge sprite and label; Open writes the texts and starts a
 * tween per gauge. One index runs through nodes, labels, status values and maxima, so their orders
 * must agree.
 */
#include "app/SideBySideStatusWindow.h"

#include <string>

#include "app/SpriteManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/Layout.h"
#include "savedata/DragonData.h"

namespace UI::SideBySide {

void StatusWindow::Initialize(eng::Transform* rootTrans, Page* /*ownerPage*/) {
  if (rootTrans == nullptr) return;
  _root = rootTrans->gameObject();
  const auto& labels = AppConst::StatusLabelArray();
  for (size_t i = 0; i < _guageItems.size(); ++i) {
    eng::Transform* item = Layout::Require(rootTrans, eng::sys::Format("Item{0}", i));
    if (item == nullptr) continue;
    GuageItem& g = _guageItems[i];
    g._guageImage = Layout::Require<eng::Image>(item, "Guage");
    if (g._guageImage != nullptr) {
      // Nodes count from 0 but sprites from 1: Item0 gets st_gauge_bar_01.
      g._guageImage->sprite(
          SpriteManager::GetSprite(SpriteAtlasID::Common, eng::sys::Format("st_gauge_bar_{0:D2}", i + 1)));
    }
    g._valueText = Layout::Require<eng::Text>(item, "Value");
    g._addValueText = Layout::Require<eng::Text>(item, "GrowValue");
    if (auto* label = Layout::Require<eng::Text>(item, "Label"); label != nullptr && i < labels.size()) {
      label->text(labels[i]);
    }
  }
}

void StatusWindow::Open(std::shared_ptr<DragonData> dragonData) {
  if (dragonData == nullptr) return;
  const DragonData::Statuses finals = dragonData->GetStatusValues();
  const DragonData::Statuses added = dragonData->GetAddedStatusValues();
  for (size_t i = 0; i < _guageItems.size(); ++i) {
    GuageItem& g = _guageItems[i];
    if (g._valueText != nullptr) g._valueText->text(std::to_string(finals[i]));
    if (g._addValueText != nullptr) {
      g._addValueText->gameObject()->SetActive(added[i] != 0);
      // Zero is hidden above, so the format only has to show signs: 5 becomes (+5) and -3 becomes
      // (-3).
      if (added[i] != 0) g._addValueText->text(eng::sys::Format("({0:+0;-#})", added[i]));
    }
    eng::Image* gauge = g._guageImage;
    if (gauge == nullptr) continue;
    // A tween left from an earlier Open would keep writing to the gauge beside the new one;
    // SetTarget below is what lets this call find it.
    eng::Tween::KillTarget(gauge);
    gauge->fillAmount(0.f);
    // The goal is the share of the status's maximum: 150 out of 600 would fill to 0.25.
    const float goal = static_cast<float>(finals[i]) / static_cast<float>(AppConst::StatusMaxValueArray[i]);
    eng::Tween::To([gauge] { return gauge->fillAmount(); }, [gauge](float v) { gauge->fillAmount(v); }, goal,
                   GuageFillDuration)
        .SetUpdate(true)
        .SetTarget(gauge);
  }
}

}  // namespace UI::SideBySide
