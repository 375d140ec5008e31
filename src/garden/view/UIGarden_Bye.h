#pragma once
// The garden's layer "Bye": the end of a contract. It pays the achievements, offers a recontract by
// pendant when the contract ran out, offers a photo, and otherwise runs the farewell: the present box
// with goods drawn from the dragon, the bond, and at the contract's end the album, the breeder's
// experience and the PvP team. The farewell is saved once, after its last step.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/UILayer.h"
#include "engine/anim/Tween.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"
#include "foundation/MasterEnum/Ability.h"
#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/Special.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng
class DragonData;
class UIAnimator;
class UIButton;

namespace Garden {

class UIGarden_Bye : public UILayer {
 public:
  struct StartParam {
    // Set by the photo screen when it closes after being opened from here.
    bool backFromPhoto = false;
    void Clear() { backFromPhoto = false; }
  };
  static inline eng::ProcessStatic<StartParam> startParam{};

  static constexpr MasterEnum::Item PendantMasterID = MasterEnum::Item::Item_0950;
  static constexpr MasterEnum::Item PresentMasterID = MasterEnum::Item::Item_0900;

  enum class YesNoSelect : int32_t { None = 0, Yes = 1, No = 2 };
  enum class GoodsKind : int32_t { Special = 0, Ability = 1, Money = 2 };

  // One candidate of the draw: a slot index for Special and Ability, the amount for Money.
  struct GoodsType {
    GoodsKind _kind = GoodsKind::Special;
    int32_t _value = 0;
    std::string ToString() const;
  };

  struct FarewellGoods {
    int32_t _goodsNum = 0;
    std::vector<MasterEnum::Special> _specials;
    std::vector<MasterEnum::Ability> _abilities;
    int32_t _money = 0;
    int32_t _adMoney = 0;
    std::string ToString() const;
  };

  class UIItem {
   public:
    void Initialize(eng::Transform* root);
    eng::GameObject* _root = nullptr;
    eng::Image* _icon = nullptr;
    eng::Image* _cursor = nullptr;
    UIButton* _button = nullptr;
  };

  class PendantWin {
   public:
    enum class Mode : int32_t { Use = 0, Buy = 1, Unaffordable = 2 };
    enum class Result : int32_t { None = 0, Buy = 1, Use = 2, Cancel = 3 };

    void Initialize(eng::Transform* root);
    eng::Routine CoOpen(Mode mode);
    void OnClickBuy();
    eng::Routine CoClickBuy();
    void OnClickUse();
    void OnClickCancel() { _result = Result::Cancel; }
    void SetActive(bool active);
    Result result() const { return _result; }

   private:
    eng::GameObject* _root = nullptr;
    UIAnimator* _uiAnimator = nullptr;
    eng::Text* _titleText = nullptr;
    eng::Image* _iconImage = nullptr;
    ButtonProxy _buyButton;
    ButtonProxy _useButton;
    ButtonProxy _cancelButton;
    Result _result = Result::None;
    bool _buying = false;
  };

  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;

  // The goods of a farewell, drawn with the shared generator.
  static FarewellGoods DetermineGoods(const DragonData& dragon);
  void SetSelectedItem(int32_t index);

  bool fromByeButton() const { return _fromByeButton; }
  bool recontract() const { return _recontract; }
  PendantWin& pendantWin() { return _pendantWin; }

 private:
  eng::Routine CoUpdate();
  eng::Routine CoUpdateRecontract();
  eng::Routine CoUpdateFarewell();
  eng::Routine CoYesNoSelect();
  eng::Routine CoNextButton();
  eng::Routine CoBreederExp(int32_t rank);
  eng::Routine CoPresentBoxFall();
  eng::Routine CoReceiveGoods(FarewellGoods goods, std::string dragonName);
  void ShowGoods(const FarewellGoods& goods);
  void ClearStage(bool contractOver);
  void HideAll();
  void SetInfoMessage(const std::string& message);
  bool OnPushBackKeyNo();
  static void SetFooterAndHeader(bool enable);

  ButtonProxy _nextButton;
  std::vector<UIItem> _uiItems;
  std::vector<std::string> _itemMessages;
  eng::GameObject* _dialogRoot = nullptr;
  eng::GameObject* _presentBoxStuffRoot = nullptr;
  eng::Transform* _presentBoxTrans = nullptr;
  eng::Transform* _presentBoxDropPos = nullptr;
  eng::Transform* _presentBoxFallPos = nullptr;
  eng::Transform* _presentBoxShadow = nullptr;
  int32_t _selectedItem = -1;
  eng::GameObject* _buttonYesNoRoot = nullptr;
  ButtonProxy _buttonYes;
  ButtonProxy _buttonNo;
  YesNoSelect _yesNoSelect = YesNoSelect::No;
  bool _fromByeButton = false;
  bool _recontract = false;
  PendantWin _pendantWin;
  eng::Tween _boxMove;
};

}  // namespace Garden
