/*
 * Converts between UTF-8, UTF-16 and code points. The functions that decode UTF-8 share DecodeOne
 * and step forward by the length it reports, so they agree on where each sequence ends. AppendUtf8
 * is the encoder that goes the other way. ToValidUtf8 rebuilds a text only after IsValidUtf8 has
 * turned it down.
 */
#include "engine/sys/Utf.h"

#include <cstdint>
#include <cstring>

namespace eng::sys {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t codePoint;  // kReplacement for an ill-formed sequence
  // The callers' loops advance by this, so a zero would keep them from ending.
  size_t length;       // bytes consumed, at least 1
  // Kept apart from codePoint, because a well-formed U+FFFD in the text has the same value as a
  // replacement.
  bool valid;
};

// One code point, or the longest prefix of a well-formed sequence as one replacement.
Decoded DecodeOne(std::string_view s, size_t i) {
  const auto b0 = static_cast<uint8_t>(s[i]);
  if (b0 < 0x80) return {b0, 1, true};
  size_t need = 0;
  char32_t cp = 0;
  uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  // 0xC0 and 0xC1 are left out, since they could only begin overlong forms of ASCII.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    // A second byte below 0xA0 would spell a value that fits in two bytes.
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    // A second byte below 0x90 would spell a value that fits in three bytes.
    if (b0 == 0xF0) lo = 0x90;
    // A second byte above 0x8F would go past U+10FFFF.
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return {kReplacement, 1, false};
  }
  size_t k = 1;
  for (; k <= need; ++k) {
    // The text ends inside the sequence, so the k bytes that are there become one replacement.
    if (i + k >= s.size()) return {kReplacement, k, false};
    const auto b = static_cast<uint8_t>(s[i + k]);
    const uint8_t min = k == 1 ? lo : 0x80;
    const uint8_t max = k == 1 ? hi : 0xBF;
    // The offending byte is not consumed, as it may begin the next character: E2 82 41 gives one
    // replacement of length 2, then "A".
    if (b < min || b > max) return {kReplacement, k, false};
    // Each continuation byte adds six bits: E2 82 AC builds 0x2, then 0x82, then 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  return {cp, k, true};
}
}  // namespace

void Utf::AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::u32string Utf::DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const Decoded d = DecodeOne(utf8, i);
    out += d.codePoint;
    i += d.length;
  }
  return out;
}

std::u16string Utf::Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) {
    const Decoded d = DecodeOne(utf8, i);
    if (d.codePoint >= 0x10000) {
      // Twenty bits remain and are split ten and ten: U+1F600 leaves 0xF600, which gives the pair
      // D83D DE00.
      const char32_t v = d.codePoint - 0x10000;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      out += static_cast<char16_t>(d.codePoint);
    }
    i += d.length;
  }
  return out;
}

std::string Utf::Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char16_t c = utf16[i];
    // A high surrogate pairs only with a low one right after it. Otherwise the next unit is left
    // for its own turn.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, c);  // a lone surrogate becomes U+FFFD
    }
  }
  return out;
}

size_t Utf::Utf16Length(std::string_view utf8) {
  size_t n = 0;
  for (size_t i = 0; i < utf8.size();) {
    const Decoded d = DecodeOne(utf8, i);
    // Must match what Utf8ToUtf16 emits: two units above U+FFFF, otherwise one, replacements
    // included.
    n += d.codePoint >= 0x10000 ? 2 : 1;
    i += d.length;
  }
  return n;
}

bool Utf::IsValidUtf8(std::string_view utf8) {
  // Most texts are ASCII, which needs no decoding: skip it eight bytes at a time, then bytewise.
  size_t i = 0;
  for (uint64_t eight = 0; i + 8 <= utf8.size(); i += 8) {
    std::memcpy(&eight, utf8.data() + i, 8);
    // A set top bit marks a non-ASCII byte. The break leaves i at the start of this block, and the
    // bytewise loop finds the exact place.
    if (eight & 0x8080808080808080ull) break;
  }
  while (i < utf8.size() && static_cast<unsigned char>(utf8[i]) < 0x80) ++i;
  while (i < utf8.size()) {
    const Decoded d = DecodeOne(utf8, i);
    if (!d.valid) return false;
    i += d.length;
  }
  return true;
}

std::string Utf::ToValidUtf8(std::string_view utf8) {
  if (IsValidUtf8(utf8)) return std::string(utf8);
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const Decoded d = DecodeOne(utf8, i);
    if (d.valid)
      out.append(utf8.substr(i, d.length));
    else
      AppendUtf8(out, kReplacement);
    i += d.length;
  }
  return out;
}

}  // namespace eng::sys
