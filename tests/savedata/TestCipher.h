#pragma once
// Stands in for the backup-key cipher in tests: a tag that only the same key takes off again.
#include <algorithm>
#include <string>

#include "savedata/BackupContainer.h"

namespace test {

inline BackupContainer::Cipher TaggingCipher(const std::string& key) {
  return {[key](std::span<const uint8_t> plain) {
            std::vector<uint8_t> out(key.begin(), key.end());
            out.insert(out.end(), plain.begin(), plain.end());
            return std::optional<std::vector<uint8_t>>(std::move(out));
          },
          [key](std::span<const uint8_t> data) -> std::optional<std::vector<uint8_t>> {
            if (data.size() < key.size() || !std::equal(key.begin(), key.end(), data.begin())) return std::nullopt;
            return std::vector<uint8_t>(data.begin() + static_cast<std::ptrdiff_t>(key.size()), data.end());
          }};
}

}  // namespace test
