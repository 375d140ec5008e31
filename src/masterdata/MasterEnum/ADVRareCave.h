/*
 * Rare cave ids equal their four-digit codes, leaving gaps between them.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class ADVRareCave : int32_t {
  None = 0,
  ADVRareCave_0101 = 101,
  ADVRareCave_0201 = 201,
  ADVRareCave_0301 = 301,
  MaxNum = 302,
};

}  // namespace MasterEnum
