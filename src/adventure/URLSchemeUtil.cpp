/*
 * Turns a treasure map into a shareable link and back. Encode and Decode run the same steps in
 * opposite order, so a change to one step needs the same change in its counterpart, and links
 * already sent out stop decoding. A failed step ends in an empty result, not an exception. The
 * page address and the scramble constant are read from Settings on each use.
 */
#include "adventure/URLSchemeUtil.h"

#include <string_view>

#include "engine/codec/Zlib.h"
#include "engine/core/Log.h"
#include "engine/sys/Base64.h"
#include "engine/sys/BinaryIO.h"
#include "engine/sys/Format.h"
#include "engine/sys/Parse.h"
#include "foundation/AppConst.h"
#include "savedata/MapData.h"
#include "savedata/RandomIDGenerator.h"
#include "services/Settings.h"

namespace {

constexpr std::string_view kWebQuery = "/?p=";
constexpr const char* kDefaultLinkPage = "https://scalegrove.example/map";
constexpr uint32_t kDefaultScramble = 0x5CA1E6B0u;

std::string SchemePrefix() {
  return eng::sys::Format("{0}://", URLSchemeUtil::SchemeName);
}

// Ids of our own writers: exactly the generator's length, in its alphabet.
bool IsMapUID(const std::string& uid) {
  if (uid.size() != static_cast<size_t>(AppConst::MapUIDLength)) {
    return false;
  }
  const std::string_view alphabet = RandomIDGenerator::_base62chars;
  return uid.find_first_not_of(alphabet) == std::string::npos;
}

void WarnDecodeFailure(const std::string& link, std::string_view message, std::string_view step) {
  eng::Log::Warning("URLSchemeUtil.Decode failed got below exception. url:" + link);
  eng::Log::Warning(message);
  eng::Log::Warning(std::string("  at URLSchemeUtil.") + std::string(step));
}

}  // namespace

std::string URLSchemeUtil::LinkPageAddress() {
  return Settings::instance().Get("MapLinkPageAddress", kDefaultLinkPage);
}

uint32_t URLSchemeUtil::ScrambleConstant() {
  const std::string text = Settings::instance().Get("MapLinkScrambleConstant", std::to_string(kDefaultScramble));
  const std::optional<int64_t> value = eng::sys::Parse::Int64(text);
  // Parsing into 64 bits lets this test see negative numbers and numbers above 4294967295, which
  // the cast below would wrap.
  if (!value || *value < 0 || *value > static_cast<int64_t>(UINT32_MAX)) {
    eng::Log::Warning("MapLinkScrambleConstant is not an unsigned 32-bit number; the default is used");
    return kDefaultScramble;
  }
  return static_cast<uint32_t>(*value);
}

// The record holds an int32 version, the UID as a string, one byte each for category, level and id
// count, then an int32 per id. DesirializeMapData reads this one layout for its own version and
// for earlier ones, so the order here cannot change without a reader that tells the versions
// apart.
std::vector<uint8_t> URLSchemeUtil::SerializeMapData(const MapData& map) {
  eng::sys::BinaryWriter w;
  w.WriteInt32(AppConst::MapSerializedVersion);
  w.WriteString(map.UID.value_or(""));
  w.WriteByte(static_cast<uint8_t>(static_cast<int32_t>(map.category)));
  w.WriteByte(static_cast<uint8_t>(static_cast<int32_t>(map.level)));
  w.WriteByte(static_cast<uint8_t>(map.masterIDs.size()));
  for (const int16_t id : map.masterIDs) {
    w.WriteInt32(id);
  }
  return w.TakeBytes();
}

std::vector<uint8_t> URLSchemeUtil::Encrypt(std::span<const uint8_t> bytes) {
  const uint32_t constant = ScrambleConstant();
  std::vector<uint8_t> out(bytes.begin(), bytes.end());
  for (size_t i = 0; i < out.size(); ++i) {
    // The key byte is the low byte of the constant shifted right by 0 to 3 bits, so it repeats
    // every four bytes. A constant of 0x12345678 gives 78, 3C, 9E, CF and then 78 again.
    out[i] = static_cast<uint8_t>(out[i] ^ static_cast<uint8_t>(constant >> (i % 4)));
  }
  return out;
}

std::vector<uint8_t> URLSchemeUtil::Decrypt(std::span<const uint8_t> bytes) {
  // XOR with the same key bytes twice restores the input, so scrambling again is the inverse.
  return Encrypt(bytes);
}

std::optional<std::vector<uint8_t>> URLSchemeUtil::Compress(std::span<const uint8_t> bytes) {
  return eng::codec::Zlib::Compress(bytes, eng::codec::Zlib::BestCompression);
}

std::optional<std::vector<uint8_t>> URLSchemeUtil::Decompress(std::span<const uint8_t> bytes) {
  return eng::codec::Zlib::Decompress(bytes, MaxPayloadBytes);
}

