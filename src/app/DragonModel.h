#pragma once
// The dragon on screen: race sprite data and presentation offsets, a shadow tuned per mode,
// afterimages, and two companions (the minion its treasures bring, the carbuncle of a recontracted
// dragon). Owners call OnUpdate once per frame (the battle once per tick).
#include <memory>
#include <vector>

#include "app/Blur.h"
#include "app/HasShadowModel.h"
#include "foundation/MasterEnum/DragonRace.h"
#include "foundation/SpriteAnim/AnimationName.h"

namespace MasterData {
class DragonRace;
}
namespace SpriteAnim {
class SpriteData;
}
namespace eng {
class Renderer;
}
class DragonData;
class DragonVarietyParam;

class DragonModel : public HasShadowModel {
 public:
  enum class Mode : int32_t { Battle = 0, Result = 1, ADV = 2 };
  // The battle's fixed tick, by which afterimages advance there.
  static constexpr float kBattleTickSeconds = 0.016f;

  DragonModel(eng::Transform* root, Mode mode, bool minionFollowingHorizontal);

  void OnUpdate() override;

  void ChangeRace(const DragonData& dragon);
  void ChangeRace(MasterEnum::DragonRace race, int32_t treasureNum, bool carbuncle);
  void Play(SpriteAnim::AnimationName name, float speedRate = 1.f);
  void SetVisibility(bool visible);
  bool GetVisibility() const;
  void StartVelocityBlur() { _blur.StartBlur(Blur::BlurType::Velocity); }
  void StartRaidalBlur() { _blur.StartBlur(Blur::BlurType::Radial); }
  void StopBlur() { _blur.StopBlur(); }
  void UpdateBlur(float dt) { _blur.Update(dt); }

  // Through the resource cache; a missing asset warns "SPA Dataが見つかりません => " + path and gives none.
  static SpriteAnim::SpriteData* FetchSpriteData(MasterEnum::DragonRace race);
  static SpriteAnim::SpriteData* FetchMinionSpriteData(MasterEnum::DragonRace race);
  static SpriteAnim::SpriteData* FetchCarbuncleSpriteData();
  // Drops the race's dragon and minion data from the cache (the carbuncle's stays).
  static void UnloadSpriteData(MasterEnum::DragonRace race);

  const DragonVarietyParam* varietyParam() const { return _param; }
  MasterEnum::DragonRace race() const { return _race; }
  const MasterData::DragonRace* raceData() const { return _raceData; }
  SpriteCtrl* minionSpriteCtrl() const { return _minionSpriteCtrl; }
  SpriteCtrl* carbuncleSpriteCtrl() const { return _carbuncleSpriteCtrl; }
  const Blur& blur() const { return _blur; }
  Mode mode() const { return _mode; }

 private:
  const DragonVarietyParam* _param = nullptr;
  MasterEnum::DragonRace _race{};
  const MasterData::DragonRace* _raceData = nullptr;
  int32_t _treasureNum = 0;
  std::vector<eng::Renderer*> _renderers;
  Mode _mode;
  Blur _blur;
  bool _minionFollowingHorizontal;
  SpriteCtrl* _minionSpriteCtrl = nullptr;
  eng::Transform* _minionTransform = nullptr;
  SpriteCtrl* _carbuncleSpriteCtrl = nullptr;
  eng::Transform* _carbuncleTransform = nullptr;
};
