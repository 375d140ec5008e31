/*
 * Builds a random id one character at a time; a length of zero or less gives an empty id.
 */
#include "savedata/RandomIDGenerator.h"

#include "engine/random/Random.h"

std::string RandomIDGenerator::GetBase62(int32_t length) {
  std::string id;
  for (int32_t i = 0; i < length; ++i) id += _base62chars[eng::Random::Range(0, 62)];
  return id;
}
