#pragma once
// The rank screen of the solo arena (and, as UIAreana_ExRankSelect, of the ex-arena): six rank
// buttons, each open or locked, with its complete mark; a rank opens its enemy screen.
#include <array>
#include <cstdint>

#include "app/UILayer.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
}

namespace Areana {

class UIAreana_RankSelect : public UILayer {
 public:
  struct Item {
    ButtonProxy button;
    eng::GameObject* completeIcon = nullptr;
  };

  UIAreana_RankSelect() = default;

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  bool OnPushBackKey() override;

  void OnClickRankButton(int32_t rank);
  void OnClickClose();

 protected:
  explicit UIAreana_RankSelect(bool exAreana) : _exAreana(exAreana) {}

 private:
  bool _exAreana = false;
  std::array<Item, 6> _items{};
};

}  // namespace Areana
