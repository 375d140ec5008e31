/*
 * Turns bytes into Base64 text and back, three bytes to four characters at a time. Both Encode
 * overloads share EncodeRaw. Decode settles the length and padding first, then maps characters
 * through ValueOf and gives up at the first bad one, so no partial result is returned.
 */
#include "engine/sys/Base64.h"

namespace eng::sys {
namespace {
constexpr char kStandard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kUrlSafe[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

const char* Table(Base64::Alphabet alphabet) {
  return alphabet == Base64::Alphabet::UrlSafe ? kUrlSafe : kStandard;
}

// Letters and digits have the same values in both alphabets, so only 62 and 63 need the table.
// Gives -1 for other characters, "=" included.
int ValueOf(char c, Base64::Alphabet alphabet) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  const char* table = Table(alphabet);
  if (c == table[62]) return 62;
  if (c == table[63]) return 63;
  return -1;
}

std::string EncodeRaw(const uint8_t* data, size_t size, Base64::Alphabet alphabet) {
  const char* table = Table(alphabet);
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((size + 2) / 3 * 4);
  for (size_t i = 0; i < size; i += 3) {
    const uint32_t b0 = data[i];
    // Missing bytes count as zero, which leaves the spare bits of the last character zero, as
    // Decode demands. The single byte 0x4D gives the values 19 and 16, so "TQ==".
    const uint32_t b1 = i + 1 < size ? data[i + 1] : 0;
    const uint32_t b2 = i + 2 < size ? data[i + 2] : 0;
    const uint32_t triple = (b0 << 16) | (b1 << 8) | b2;
    out += table[(triple >> 18) & 63];
    out += table[(triple >> 12) & 63];
    out += i + 1 < size ? table[(triple >> 6) & 63] : '=';
    out += i + 2 < size ? table[triple & 63] : '=';
  }
  return out;
}
}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes, Alphabet alphabet) {
  return EncodeRaw(bytes.data(), bytes.size(), alphabet);
}

std::string Base64::Encode(std::string_view bytes, Alphabet alphabet) {
  return EncodeRaw(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), alphabet);
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text, Alphabet alphabet) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  // A text that is not empty has at least four characters here, so the second to last one exists.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Only the last group may be short; its padding places add zero bits to the quad.
    const size_t chars = last ? 4 - padding : 4;
    uint32_t quad = 0;
    for (size_t k = 0; k < 4; ++k) {
      int v = 0;
      if (k < chars) {
        v = ValueOf(text[i + k], alphabet);
        if (v < 0) return std::nullopt;  // includes "=" before the end
      }
      quad = (quad << 6) | static_cast<uint32_t>(v);
    }
    // The bits below the last whole byte must be zero, so each text has one decoding.
    if ((padding == 1 && last && (quad & 0xFF) != 0) || (padding == 2 && last && (quad & 0xFFFF) != 0)) {
      // "TR==" is refused here: its quad is 0x4D1000, whose low 16 bits are not zero, while "TQ=="
      // gives 0x4D0000 and passes.
      return std::nullopt;
    }
    out.push_back(static_cast<uint8_t>(quad >> 16));
    if (chars > 2) out.push_back(static_cast<uint8_t>(quad >> 8));
    if (chars > 3) out.push_back(static_cast<uint8_t>(quad));
  }
  return out;
}

}  // namespace eng::sys
