#pragma once
// The got-item dialog: an item with its count, an amount of money or a rod, closed with OK. The
// routine forms end when the dialog is closed.
#include <cstdint>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "foundation/SingletoneBehaviour.h"

namespace eng {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace eng
namespace MasterData {
class Item;
class Rod;
}  // namespace MasterData
class UIAnimator;
class UIButton;

class ItemGetDialog : public SingletoneBehaviour<ItemGetDialog> {
  ENG_COMPONENT(ItemGetDialog)

 public:
  // A missing row shows no dialog (logged) and ends at once.
  static eng::Routine CoOpen(const MasterData::Item* mstItem, int32_t num, std::string preText = {});
  static eng::Routine CoOpen(int32_t gold, std::string preText = {});
  static eng::Routine CoOpen(const MasterData::Rod* mstRod, std::string preText = {});

  void Setup(const MasterData::Item& mstItem, int32_t num, const std::string& preText);
  void Setup(int32_t gold, const std::string& preText);
  void Setup(const MasterData::Rod& mstRod, const std::string& preText);
  void Close();
  void OnClickOK();

  bool isShown() const;
  const std::string& message() const;
  const std::string& numText() const;
  bool numShown() const;
  UIButton* okButton() const { return _okButton; }

  void Fields(eng::FieldVisitor& f) override;

 protected:
  void OnCreated() override;

 private:
  static eng::Routine CoWaitClosed();
  void Show();
  void SetIcon(eng::Sprite* sprite, float x, float y);
  void SetMessage(const std::string& message, const std::string& preText);

  eng::GameObject* _root = nullptr;
  eng::GameObject* _backPlaneRoot = nullptr;
  eng::Text* _numText = nullptr;
  eng::Text* _text = nullptr;
  eng::Image* _icon = nullptr;
  eng::RectTransform* _iconTransform = nullptr;
  UIButton* _okButton = nullptr;
  UIAnimator* _uiAnimator = nullptr;
  eng::Sprite* _moneyIcon = nullptr;
  bool _backKeyBound = false;
};
