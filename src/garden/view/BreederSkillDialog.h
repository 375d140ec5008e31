#pragma once
// The confirmation of learning or raising a breeder skill: the skill's icon, the question and the
// skill points before and after. Hidden between uses.
#include <cstdint>

#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "foundation/SingletoneBehaviour.h"
#include "ui/ButtonProxy.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
namespace MasterData {
class BSkill;
class BSkillKind;
}  // namespace MasterData
class UIAnimator;

namespace Garden {

class BreederSkillDialog : public SingletoneBehaviour<BreederSkillDialog> {
  ENG_COMPONENT(Garden::BreederSkillDialog)

 public:
  enum class Result : int32_t { None = 0, Yes = 1, No = 2 };

  // Ends when the player answers; the caller then reads result().
  eng::Routine CoOpen(const MasterData::BSkill* mstBSkill, const MasterData::BSkillKind* mstBSkillKind,
                      int32_t cosumeSkillPoint);
  void OnClickYes() { result = Result::Yes; }
  void OnClickNo() { result = Result::No; }
  void Close();
  Result result = Result::None;

 protected:
  void OnCreated() override;

 private:
  eng::GameObject* root = nullptr;
  eng::Image* icon = nullptr;
  eng::Text* messageText = nullptr;
  eng::Text* oldSPText = nullptr;
  eng::Text* newSPText = nullptr;
  UIAnimator* uiAnimator = nullptr;
  ButtonProxy noButton;
};

}  // namespace Garden
