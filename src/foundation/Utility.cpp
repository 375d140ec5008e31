/*
 * Implements the shared helpers for rounding, random draws, node paths, the UI input lock, display
 * texts, name checks and link escaping. Most depend only on their arguments and the engine, but
 * two pieces of state last between calls: the input lock's owner flags and the colour codes cached
 * from the tuning. Random draws come in pairs, one on the shared generator and one on the battle
 * generator, and both lotteries end in the same walk over the rates. Name checks build on each
 * other: the not-blank check calls the general one, which cleans the name and then has it judged
 * for forbidden text and length.
 */
#include "foundation/Utility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/sys/Format.h"
#include "engine/sys/Parse.h"
#include "engine/sys/Utf.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/BattleRandom.h"
#include "foundation/LTX.h"
#include "foundation/VarietyParam.h"

namespace {
// The five amount colours as codes, made once from the tuning.
eng::ProcessStatic<std::array<std::string, 5>> ColorCodes;
}  // namespace

// ---- Numbers ----

int32_t Utility::RoundToInt(float v) {
  // The limits are tested before the cast because converting NaN or an out-of-range float to an
  // integer is undefined. The upper limit is 2 to the power 31, the first float past the int32
  // range. Truncation sends 2.5 to 3 but -2.5 to -2.
  const float shifted = v + 0.5f;
  if (std::isnan(shifted)) return 0;
  if (shifted >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (shifted <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(shifted);
}

int32_t Utility::ConvertVersionAtoI(std::string_view text) {
  if (text.empty()) return 0;
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // Wrapping unsigned arithmetic: a text with many parts overflows predictably instead of undefinedly.
  uint32_t result = 0;
  uint32_t weight = 1;
  // The weight grows even when a part is not a number, so "1.x.3" gives 1000003. Results order
  // like versions only while each part stays below 1000: "1.1000" and "2.0" both give 2000.
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    if (auto value = eng::sys::Parse::Int32(*part)) result += weight * static_cast<uint32_t>(*value);
    weight *= 1000u;
  }
  return static_cast<int32_t>(result);
}

uint8_t Utility::SetBitFlag(uint8_t flag, uint8_t bit, bool on) {
  // The bit argument is a mask, not a position: 4 switches the third bit.
  return on ? static_cast<uint8_t>(flag | bit) : static_cast<uint8_t>(flag & ~bit);
}

// ---- Random draws ----

bool Utility::RandomRateCheck(int32_t rate0to100) {
  // Without this return, a draw of exactly 0 would pass the <= below at a rate of 0.
  if (rate0to100 == 0) return false;
  return eng::Random::value() <= static_cast<float>(rate0to100) / 100.0f;
}

bool Utility::RandomRateCheck(float rate0to1) {
  // The draw stops at 0.999, so a rate of 1 always passes; the strict comparison means a rate of 0
  // never does.
  return eng::Random::Range(0.0f, 0.999f) < rate0to1;
}

bool Utility::BattleRandomRateCheck(float rate0to1) {
  return Battle::BattleRandom::Range(0.0f, 0.999f) < rate0to1;
}

int32_t Utility::LotteryByRateArray(std::span<const int32_t> rates, int32_t totalRate) {
  // Adding 1 makes the threshold start at 1, so a leading rate of 0 cannot win. The sum is done in
  // 64 bits, where it cannot overflow, and its type also selects the overload that walks the
  // rates.
  return LotteryByRateArray(rates, totalRate, int64_t{eng::Random::Range(0, totalRate)} + 1);
}

int32_t Utility::LotteryByRateArrayForBattle(std::span<const int32_t> rates, int32_t totalRate) {
  return LotteryByRateArray(rates, totalRate, int64_t{Battle::BattleRandom::Range(0, totalRate)} + 1);
}

// With rates 20, 0, 30, a threshold of 20 gives position 0 and 21 gives position 2: the sums are
// 20, 20 and 50, and the zero rate never reaches a threshold that the positions before it missed.
// The total is not used here, so rates that add up to less than the threshold give -1.
int32_t Utility::LotteryByRateArray(std::span<const int32_t> rates, int32_t /*totalRate*/, int64_t rnd) {
  int64_t sum = 0;
  for (size_t i = 0; i < rates.size(); ++i) {
    if (rates[i] + sum >= rnd) return static_cast<int32_t>(i);
    sum += rates[i];
  }
  return -1;
}

std::vector<int32_t> Utility::MakeRandomIndices(int32_t min, int32_t count, int32_t indicesNum) {
  std::vector<int32_t> pool;
  for (int32_t i = 0; i < count; ++i) pool.push_back(min + i);
  std::vector<int32_t> result;
  for (int32_t n = 0; n < indicesNum && !pool.empty(); ++n) {
    // The draw is a position in what remains of the pool, not a value. From 5, 6, 7, position 1
    // takes 6; position 1 again then takes 7. Erasing the drawn value is what rules out repeats.
    const int32_t position = eng::Random::Range(0, static_cast<int32_t>(pool.size()));
    result.push_back(pool[static_cast<size_t>(position)]);
    pool.erase(pool.begin() + position);
  }
  return result;
}

// ---- Scene objects ----

std::string Utility::MakeHierarchyPath(const eng::Transform* node) {
  std::vector<const eng::Transform*> chain;
  // The chain is collected from the node upwards, then read backwards to put the root first. A
  // null node gives an empty path.
  for (const eng::Transform* t = node; t; t = t->parent()) chain.push_back(t);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->gameObject()->name();
  }
  return path;
}

