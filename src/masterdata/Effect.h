#pragma once
#include <string>

#include "foundation/MasterEnum/Effect.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A numbered visual effect: its sorting layer ("BG", "Object", "Effect" or "Default"), order within it,
// and template path per language.
#define MASTER_COLUMNS_Effect(C) \
  C(MasterEnum::Effect, id)      \
  C(int32_t, value)              \
  C(std::string, sortingLayer)   \
  C(int32_t, sortingOrder)       \
  C(Lstring, path)

class Effect {
  MASTER_RECORD(Effect, MASTER_COLUMNS_Effect)
  MASTER_TABLE(Effect, MasterEnum::Effect, id)

 public:
  int32_t sortingLayerID() const { return sortingLayerID_; }
  static void Preprocess();

 private:
  int32_t sortingLayerID_ = 0;
};
MASTER_TABLE_ALIAS(Effect)

}  // namespace MasterData
