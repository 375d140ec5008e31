#pragma once
// Progress through an arena's ranks and their battles, with its stored form. The arena and the
// ex-arena keep the same layout and differ only in the id of a battle.
#include <cstdint>
#include <memory>
#include <vector>

#include "savedata/SaveFormat.h"

template <class Id>
struct AreanaProgressFormat;

template <class Id>
class AreanaProgress {
 public:
  class Battle {
   public:
    Id areanaID{};
    bool cleared = false;
    int32_t firstRwdItemIndex = 0;

    friend void Serialize(SaveWriter& w, const Battle& v) { AreanaProgressFormat<Id>::battle.Write(w, v); }
    friend void Deserialize(const SaveNode& n, Battle& v) { AreanaProgressFormat<Id>::battle.Read(n, v); }
  };

  class Rank {
   public:
    bool opened = false;
    bool complete = false;
    std::vector<std::shared_ptr<Battle>> battleList;

    friend void Serialize(SaveWriter& w, const Rank& v) { AreanaProgressFormat<Id>::rank.Write(w, v); }
    friend void Deserialize(const SaveNode& n, Rank& v) { AreanaProgressFormat<Id>::rank.Read(n, v); }
  };

  std::vector<std::shared_ptr<Rank>> ranks;
  bool newOpened = false;

  friend void Serialize(SaveWriter& w, const AreanaProgress& v) { AreanaProgressFormat<Id>::progress.Write(w, v); }
  friend void Deserialize(const SaveNode& n, AreanaProgress& v) { AreanaProgressFormat<Id>::progress.Read(n, v); }
};

template <class Id>
struct AreanaProgressFormat {
  using P = AreanaProgress<Id>;
  static inline const savefmt::PositionalFormat battle{&P::Battle::areanaID, &P::Battle::cleared,
                                                       &P::Battle::firstRwdItemIndex};
  static inline const savefmt::PositionalFormat rank{&P::Rank::opened, &P::Rank::complete, &P::Rank::battleList};
  static inline const savefmt::KeyedFormat progress{savefmt::F("ranks", &P::ranks),
                                                    savefmt::F("newOpened", &P::newOpened)};
};
