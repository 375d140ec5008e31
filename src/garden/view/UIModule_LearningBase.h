#pragma once
// What the ability and the special learning panels share: the slot rows, the new-skill window, the
// Next button, and the show, level-up and learning flows over the current dragon's slots.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "foundation/MasterEnum/SoundEffect.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng
class UIAnimator;
class UIButton;

class UIModule_LearningBase {
 public:
  enum class LeanringResult : int32_t { Learned = 0, NotLearned = 1 };

  class Item {
   public:
    eng::GameObject* _root = nullptr;
    eng::Image* _icon = nullptr;
    eng::Text* _text = nullptr;
    UIButton* _forgetButton = nullptr;
    UIButton* _selectButton = nullptr;
    eng::Image* _cursor = nullptr;

    void Bind(eng::Transform* node, const std::string& forgetLabel);
    void ActivateAllButtons();
    void DisableAllButtons();
    void RemoveButtonListeners();
    void SetCursor(bool on);
  };

  virtual ~UIModule_LearningBase() = default;

  void Initialize(eng::Transform* root);
  void SetActive(bool active);
  UIButton* nextButton() const { return _nextButton; }
  LeanringResult learningResult() const { return _learningResult; }
  void SetInfoMessage(const std::string& text);
  void SetCursorAndInfoMessage(int32_t cursor, const std::string& text);

  // A skill as the panel shows it: its id, the kind a slot holds once, its texts and icon.
  struct Skill {
    int32_t id = 0;
    int32_t kind = 0;
    std::string name;
    std::string description;
    std::string iconName;
  };
  struct Texts {
    std::string dontLean, forget, lean, needForget, confirmForget, confirmGiveup, doneForget, doneGiveup;
  };

 protected:
  virtual int32_t RowNum() const = 0;
  virtual int32_t NewWinCursor() const = 0;
  virtual Texts GetTexts() const = 0;
  virtual MasterEnum::SoundEffect LearnSE() const = 0;
  virtual MasterEnum::SoundEffect LevelUpSE() const = 0;
  // The current dragon's skill in that slot, none when it is empty.
  virtual std::optional<Skill> SlotSkill(int32_t slot) const = 0;
  virtual void WriteSlot(int32_t slot, int32_t id) = 0;
  virtual void UpdateAchievement() = 0;

  eng::Routine CoShow(Skill highlight, eng::Color color);
  eng::Routine CoLevelUp(std::vector<Skill> list);
  eng::Routine CoLearning(Skill newSkill);

 private:
  void ShowRow(Item& item, int32_t index, const Skill& skill, eng::Color color, bool withSelect, bool adjustSize);
  void ShowSlots(bool withSelect);
  void ShowNewWindow(const Skill& skill);
  void SetNewWindowActive(bool active);
  // Binds the buttons that set _choice: a row to forget, or RowNum() to give up.
  void OfferChoice();

  Item _newWin;
  eng::GameObject* _root = nullptr;
  std::vector<Item> _items;
  UIButton* _nextButton = nullptr;
  LeanringResult _learningResult = LeanringResult::Learned;
  int32_t _choice = -1;
  UIAnimator* _uiAnimator = nullptr;
};
