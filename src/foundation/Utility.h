#pragma once
// The static helpers every subsystem uses. Grouped by kind; the screen, text and game-rule helpers
// join their own groups here. Each group is defined in the lowest folder that has what it needs:
// the data-only ones here, the status one with the master data (UtilityStatus.cpp), the map, player
// and service ones in the shell.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Flags.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/EventSystem.h"
#include "foundation/FavoredStatusLevel.h"
#include "foundation/MasterEnum/Person.h"
#include "foundation/Sex.h"
#include "foundation/StatusElement.h"

namespace eng {
class Graphic;
class Image;
class Sprite;
class Transform;
}  // namespace eng
namespace MasterData {
class Ability;
class DragonRace;
class Event;
class Special;
}  // namespace MasterData
namespace MasterEnum {
enum class Ability : int32_t;
enum class Item : int32_t;
enum class MapCategory : int32_t;
enum class Special : int32_t;
}  // namespace MasterEnum
class MapData;
enum class MapLevel : int32_t;
class DragonData;

class Utility {
 public:
  // ---- Numbers ----
  // v + 0.5 truncated toward zero (so -1.7 gives -1); beyond the int32 range it saturates, NaN gives 0.
  static int32_t RoundToInt(float v);
  // "1.2.3" gives 1002003: each dot-separated part times 1000 per place from the right; a part that is
  // not a number adds nothing but still takes its place. Empty gives 0.
  static int32_t ConvertVersionAtoI(std::string_view text);
  static uint8_t SetBitFlag(uint8_t flag, uint8_t bit, bool on);

  // ---- Random draws ----
  // Shared generator: false for 0 without a draw, else value() <= rate / 100.
  static bool RandomRateCheck(int32_t rate0to100);
  // Shared generator: a real in [0, 0.999] below the rate.
  static bool RandomRateCheck(float rate0to1);
  // Battle generator: a real in [0, 0.999] below the rate.
  static bool BattleRandomRateCheck(float rate0to1);
  // rnd = shared Range(0, totalRate) + 1, then the walk below; -1 when no position qualifies.
  static int32_t LotteryByRateArray(std::span<const int32_t> rates, int32_t totalRate);
  // As above with the battle generator, whose integer draw can reach totalRate itself.
  static int32_t LotteryByRateArrayForBattle(std::span<const int32_t> rates, int32_t totalRate);
  // The walk: the first position whose rate plus the rates before it reaches rnd.
  static int32_t LotteryByRateArray(std::span<const int32_t> rates, int32_t totalRate, int64_t rnd);
  // indicesNum different values from min .. min + count - 1, in draw order (fewer when the pool runs out).
  static std::vector<int32_t> MakeRandomIndices(int32_t min, int32_t count, int32_t indicesNum);

  // ---- Scene objects ----
  // The names of the node and its ancestors from the root down, joined by "/".
  static std::string MakeHierarchyPath(const eng::Transform* node);

  // ---- Lists ----
  // The element at the index clamped into the list; the default value (and an error) for an empty list.
  template <class List>
  static typename List::value_type SafeGetArrayElem(const List& list, int32_t index) {
    if (list.empty()) {
      eng::Log::Error("Utility.SafeGetArrayElem: empty list");
      return typename List::value_type{};
    }
    const auto last = static_cast<int64_t>(list.size()) - 1;
    return list[static_cast<size_t>(index < 0 ? 0 : index > last ? last : index)];
  }

  // ---- Dragon statuses ----
  static FavoredStatusLevel GetFavoredLevelByGrowRate(StatusElement status, int32_t growRate) {
    return ::GetFavoredLevelByGrowRate(status, growRate);
  }
  // White for Normal, the good colour for Favored and above, the not-good colour for Weakened.
  static eng::Color GetStatusColorByGrowRate(StatusElement status, int32_t growRate);
  // Per status base + grow, clamped to 0 .. the status maximum.
  static std::array<int32_t, 6> CalculateFinalStatusValues(std::span<const int32_t, 6> baseStatusValues,
                                                           std::span<const int32_t, 6> growStatusValues);
  // The current dragon's special or ability that a level-up raises: one of its filled slots below the
  // top level, drawn uniformly with the shared generator; None when none can rise.
  static MasterEnum::Special LotteryLevelupSpecial();
  static MasterEnum::Ability LotteryLevelupAbility();
  // The row of the same kind one level higher; none at the top.
  static const MasterData::Special* SelectNextLevelSpecial(const MasterData::Special& special);
  static const MasterData::Ability* SelectNextLevelAbility(const MasterData::Ability& ability);
  // The six status rises of holding `treasureNum` treasures of a race (HP … SPD): per status the rise
  // of the race's favoured level (none for Normal and Weakened) times the count.
  static std::array<int32_t, 6> MakeTreasureBonusStatusValues(const MasterData::DragonRace& raceData,
                                                              int32_t treasureNum);

