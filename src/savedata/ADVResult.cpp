/*
 * Defines the saved form of a destination's drawn result by pairing members with the keys they are
 * stored under.
 */
#include "savedata/ADVResult.h"

namespace {
using savefmt::F;
// A member added to ADVResult must also be listed here, or its value is lost on saving. The enemy
// dragon's race and treasure number are left out on purpose and have their defaults again after
// loading. Each string is the key in existing records, so changing one cuts off the values stored
// under it, whereas renaming the member alone does no harm.
const savefmt::KeyedFormat kADVResultFormat{F("initialize", &ADVResult::initialize),
                                            F("applied", &ADVResult::applied),
                                            F("caveBattleResult", &ADVResult::caveBattleResult),
                                            F("gotExp", &ADVResult::gotExp),
                                            F("HP", &ADVResult::HP),
                                            F("POW", &ADVResult::POW),
                                            F("HIT", &ADVResult::HIT),
                                            F("DEF", &ADVResult::DEF),
                                            F("AVO", &ADVResult::AVO),
                                            F("SPD", &ADVResult::SPD),
                                            F("levelupAbility", &ADVResult::levelupAbility),
                                            F("levelupSpecial", &ADVResult::levelupSpecial),
                                            F("learningAbilities", &ADVResult::learningAbilities),
                                            F("learningSpecials", &ADVResult::learningSpecials),
                                            F("items", &ADVResult::items),
                                            F("loseItemIndex", &ADVResult::loseItemIndex),
                                            F("mapData", &ADVResult::mapData),
                                            F("mapDataIndexInItems", &ADVResult::mapDataIndexInItems)};
}  // namespace

SAVE_RECORD_FORMAT(ADVResult, kADVResultFormat)
