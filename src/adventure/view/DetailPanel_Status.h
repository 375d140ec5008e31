#pragma once
// The status panel (six growth gauges of a course or a map) and the cave panel (up to three growing
// statuses and the cave's two items).
#include <array>
#include <vector>

#include "adventure/view/DetailPanel.h"
#include "engine/anim/Tween.h"

namespace World::MapList {

// One status gauge row: its gauge, label and amount word.
struct StatusGaugeRow {
  eng::Image* guage = nullptr;
  eng::Text* label = nullptr;
  eng::Text* value = nullptr;
  eng::Tween anim;

  static StatusGaugeRow Bind(eng::Transform* node);
  // Labels the status coloured by the dragon's growth rate, and runs the gauge to the rate's share.
  void Show(int32_t status, float rate);
};

class DetailPanel_Status final : public DetailPanel {
 public:
  explicit DetailPanel_Status(eng::GameObject* bgRoot);
  const std::array<StatusGaugeRow, 6>& rows() const { return _rows; }

 protected:
  void OnOpen(const IDetailPanelData& data) override;

 private:
  std::array<StatusGaugeRow, 6> _rows;
};

class DetailPanel_Cave final : public DetailPanel_ItemsBase {
 public:
  explicit DetailPanel_Cave(eng::GameObject* bgRoot);
  const std::array<StatusGaugeRow, 3>& statusRows() const { return _statusRows; }

 protected:
  void OnOpen(const IDetailPanelData& data) override;

 private:
  std::array<StatusGaugeRow, 3> _statusRows;
};

}  // namespace World::MapList
