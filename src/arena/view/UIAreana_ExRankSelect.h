#pragma once
// The ex-arena's rank screen: the arena's rank screen over the ex-arena's ranks.
#include "arena/view/UIAreana_RankSelect.h"

namespace Areana {

class UIAreana_ExRankSelect : public UIAreana_RankSelect {
 public:
  UIAreana_ExRankSelect() : UIAreana_RankSelect(true) {}
};

}  // namespace Areana
