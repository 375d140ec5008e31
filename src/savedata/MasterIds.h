#pragma once
// The master-data id enumerations that saved records store. Declared opaque here so a record needs
// no table headers; the master data defines their members.
#include <cstdint>

namespace MasterEnum {
enum class Ability : int32_t;
enum class Accessory : int32_t;
enum class Achievement : int32_t;
enum class ADV : int32_t;
enum class ADVLocation : int32_t;
enum class ADVRareCave : int32_t;
enum class Areana : int32_t;
enum class BSkillKind : int32_t;
enum class ChampionShip : int32_t;
enum class ContractItem : int32_t;
enum class DragonPersonality : int32_t;
enum class DragonRace : int32_t;
enum class DragonRaceCategory : int32_t;
enum class Episode : int32_t;
enum class Event : int32_t;
enum class ExAreana : int32_t;
enum class Item : int32_t;
enum class MapCategory : int32_t;
enum class Medal : int32_t;
enum class Person : int32_t;
enum class Rod : int32_t;
enum class RodEffect : int32_t;
enum class Special : int32_t;
}  // namespace MasterEnum
