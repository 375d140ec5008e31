#pragma once
// The static helpers every subsystem uses that need only data and the engine. Helpers that read the
// master data, the saved records or the shared windows are declared in the folder that defines them:
// masterdata/UtilityStatus.h, savedata/UtilityLevelup.h, UtilityMap.h, UtilityPlayer.h,
// UtilityServices.h, ui/UtilityScreens.h and app/UtilityEventReward.h.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Flags.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventSystem.h"
#include "foundation/FavoredStatusLevel.h"
#include "foundation/Sex.h"
#include "foundation/StatusElement.h"

namespace eng {
class Graphic;
class Image;
class Sprite;
class Transform;
}  // namespace eng
namespace MasterEnum {
enum class MapCategory : int32_t;
}
enum class MapLevel : int32_t;

namespace Utility {
// ---- Numbers ----
// v + 0.5 truncated toward zero (so -1.7 gives -1); beyond the int32 range it saturates, NaN gives 0.
int32_t RoundToInt(float v);
// "1.2.3" gives 1002003: each dot-separated part times 1000 per place from the right; a part that is
// not a number adds nothing but still takes its place. Empty gives 0.
int32_t ConvertVersionAtoI(std::string_view text);
uint8_t SetBitFlag(uint8_t flag, uint8_t bit, bool on);

// ---- Random draws ----
// Shared generator: false for 0 without a draw, else value() <= rate / 100.
bool RandomRateCheck(int32_t rate0to100);
// Shared generator: a real in [0, 0.999] below the rate.
bool RandomRateCheck(float rate0to1);
// Battle generator: a real in [0, 0.999] below the rate.
bool BattleRandomRateCheck(float rate0to1);
// rnd = shared Range(0, totalRate) + 1, then the walk below; -1 when no position qualifies.
int32_t LotteryByRateArray(std::span<const int32_t> rates, int32_t totalRate);
// As above with the battle generator, whose integer draw can reach totalRate itself.
int32_t LotteryByRateArrayForBattle(std::span<const int32_t> rates, int32_t totalRate);
// The walk: the first position whose rate plus the rates before it reaches rnd.
int32_t LotteryByRateArray(std::span<const int32_t> rates, int32_t totalRate, int64_t rnd);
// indicesNum different values from min .. min + count - 1, in draw order (fewer when the pool runs out).
std::vector<int32_t> MakeRandomIndices(int32_t min, int32_t count, int32_t indicesNum);

// ---- Scene objects ----
// The names of the node and its ancestors from the root down, joined by "/".
std::string MakeHierarchyPath(const eng::Transform* node);

// ---- Lists ----
// The element at the index clamped into the list; the default value (and an error) for an empty list.
template <class List>
typename List::value_type SafeGetArrayElem(const List& list, int32_t index) {
  if (list.empty()) {
    eng::Log::Error("Utility.SafeGetArrayElem: empty list");
    return typename List::value_type{};
  }
  const auto last = static_cast<int64_t>(list.size()) - 1;
  return list[static_cast<size_t>(index < 0 ? 0 : index > last ? last : index)];
}

// ---- Dragon statuses ----
inline FavoredStatusLevel GetFavoredLevelByGrowRate(StatusElement status, int32_t growRate) {
  return ::GetFavoredLevelByGrowRate(status, growRate);
}
// White for Normal, the good colour for Favored and above, the not-good colour for Weakened.
eng::Color GetStatusColorByGrowRate(StatusElement status, int32_t growRate);
// Per status base + grow, clamped to 0 .. the status maximum.
std::array<int32_t, 6> CalculateFinalStatusValues(std::span<const int32_t, 6> baseStatusValues,
                                                  std::span<const int32_t, 6> growStatusValues);

// ---- Treasure maps ----
// 800 + level for Cave, 810 + level for Special, 820 + level for Ability; 0 (logged) otherwise.
int32_t MakeMapItemID(MasterEnum::MapCategory mapCategory, MapLevel mapLevel);

// ---- Data-transfer credentials ----
// Exactly 8 ASCII letters or digits.
bool ValidateBackupDataUserID(std::string_view userID);
// 4 to 12 ASCII letters or digits.
bool ValidateBackupDataPassword(std::string_view passwd);

// ---- UI input lock ----
// Owners of the input lock: UI input is on exactly while every flag is set.
enum class EventSystemSetEnableLayer : int32_t {
  None = 0,
  Unknown = 1,
  UICtrl = 2,
  SceneSystem = 4,
  StorySystem = 8,
  ScreenFadeSystem = 16,
  Advertise = 32,
  Everyone = 63,
};
inline eng::ProcessStatic<EventSystemSetEnableLayer> eventSystemEnableFlags{EventSystemSetEnableLayer::Everyone};
// The event system the lock switches: the system object's own, set when it is created.
inline eng::ProcessStatic<eng::Ref<eng::EventSystem>> inputEventSystem;
// Sets or clears the owner's flag bits, then switches the system object's event system on exactly
// when all flags are set.
void SetEventSystemEanble(bool enable, EventSystemSetEnableLayer flag);
bool IsEventSystemEnabled();
// The owner's flag cleared for the holder's lifetime, a routine's included: its frame ends with the routine.
class ScopedInputLock {
 public:
  explicit ScopedInputLock(EventSystemSetEnableLayer flag) : flag_(flag) { SetEventSystemEanble(false, flag_); }
  ~ScopedInputLock() { SetEventSystemEanble(true, flag_); }
  ScopedInputLock(const ScopedInputLock&) = delete;
  ScopedInputLock& operator=(const ScopedInputLock&) = delete;

