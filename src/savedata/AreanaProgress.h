#pragma once
// Progress through an arena's six ranks and their battles, with its stored form. The arena and the
// ex-arena keep the same layout and differ in the id of a battle and in the master table its row is in.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "savedata/SaveFormat.h"

template <class P>
struct AreanaProgressFormat;

template <class Id, class Row>
class AreanaProgress {
 public:
  static constexpr int32_t RankNum = 6;

  class Battle {
   public:
    Id areanaID{};
    bool cleared = false;
    int32_t firstRwdItemIndex = 0;

    friend void Serialize(SaveWriter& w, const Battle& v) { AreanaProgressFormat<AreanaProgress>::battle.Write(w, v); }
    friend void Deserialize(const SaveNode& n, Battle& v) { AreanaProgressFormat<AreanaProgress>::battle.Read(n, v); }
  };

  class Rank {
   public:
    bool opened = false;
    bool complete = false;
    std::vector<std::shared_ptr<Battle>> battleList;

    int32_t GetClearedBattleNum() const {
      int32_t num = 0;
      for (const auto& b : battleList) num += b && b->cleared ? 1 : 0;
      return num;
    }

    friend void Serialize(SaveWriter& w, const Rank& v) { AreanaProgressFormat<AreanaProgress>::rank.Write(w, v); }
    friend void Deserialize(const SaveNode& n, Rank& v) { AreanaProgressFormat<AreanaProgress>::rank.Read(n, v); }
  };

  std::vector<std::shared_ptr<Rank>> ranks;
  bool newOpened = false;

  // The match's entry in the list of its row's rank, added (not cleared, index 0) when missing. A
  // match without a row, or of a rank outside the six, gets an entry that belongs to no list.
  std::shared_ptr<Battle> GetOrAddBattle(Id id) {
    const Row* row = Row::Select(id);
    const auto rank = row != nullptr ? RankAt(row->rank()) : nullptr;
    if (rank == nullptr) {
      eng::Log::Warning("No arena rank for battle " + std::to_string(static_cast<int32_t>(id)));
      auto detached = std::make_shared<Battle>();
      detached->areanaID = id;
      return detached;
    }
    for (const auto& b : rank->battleList) {
      if (b && b->areanaID == id) return b;
    }
    auto added = std::make_shared<Battle>();
    added->areanaID = id;
    rank->battleList.push_back(added);
    return added;
  }

  bool IsBattleCleared(Id id) { return GetOrAddBattle(id)->cleared; }

  // Every row of the rank has a cleared entry; nothing is added. A rank without rows is all clear.
  bool IsRankAllClear(int32_t rank) const {
    const auto entry = RankAt(rank);
    for (const Row* row : Row::SelectByRank(rank)) {
      bool cleared = false;
      if (entry) {
        for (const auto& b : entry->battleList) cleared = cleared || (b && b->areanaID == row->id() && b->cleared);
      }
      if (!cleared) return false;
    }
    return true;
  }

  int32_t GetClearedBattleNum(int32_t rank) const {
    const auto entry = RankAt(rank);
    return entry ? entry->GetClearedBattleNum() : 0;
  }

  // A damaged or hand-edited save still holds six ranks and no empty entries afterwards.
  void OnLoad() {
    if (ranks.size() != static_cast<size_t>(RankNum)) {
      eng::Log::Warning("Arena record with " + std::to_string(ranks.size()) + " ranks made to hold " +
                        std::to_string(RankNum));
      ranks.resize(static_cast<size_t>(RankNum));
    }
    for (auto& rank : ranks) {
      if (!rank) rank = std::make_shared<Rank>();
      std::erase(rank->battleList, nullptr);
    }
  }

  // None outside the six ranks.
  std::shared_ptr<Rank> RankAt(int32_t rank) const {
    if (rank < 0 || static_cast<size_t>(rank) >= ranks.size()) return nullptr;
    return ranks[static_cast<size_t>(rank)];
  }

  friend void Serialize(SaveWriter& w, const AreanaProgress& v) {
    AreanaProgressFormat<AreanaProgress>::progress.Write(w, v);
  }
  friend void Deserialize(const SaveNode& n, AreanaProgress& v) {
    AreanaProgressFormat<AreanaProgress>::progress.Read(n, v);
  }

 protected:
  // Six new ranks, each with an empty battle list.
  void MakeRanks() {
    ranks.clear();
    for (int32_t i = 0; i < RankNum; ++i) ranks.push_back(std::make_shared<Rank>());
  }
};

template <class P>
struct AreanaProgressFormat {
  static inline const savefmt::PositionalFormat battle{&P::Battle::areanaID, &P::Battle::cleared,
                                                       &P::Battle::firstRwdItemIndex};
  static inline const savefmt::PositionalFormat rank{&P::Rank::opened, &P::Rank::complete, &P::Rank::battleList};
  static inline const savefmt::KeyedFormat progress{savefmt::F("ranks", &P::ranks),
                                                    savefmt::F("newOpened", &P::newOpened)};
};
