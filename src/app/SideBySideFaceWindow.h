#pragma once
// The face page's window: the dragon's icon and rank, name, contract turns, race, personality, prize
// money and battle record. Every part may be missing from the layout; missing parts are skipped.
#include "app/SideBySide.h"
#include "savedata/DragonData.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace UI::SideBySide {

class FaceWindow : public Window {
 public:
  eng::GameObject* rootObj() const override { return _root; }
  void Initialize(eng::Transform* rootTrans, Page* ownerPage) override;
  void Open(std::shared_ptr<DragonData> dragonData) override;
  void UnsetCursor() override {}
  void SetBattleResult(const DragonData::BattleResult* battleResult, bool forPvP);

 private:
  eng::GameObject* _root = nullptr;
  eng::Image* _faceIcon = nullptr;
  eng::Image* _rankIcon = nullptr;
  eng::Text* _name = nullptr;
  eng::Text* _turn = nullptr;
  eng::Text* _race = nullptr;
  eng::Text* _personality = nullptr;
  eng::Text* _record = nullptr;
  eng::Text* _prize = nullptr;
};

}  // namespace UI::SideBySide
