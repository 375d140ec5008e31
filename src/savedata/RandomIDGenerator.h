#pragma once
// Ids of treasure maps: characters drawn from the 62 digits and letters with the shared generator.
#include <cstdint>
#include <string>

class RandomIDGenerator {
 public:
  static constexpr const char* _base62chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static std::string GetBase62(int32_t length);
};
