#pragma once
#include <vector>

#include "foundation/MasterEnum/EpiPlayCond.h"
#include "foundation/MasterEnum/Episode.h"
#include "foundation/MasterEnum/Event.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// An episode of an event; its event plays its episodes one per happening, in table order. cond adds a
// play condition with its parameters (numParam3: the scene the reserved episode plays in).
#define MASTER_COLUMNS_Episode(C)  \
  C(MasterEnum::Episode, id)       \
  C(int32_t, value)                \
  C(MasterEnum::Event, event)      \
  C(bool, dispTitle)               \
  C(MasterEnum::EpiPlayCond, cond) \
  C(int32_t, numParam)             \
  C(int32_t, numParam2)            \
  C(int32_t, numParam3)

class Episode {
  MASTER_RECORD(Episode, MASTER_COLUMNS_Episode)
  MASTER_TABLE(Episode, MasterEnum::Episode, id)

 public:
  // The neighbours within the event in table order; None at the ends.
  MasterEnum::Episode prevEpisode() const { return prevEpisode_; }
  MasterEnum::Episode nextEpisode() const { return nextEpisode_; }

  // The event's episodes in table order; empty when it has none.
  static const std::vector<const Episode*>& Select(MasterEnum::Event event);
  static void Preprocess();

 private:
  MasterEnum::Episode prevEpisode_ = MasterEnum::Episode::None;
  MasterEnum::Episode nextEpisode_ = MasterEnum::Episode::None;
};
MASTER_TABLE_ALIAS(Episode)

}  // namespace MasterData