// ---- UI input lock ----

void Utility::SetEventSystemEanble(bool enable, EventSystemSetEnableLayer flag) {
  // Each owner has one bit, not a count, so two locks by the same owner end at the first release.
  // Different owners do not release each other: from 63, clearing 2 and 4 leaves 57, and setting 2
  // again gives 59, which still keeps input off. The flags are updated even when there is no event
  // system to switch.
  auto& flags = *eventSystemEnableFlags;
  flags = enable ? (flags | flag) : (flags & ~flag);
  if (eng::EventSystem* es = inputEventSystem->get()) es->enabled(flags == EventSystemSetEnableLayer::Everyone);
}

bool Utility::IsEventSystemEnabled() {
  // False can also mean that there is no event system, not just that input is locked.
  eng::EventSystem* es = inputEventSystem->get();
  return es && es->enabled();
}

// ---- Texts ----

std::string Utility::MakeMoneyText(int64_t money) {
  return eng::sys::Format(LTX::Common_MoneyFormat(), money);
}

std::string Utility::MoneyFormatString(int64_t money) {
  return eng::sys::Format(LTX::Common_MoneyFormatWithoutUnit(), money);
}

std::string Utility::MakeDPText(int64_t dp) {
  return eng::sys::Format("{0:#,0}DP", dp);
}

std::string Utility::MakePvPUidText(int64_t uid) {
  return eng::sys::Format("{0:000,000,000}", uid);
}

std::string Utility::MakeMinutesTimeText(int32_t minutes) {
  return eng::sys::Format(LTX::Common_MinutesTimeFormat(), minutes);
}

std::string Utility::MakeTimeStrFromSeconds(int32_t seconds) {
  // Minutes do not roll over into hours: 3725 gives 62:05. Both parts are clamped because the
  // remainder of a negative time is negative too.
  return eng::sys::Format("{0}:{1:D2}", std::max(0, seconds / 60), std::max(0, seconds % 60));
}

