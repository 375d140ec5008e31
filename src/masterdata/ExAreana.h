/*
 * Declares the ex-arena battle table and the weighted candidate set that each battle carries.
 * Preprocess builds a RateSet from the numbered reward columns of each row and groups the rows by
 * rank; after that, _rateSet and the rank queries only read. A draw that must exclude candidates
 * copies the set, calls RemoveAt on the copy and picks by weight against its totalRate. The
 * parallel lists of a set are public, so whoever edits them directly has to keep their lengths and
 * the total in step.
 */
#pragma once
#include <vector>

#include "foundation/MasterEnum/ExAreana.h"
#include "foundation/MasterEnum/Item.h"
#include "masterdata/MasterTable.h"
#include "masterdata/MatchColumns.h"

namespace MasterData {

// A forward declaration is enough, because only pointers to Item are held here.
class Item;

// One ex-arena battle of a rank, with an entry fee (0 for none), an item for a win and twenty
// first-clear candidates (item, count, weight).
#define MASTER_COLUMNS_ExAreana(C)                                                                                     \
  C(MasterEnum::ExAreana, id)                                                                                          \
  MASTER_COLUMNS_Match(C, rank) C(MasterEnum::Item, rewardItem) C(int32_t, rewardItemNum)                              \
      C(MasterEnum::Item, firstRwdItem1) C(int32_t, firstRwdItemNum1) C(int32_t, firstRwdItemRate1)                    \
          C(MasterEnum::Item, firstRwdItem2) C(int32_t, firstRwdItemNum2) C(int32_t, firstRwdItemRate2) C(             \
              MasterEnum::Item, firstRwdItem3) C(int32_t, firstRwdItemNum3) C(int32_t, firstRwdItemRate3)              \
              C(MasterEnum::Item, firstRwdItem4) C(int32_t, firstRwdItemNum4) C(int32_t, firstRwdItemRate4) C(         \
                  MasterEnum::Item, firstRwdItem5) C(int32_t, firstRwdItemNum5) C(int32_t, firstRwdItemRate5)          \
                  C(MasterEnum::Item, firstRwdItem6) C(int32_t, firstRwdItemNum6) C(int32_t, firstRwdItemRate6) C(     \
                      MasterEnum::Item, firstRwdItem7) C(int32_t, firstRwdItemNum7) C(int32_t, firstRwdItemRate7)      \
                      C(MasterEnum::Item, firstRwdItem8) C(int32_t, firstRwdItemNum8) C(int32_t, firstRwdItemRate8) C( \
                          MasterEnum::Item, firstRwdItem9) C(int32_t, firstRwdItemNum9) C(int32_t, firstRwdItemRate9)  \
                          C(MasterEnum::Item, firstRwdItem10) C(int32_t, firstRwdItemNum10)                            \
                              C(int32_t, firstRwdItemRate10) C(MasterEnum::Item, firstRwdItem11)                       \
                                  C(int32_t, firstRwdItemNum11) C(int32_t, firstRwdItemRate11) C(                      \
                                      MasterEnum::Item, firstRwdItem12) C(int32_t, firstRwdItemNum12)                  \
                                      C(int32_t, firstRwdItemRate12) C(MasterEnum::Item, firstRwdItem13)               \
                                          C(int32_t, firstRwdItemNum13) C(int32_t, firstRwdItemRate13)                 \
                                              C(MasterEnum::Item, firstRwdItem14) C(int32_t, firstRwdItemNum14) C(     \
                                                  int32_t, firstRwdItemRate14) C(MasterEnum::Item, firstRwdItem15)     \
                                                  C(int32_t, firstRwdItemNum15) C(int32_t, firstRwdItemRate15) C(      \
                                                      MasterEnum::Item, firstRwdItem16) C(int32_t, firstRwdItemNum16)  \
                                                      C(int32_t, firstRwdItemRate16) C(MasterEnum::Item,               \
                                                                                       firstRwdItem17)                 \
                                                          C(int32_t, firstRwdItemNum17) C(int32_t, firstRwdItemRate17) \
                                                              C(MasterEnum::Item, firstRwdItem18)                      \
                                                                  C(int32_t, firstRwdItemNum18)                        \
                                                                      C(int32_t, firstRwdItemRate18)                   \
                                                                          C(MasterEnum::Item, firstRwdItem19)          \
                                                                              C(int32_t, firstRwdItemNum19) C(         \
                                                                                  int32_t, firstRwdItemRate19)         \
                                                                                  C(MasterEnum::Item, firstRwdItem20)  \
                                                                                      C(int32_t, firstRwdItemNum20) C( \
                                                                                          int32_t, firstRwdItemRate20) \
                                                                                          C(int32_t, winExp)           \
                                                                                              C(int32_t, loseExp)      \
                                                                                                  C(int32_t, fee)      \
                                                                                                      C(Lstring, help)

// Pairs the plain columns of a battle with data derived from them. A change to the columns after
// Preprocess does not reach rateSet_ or the rank groups until Preprocess runs again.
class ExAreana {
  MASTER_RECORD(ExAreana, MASTER_COLUMNS_ExAreana)
  MASTER_TABLE(ExAreana, MasterEnum::ExAreana, id)

 public:
  // The first-clear candidates of one row. Users narrow a copy; the row's own set stays complete.
  class RateSet {
   public:
    // Lets a row exist before Preprocess has run: the set is then empty with a total of 0.
    RateSet() = default;
    // Copies the values out of the row and keeps no reference to it. All twenty candidates are
    // taken, even those with weight 0, so an index matches the column number minus one until
    // something is removed.
    explicit RateSet(const ExAreana& row);

    // Sum of firstRwdRates, and so the upper bound for a weighted pick. With weights 10, 30 and 60
    // it is 100; after RemoveAt(1) it is 70.
    int32_t totalRate = 0;
    // Weights relative to totalRate, not fixed percentages: removing one candidate raises the
    // chance of the others that have a weight.
    std::vector<int32_t> firstRwdRates;
    // Item of the candidate at the same index in firstRwdRates. The constructor sizes
    // mstItemsCache from this list, so it has to stay declared before that member.
    std::vector<MasterEnum::Item> firstRwdItems;
    // Count handed out with the item at the same index.
    std::vector<int32_t> firstRwdItemNums;
    // One slot per candidate, null at first. RemoveAt erases the slot with its candidate, so
    // pointers already filled in stay with the right item.
    std::vector<const Item*> mstItemsCache;  // filled by the user

    // Drops candidate i and its weight; an index out of range does nothing.
    void RemoveAt(int32_t i);
  };

  // Returns a reference to the row's own set. Copy it before narrowing, as every reader of this
  // row shares it.
  const RateSet& _rateSet() const { return rateSet_; }

  // The rank's battles in table order; empty when the rank has none.
  static const std::vector<const ExAreana*>& SelectByRank(int32_t rank);
  // Size of the list from SelectByRank, so valid positions in that list run from 0 to this number
  // minus 1.
  static int32_t GetRankRecordNum(int32_t rank);
  // Rebuilds the rate sets and rank groups from the rows; run it again whenever the rows are
  // reloaded.
  static void Preprocess();

 private:
  // Derived from the columns by Preprocess, not a column itself. It stays empty in a row whose id
  // is None.
  RateSet rateSet_;
};
MASTER_TABLE_ALIAS(ExAreana)

}  // namespace MasterData
