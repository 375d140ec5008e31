#pragma once
// Treasure maps as links: a little-endian record, scrambled with the deployment's constant, zlib at
// level 9, then URL-safe Base64 behind the link page address ("web form") or the app's own scheme.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class MapData;

class URLSchemeUtil {
 public:
  static constexpr const char* SchemeName = "scalegrove";
  // A record of the largest map a writer can make (255 ids) is about 1 KiB; a link that inflates past
  // this is not one of ours.
  static constexpr size_t MaxPayloadBytes = 4096;

  // The web-form link of the map, or none when a step fails.
  static std::optional<std::string> Encode(const MapData& map);
  // A new received map, or none when the link is in neither form, does not decode, or is of a later
  // version. Callers trim surrounding white space first.
  static std::shared_ptr<MapData> Decode(const std::string& link);

  // The steps on their own; each returns a new array and leaves its input alone.
  static std::vector<uint8_t> SerializeMapData(const MapData& map);
  static std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes);
  static std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes);
  static std::optional<std::vector<uint8_t>> Compress(std::span<const uint8_t> bytes);
  static std::optional<std::vector<uint8_t>> Decompress(std::span<const uint8_t> bytes);
  static std::shared_ptr<MapData> DesirializeMapData(std::span<const uint8_t> bytes);

  // Settings: the absolute address of the page that receives links (no trailing "/"), and the scramble
  // constant; links travel only between installs that share both.
  static std::string LinkPageAddress();
  static uint32_t ScrambleConstant();
};