std::shared_ptr<MapData> URLSchemeUtil::DesirializeMapData(std::span<const uint8_t> bytes) {
  eng::sys::BinaryReader r(bytes);
  const int32_t version = r.ReadInt32();
  if (r.failed()) {
    return nullptr;
  }
  // The version is judged before the other fields are read, because a later version may lay them
  // out differently.
  if (version > AppConst::MapSerializedVersion) {
    eng::Log::Warning(eng::sys::Format("MapData serialize versioon missmatch. appVer:{0} vs mapVer:{1}",
                                       AppConst::MapSerializedVersion, version));
    return nullptr;
  }
  const std::string uid = r.ReadString();
  const auto category = static_cast<MasterEnum::MapCategory>(r.ReadByte());
  const auto level = static_cast<MapLevel>(r.ReadByte());
  const uint8_t count = r.ReadByte();
  std::vector<int16_t> ids;
  ids.reserve(count);
  // A record that ends early stops the loop at the failed read, and the check after the loop
  // rejects it.
  for (uint8_t i = 0; i < count && !r.failed(); ++i) {
    const int32_t id = r.ReadInt32();
    // Writers widen 16-bit ids; anything wider was not written by one.
    if (id < INT16_MIN || id > INT16_MAX) {
      return nullptr;
    }
    ids.push_back(static_cast<int16_t>(id));
  }
  // The reads above are made in a row and judged once here, so no map is created from a partly
  // read record.
  if (r.failed() || !IsMapUID(uid)) {
    return nullptr;
  }
  std::shared_ptr<MapData> map = MapData::CreateByShare(uid, category, level, ids);
  eng::Log::Info("Desirialized MapData: " + map->ToString());
  return map;
}

std::optional<std::string> URLSchemeUtil::Encode(const MapData& map) {
  const std::vector<uint8_t> record = SerializeMapData(map);
  eng::Log::Info("SerialzeBuffSize: " + std::to_string(record.size()));
  const std::vector<uint8_t> scrambled = Encrypt(record);
  eng::Log::Info("EncryptBuffSize: " + std::to_string(scrambled.size()));
  // Compression takes the scrambled bytes, which is why Decode inflates first and unscrambles
  // afterwards.
  const std::optional<std::vector<uint8_t>> packed = Compress(scrambled);
  if (!packed) {
    eng::Log::Warning("URLSchemeUtil.Encode failed got below exception.");
    eng::Log::Warning("zlib refused the record");
    eng::Log::Warning("  at URLSchemeUtil.Compress");
    return std::nullopt;
  }
  // The URL-safe alphabet has no "+" or "/", which carry their own meaning in a link.
  const std::string text = eng::sys::Base64::Encode(*packed, eng::sys::Base64::Alphabet::UrlSafe);
  eng::Log::Info("EncodedBuffSize: " + std::to_string(text.size()));
  return LinkPageAddress() + std::string(kWebQuery) + text;
}

std::shared_ptr<MapData> URLSchemeUtil::Decode(const std::string& link) {
  const std::string webPrefix = LinkPageAddress() + std::string(kWebQuery);
  const std::string schemePrefix = SchemePrefix();
  std::string_view payload;
  // A link with neither prefix returns null without a warning, since it is simply not a map link.
  if (link.starts_with(webPrefix)) {
    payload = std::string_view(link).substr(webPrefix.size());
  } else if (link.starts_with(schemePrefix)) {
    payload = std::string_view(link).substr(schemePrefix.size());
  } else {
    return nullptr;
  }
  const std::optional<std::vector<uint8_t>> packed =
      eng::sys::Base64::Decode(payload, eng::sys::Base64::Alphabet::UrlSafe);
  // An empty payload is refused too, so a link that stops right after its prefix ends here.
  if (!packed || packed->empty()) {
    WarnDecodeFailure(link, "The payload is not Base64 text", "FromBase64String");
    return nullptr;
  }
  const std::optional<std::vector<uint8_t>> scrambled = Decompress(*packed);
  if (!scrambled) {
    WarnDecodeFailure(link, "The payload is not a whole zlib stream of a map record", "Decompress");
    return nullptr;
  }
  const std::vector<uint8_t> record = Decrypt(*scrambled);
  // This second reader looks at the version only, to choose the right warning below.
  eng::sys::BinaryReader versionReader(record);
  const int32_t version = versionReader.ReadInt32();
  std::shared_ptr<MapData> map = DesirializeMapData(record);
  // DesirializeMapData has already logged a version that is too new. With an app version of 3, a
  // record of version 4 gets only that mismatch line, while a broken record of version 3 gets this
  // warning.
  if (!map && (versionReader.failed() || version <= AppConst::MapSerializedVersion)) {
    WarnDecodeFailure(link, "The map record is short or malformed", "DesirializeMapData");
  }
  return map;
}
