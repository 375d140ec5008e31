/*
 * Identifies balloon maps for categories 1 to 3 at levels 1 to 3; MapBalloon_0302 is 3 x 100 + 2 =
 * 302.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

// Category x 100 + map level.
enum class MapBalloon : int32_t {
  None = 0,
  MapBalloon_0101 = 101,
  MapBalloon_0102 = 102,
  MapBalloon_0103 = 103,
  MapBalloon_0201 = 201,
  MapBalloon_0202 = 202,
  MapBalloon_0203 = 203,
  MapBalloon_0301 = 301,
  MapBalloon_0302 = 302,
  MapBalloon_0303 = 303,
  MaxNum = 304,
};

}  // namespace MasterEnum