  // ---- Treasure maps ----
  // 800 + level for Cave, 810 + level for Special, 820 + level for Ability; 0 (logged) otherwise.
  static int32_t MakeMapItemID(MasterEnum::MapCategory mapCategory, MapLevel mapLevel);
  // Items 801-803 are cave maps of level 1-3, 811-813 special maps, 821-823 ability maps; any other
  // id gives None and None (logged).
  static std::pair<MasterEnum::MapCategory, MapLevel> MakeMapCategoryAndLevel(MasterEnum::Item itemID);
  // A map found on an adventure, its contents drawn from the level's sets with the shared generator.
  static std::shared_ptr<MapData> CreateMapData(MasterEnum::MapCategory mapCategory, MapLevel mapLevel);

  // ---- Event rewards ----
  // Draws one reward of the event's reward group (counted from 0), shows it and pays it: an item after
  // its dialog closed, gold before. Contract items and accessories the player owns leave the group
  // until the master data is preprocessed again. Does not save.
  static eng::Routine CoGetEventRewardItem(const MasterData::Event* mstEvent, int32_t group);

  // ---- Data-transfer credentials ----
  // Exactly 8 ASCII letters or digits.
  static bool ValidateBackupDataUserID(std::string_view userID);
  // 4 to 12 ASCII letters or digits.
  static bool ValidateBackupDataPassword(std::string_view passwd);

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
  static inline eng::ProcessStatic<EventSystemSetEnableLayer> eventSystemEnableFlags{
      EventSystemSetEnableLayer::Everyone};
  // The event system the lock switches: the system object's own, set when it is created.
  static inline eng::ProcessStatic<eng::Ref<eng::EventSystem>> inputEventSystem;
  // Sets or clears the owner's flag bits, then switches the system object's event system on exactly
  // when all flags are set.
  static void SetEventSystemEanble(bool enable, EventSystemSetEnableLayer flag);
  static bool IsEventSystemEnabled();

  // ---- Texts ----
  static std::string MakeMoneyText(int64_t money);
  static std::string MoneyFormatString(int64_t money);
  static std::string MakeDPText(int64_t dp);
  // Nine digits with leading zeros in groups of three.
  static std::string MakePvPUidText(int64_t uid);
  static std::string MakeMinutesTimeText(int32_t minutes);
  // "m:ss"; a negative time gives 0:00.
  static std::string MakeTimeStrFromSeconds(int32_t seconds);
  // Without "," and the money unit; 0 and an error for a text that is not a number.
  static int32_t ParseMoneyTextToInt(std::string_view text);
  // "#rrggbbaa" of the clamped channels, rounded halves to even.
  static std::string MakeColorCode(eng::Color color);
  static std::string MakeStatusGrowIndicateText(float amount, bool withoutTag);
  // Each byte in upper-case hexadecimal without a leading zero (diagnostic logs).
  static std::string BytesToString(std::span<const uint8_t> bytes);

  // ---- Player character ----
  static Sex GetAnotherSex(Sex sex);
  // Person_001 for a male breeder, Person_002 for a female one (and without a game record).
  static MasterEnum::Person GetActivePlayerPerson();
  static MasterEnum::Person GetWaitPlayerPerson();
  static std::string MakeRemainContractTurnText(const DragonData& dragon);
  static std::string MakeContractTurnProgressText(const DragonData& dragon);

  // ---- Screens and services ----
  // The quit question: Yes quits the application, No only closes.
  static void ShowAppQuitDialog();
  // The sprite's native size, then the rectangle's size assigned again unchanged.
  static void SetNativeSize(eng::Graphic* graphic);
  // Sets the image's sprite, then gives it the sprite's native size.
  static void SetSpriteAndAdjustSize(eng::Image* image, eng::Sprite* sprite);
  // A mail to the support address (a setting) with the support information in its body.
  static void MailToSupport();
  // False when the mail could not be handed on (logged).
  static bool MailToSupportWhenLoadingFailed(const std::string& backupCode, bool uploadOk,
                                             const std::string& errorMessage);
  // Every character but the unreserved ones (letters, digits, - _ . ~) as UTF-8 percent escapes, so a
  // text cannot add fields to a link.
  static std::string EscapeUriData(std::string_view text);

  // ---- The name check ----
  enum class NameCheckResult : int32_t { OK = 0, UseNGChara = 1, LengthOver = 2 };
  // Removes line feeds, carriage returns and tabs from `name`; true with an empty message when the name
  // may be used, else false with the reason.
  static bool NameCheck(std::string& message, std::string& name);
  static NameCheckResult CheckName(std::string_view name, std::string& ngWord);
  // 1 per half-width 16-bit character, 2 per other (each half of a surrogate pair counts 2).
  static int32_t CalcNameLength(std::string_view name);
  static bool IsHalfChar(std::u16string_view chars, size_t index);

 private:
  static inline eng::ProcessStatic<std::array<std::string, 5>> ColorCodes{};
};

ENG_FLAGS(Utility::EventSystemSetEnableLayer)