int32_t Utility::ParseMoneyTextToInt(std::string_view text) {
  std::string cleaned(text);
  std::erase(cleaned, ',');
  const std::string& unit = LTX::Common_MoneyUnit();
  // An empty unit must skip the loop: it would be found at position 0 each time and erasing it
  // removes nothing, so the loop would never end.
  if (!unit.empty()) {
    for (size_t at; (at = cleaned.find(unit)) != std::string::npos;) cleaned.erase(at, unit.size());
  }
  if (auto v = eng::sys::Parse::Int32(cleaned)) return *v;
  eng::Log::Error("MoneyText parse error: " + cleaned);
  return 0;
}

std::string Utility::MakeColorCode(eng::Color c) {
  // Clamping before scaling keeps each channel within 0 to 255, hence exactly two hex digits. A
  // channel of 0.5 becomes 127.5, rounds to 128 and is written as 80.
  auto channel = [](float v) { return eng::Mathf::RoundToInt(std::clamp(v, 0.f, 1.f) * 255.f); };
  return eng::sys::Format("#{0:x2}{1:x2}{2:x2}{3:x2}", channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

std::string Utility::MakeStatusGrowIndicateText(float amount, bool withoutTag) {
  auto& codes = *ColorCodes;
  const VarietyParam& vp = VarietyParam::instance();
  // An empty first code means the cache is not filled yet, since a made code is never empty.
  // Tuning colours changed after the first call have no effect on it.
  if (codes[0].empty()) {
    const eng::Color colors[] = {vp.MapEffectAmountColor1, vp.MapEffectAmountColor2, vp.MapEffectAmountColor3,
                                 vp.MapEffectAmountColor4, vp.MapEffectAmountColor5};
    for (size_t i = 0; i < codes.size(); ++i) codes[i] = MakeColorCode(colors[i]);
  }
  size_t pick;
  // The first threshold exceeded decides, so the thresholds have to fall from first to fourth.
  // With 10 and 5 as the first two, an amount of 7 picks index 1.
  if (amount > vp.MapEffectAmountText1) {
    pick = 0;
  } else if (amount > vp.MapEffectAmountText2) {
    pick = 1;
  } else if (amount > vp.MapEffectAmountText3) {
    pick = 2;
  } else if (amount > vp.MapEffectAmountText4) {
    pick = 3;
  } else if (std::fabs(amount) < std::max(1e-6f * std::fabs(amount), 8.f * eng::Mathf::Epsilon)) {
    // An amount of practically zero that exceeds no threshold has no text at all; other amounts
    // that exceed none, negative ones included, take the fifth text.
    return {};
  } else {
    pick = 4;
  }
  // The order must match the colour codes, because one index picks both the text and its colour.
  const Localize::TextID ids[] = {
      Localize::TextID::Common_StatusGrowIndicate1, Localize::TextID::Common_StatusGrowIndicate2,
      Localize::TextID::Common_StatusGrowIndicate3, Localize::TextID::Common_StatusGrowIndicate4,
      Localize::TextID::Common_StatusGrowIndicate5};
  const std::string& text = LocalizeTextHelper::Get(ids[pick]);
  if (withoutTag) return text;
  return eng::sys::Format("{0}{2}{1}", "<color=" + codes[pick] + ">", "</color>", text);
}

std::string Utility::BytesToString(std::span<const uint8_t> bytes) {
  std::string out;
  // Without padding the result cannot be turned back into bytes: 0A 01 and A1 both give "A1".
  for (uint8_t b : bytes) out += eng::sys::Format("{0:X}", static_cast<int32_t>(b));
  return out;
}

// ---- The name check ----

bool Utility::IsHalfChar(std::u16string_view chars, size_t index) {
  if (index >= chars.size()) return false;
  char16_t c = chars[index];
  // One UTF-8 byte, or the half-width katakana U+FF66..U+FF9F; surrogate halves encode as three
  // replacement bytes and count as full width.
  return c < 0x80 || (c >= 0xFF66 && c <= 0xFF9F);
}

int32_t Utility::CalcNameLength(std::string_view name) {
  std::u16string chars = eng::sys::Utf::Utf8ToUtf16(name);
  int32_t n = 0;
  for (size_t i = 0; i < chars.size(); ++i) n += IsHalfChar(chars, i) ? 1 : 2;
  return n;
}

Utility::NameCheckResult Utility::CheckName(std::string_view name, std::string& ngWord) {
  ngWord.clear();
  if (size_t lt = name.find('<'); lt != std::string_view::npos) {
    std::string_view after = name.substr(lt + 1);
    // The words match as prefixes, so an opening angle bracket followed by "blue" is refused, with
    // the bracket and "b" reported as the reason.
    for (const char* word : {"material", "quad", "/", "b", "i", "size", "color"}) {
      if (after.starts_with(word)) {
        ngWord = std::string("<") + word;
        return NameCheckResult::UseNGChara;
      }
    }
  }
  for (const char* word : {"/>", "{", "}"}) {
    if (name.find(word) != std::string_view::npos) {
      ngWord = word;
      return NameCheckResult::UseNGChara;
    }
  }
  // Length is judged last, so a name that is both too long and forbidden reports the forbidden
  // text. Sixteen half-width or eight full-width characters still pass.
  return CalcNameLength(name) > 16 ? NameCheckResult::LengthOver : NameCheckResult::OK;
}

bool Utility::NameCheck(std::string& message, std::string& name) {
  // Control characters would reach labels and the save unseen; UTF-8 bytes of other characters are >= 0x80.
  std::erase_if(name, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
  std::string ngWord;
  switch (CheckName(name, ngWord)) {
    case NameCheckResult::OK: message.clear(); return true;
    case NameCheckResult::LengthOver:
      // The numbers are the full-width and half-width forms of the limit in CheckName and must
      // change together with it.
      message = eng::sys::Format(LTX::Garden_Contract_NameLenOver(), 8, 16);
      return false;
    case NameCheckResult::UseNGChara:
      message = eng::sys::Format(LTX::Garden_Contract_NameNGChar(), ngWord);
      return false;
  }
  return false;
}

bool Utility::NameCheckNotBlank(std::string& message, std::string& name) {
  // Running this first also strips control characters, so a name made only of tabs is empty by the
  // time the loop below looks at it.
  if (!NameCheck(message, name)) return false;
  std::string_view rest = name;
  static constexpr std::string_view kIdeographicSpace = "\u3000";
  while (!rest.empty()) {
    if (rest.front() == ' ') {
      rest.remove_prefix(1);
    } else if (rest.starts_with(kIdeographicSpace)) {
      // The ideographic space takes several bytes in UTF-8, so it is matched and removed as a
      // whole.
      rest.remove_prefix(kIdeographicSpace.size());
    } else {
      return true;
    }
  }
  // NameCheck left the message empty when it passed, so the reason has to be set here.
  message = LTX::Garden_Contract_NameEmpty();
  return false;
}

// ---- Breeders ----

Sex Utility::GetAnotherSex(Sex sex) {
  return sex == Sex::Male ? Sex::Female : Sex::Male;
}

// ---- Widgets and links ----

void Utility::SetNativeSize(eng::Graphic* graphic) {
  if (graphic == nullptr) return;
  graphic->SetNativeSize();
  if (eng::RectTransform* rt = graphic->rectTransform()) rt->sizeDelta(rt->sizeDelta());
}

void Utility::SetSpriteAndAdjustSize(eng::Image* image, eng::Sprite* sprite) {
  if (image == nullptr) return;
  // The sprite has to be set first, or the image would take the size of its previous one.
  image->sprite(sprite);
  SetNativeSize(image);
}

std::string Utility::EscapeUriData(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Bytes are read as unsigned so that those from 0x80 up print as two hex digits instead of being
  // sign-extended. Each byte of a multi-byte character gets its own escape: é becomes %C3%A9.
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      // Four bytes hold the percent sign, two digits and the terminator.
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      out += escaped;
    }
  }
  return out;
}