 private:
  EventSystemSetEnableLayer flag_;
};

// ---- Texts ----
std::string MakeMoneyText(int64_t money);
std::string MoneyFormatString(int64_t money);
std::string MakeDPText(int64_t dp);
// Nine digits with leading zeros in groups of three.
std::string MakePvPUidText(int64_t uid);
std::string MakeMinutesTimeText(int32_t minutes);
// "m:ss"; a negative time gives 0:00.
std::string MakeTimeStrFromSeconds(int32_t seconds);
// Without "," and the money unit; 0 and an error for a text that is not a number.
int32_t ParseMoneyTextToInt(std::string_view text);
// "#rrggbbaa" of the clamped channels, rounded halves to even.
std::string MakeColorCode(eng::Color color);
std::string MakeStatusGrowIndicateText(float amount, bool withoutTag);
// Each byte in upper-case hexadecimal without a leading zero (diagnostic logs).
std::string BytesToString(std::span<const uint8_t> bytes);

// ---- Breeders ----
Sex GetAnotherSex(Sex sex);

// ---- Widgets and links ----
// The sprite's native size, then the rectangle's size assigned again unchanged.
void SetNativeSize(eng::Graphic* graphic);
// Sets the image's sprite, then gives it the sprite's native size.
void SetSpriteAndAdjustSize(eng::Image* image, eng::Sprite* sprite);
// Every character but the unreserved ones (letters, digits, - _ . ~) as UTF-8 percent escapes, so a
// text cannot add fields to a link.
std::string EscapeUriData(std::string_view text);

// ---- The name check ----
enum class NameCheckResult : int32_t { OK = 0, UseNGChara = 1, LengthOver = 2 };
// Removes line feeds, carriage returns, tabs and every other control character from `name`; true with
// an empty message when the name may be used, else false with the reason. An empty name passes.
bool NameCheck(std::string& message, std::string& name);
// NameCheck for a name the player gives a dragon: one that is left empty or only spaces is refused too.
bool NameCheckNotBlank(std::string& message, std::string& name);
NameCheckResult CheckName(std::string_view name, std::string& ngWord);
// 1 per half-width 16-bit character, 2 per other (each half of a surrogate pair counts 2).
int32_t CalcNameLength(std::string_view name);
bool IsHalfChar(std::u16string_view chars, size_t index);
}  // namespace Utility

ENG_FLAGS(Utility::EventSystemSetEnableLayer)
