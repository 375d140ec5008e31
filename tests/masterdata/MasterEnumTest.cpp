// Values that the id rules fix and that saves and data assets depend on; a change to the
// enumeration generator that moves any of them breaks every stored id.
#include <gtest/gtest.h>

#include "foundation/MasterEnum/Achievement.h"
#include "foundation/MasterEnum/Areana.h"
#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/MapCave.h"
#include "foundation/MasterEnum/Rod.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "foundation/MasterEnum/Tips.h"

namespace {

template <typename E>
constexpr int32_t V(E e) {
  return static_cast<int32_t>(e);
}

TEST(MasterEnumTest, RenumberedMembersKeepTheirValues) {
  using namespace MasterEnum;
  const std::pair<int32_t, int32_t> cases[] = {
      {V(Item::Item_0011), 1},
      {V(Item::Item_0132), 31},
      {V(Item::Item_0401), 401},
      {V(Item::Item_0699), 699},
      {V(Item::Item_0823), 823},
      {V(Rod::Rod_0040), 40},
      {V(Rod::Rod_0201), 41},
      {V(Rod::Rod_0226), 66},
      {V(Rod::Rod_9999), 9999},
      {V(Areana::Areana_0010), 11},
      {V(Areana::Areana_0014), 12},
      {V(MapCave::MapCave_Morshmydeath), 3001},
      {V(MapCave::MapCave_3002), 3002},
      {V(Tips::Tips_0319), 319},
      {V(Achievement::Achievement_1507), 1507},
      {V(SystemFlag::SystemFlag_Event13), 76},
      {V(SystemFlag::SystemFlag_Tutorial01), 192},
      {V(SystemFlag::SystemFlag_Episode710), 933},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
