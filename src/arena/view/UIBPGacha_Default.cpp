#include "arena/view/UIBPGacha_Default.h"

#include <cmath>
#include <numbers>

#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "app/InfoMessageUICtrl.h"
#include "app/ItemGetDialog.h"
#include "app/SceneSystem.h"
#include "app/SpriteManager.h"
#include "arena/AreanaStartParam.h"
#include "arena/view/BPGacha.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/random/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Item.h"
#include "pvp/PvPPrizeAward.h"
#include "savedata/GameData.h"
#include "ui/DialogWindow.h"
#include "ui/UIButton.h"
#include "ui/WaitForClickButton.h"

namespace BPGacha {

namespace {

constexpr float FallHeight = 500.f;

float Punch(float t, int32_t vibrato, float elasticity) {
  return std::sin(t * static_cast<float>(vibrato) * std::numbers::pi_v<float>) * (1.f - t) * elasticity;
}

}  // namespace

void UIBPGacha_Default::UIItem::Initialize(UIBPGacha_Default* owner, eng::Transform* root) {
  _owner = owner;
  if (root == nullptr) return;
  _root = root->gameObject();
  _shadowTrans = Layout::Require(root, "Shadow");
  _boxTrans = Layout::Require(root, "Box");
  _subRootObj = Layout::RequireNode(root, "UI");
  if (_subRootObj) {
    _canvasGroup = _subRootObj->GetComponent<eng::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = _subRootObj->AddComponent<eng::CanvasGroup>();
  }
  _numText = Layout::Require<eng::Text>(root, "UI/Num");
  _iconImage = Layout::Require<eng::Image>(root, "UI/Icon");
  _button = Layout::Require<UIButton>(root, "UI/Base");
  _cursorIamge = Layout::RequireNode(root, "UI/Cursor");
  if (_button) _button->onClick().AddListener([this] { OnClick(); });
}

void UIBPGacha_Default::UIItem::BeginFall() {
  _owner->StartCoroutine(CoFall());
}

void UIBPGacha_Default::UIItem::Open(const MasterData::Item* item, int32_t count) {
  _owner->StartCoroutine(CoOpen(item, count));
}

void UIBPGacha_Default::UIItem::SetCursor(bool shown) {
  if (_cursorIamge) _cursorIamge->SetActive(shown);
}

void UIBPGacha_Default::UIItem::SetActive(bool active) {
  if (_root) _root->SetActive(active);
}

bool UIBPGacha_Default::UIItem::IsActive() const {
  return _root != nullptr && _root->activeSelf();
}

eng::Routine UIBPGacha_Default::UIItem::CoFall() {
  _hasFallen = false;
  _hasOpened = false;
  _item = nullptr;
  SetActive(true);
  if (_subRootObj) _subRootObj->SetActive(false);
  eng::Transform* box = _boxTrans;
  eng::Transform* shadow = _shadowTrans;
  if (box == nullptr || shadow == nullptr) {
    _hasFallen = true;
    co_return;
  }
  box->localPosition({0.f, FallHeight, 0.f});
  shadow->localScale({0.f, 0.f, 0.f});
  co_await eng::WaitForSecondsRealtime(eng::Random::Range(0.f, 0.75f));
  eng::Tween fall = eng::Tween::Value(0.f, 1.f, 1.25f,
                                      [box, shadow](float t) {
                                        box->localPosition({0.f, (1.f - t) * FallHeight, 0.f});
                                        shadow->localScale({t * t, t * t, t * t});
                                      })
                        .SetEase(eng::Ease::InCirc)
                        .SetTarget(box);
  co_await fall.WaitForCompletion();
  box->localPosition({0.f, 0.f, 0.f});
  shadow->localScale({1.f, 1.f, 1.f});
  eng::Tween::Value(0.f, 1.f, 0.5f, [box](float t) {
    box->localEulerAngles({0.f, 0.f, 10.f * Punch(t, 10, 1.f)});
    const float s = 1.f + 0.03f * Punch(t, 10, 1.f);
    box->localScale({s, s, s});
  }).SetTarget(box);
  const eng::AnimationCurve& curve = VarietyParam::instance().FarewellBoxBoundCurve;
  const float length = curve.keys().empty() ? 0.f : curve.keys().back().time;
  if (length > 0.f) {
    eng::Tween::Value(0.f, length, length, [box, curve](float t) {
      box->localPosition({0.f, curve.Evaluate(t), 0.f});
    }).SetTarget(box);
  }
  if (EffectManager* effects = EffectManager::instance())
    effects->Play(MasterEnum::Effect::DragonLanding, box->position());
  if (!_owner->_boxLandingSEPlayed) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(MasterEnum::SoundEffect::BoxLanding);
    _owner->_boxLandingSEPlayed = true;
  }
  _hasFallen = true;
}

eng::Routine UIBPGacha_Default::UIItem::CoOpen(const MasterData::Item* item, int32_t count) {
  _hasOpened = false;
  if (EffectManager* effects = EffectManager::instance(); effects && _boxTrans) {
    const int32_t handle = effects->Play(MasterEnum::Effect::TreasureBoxOpen, _boxTrans->position());
    effects->SetSortingOrder(handle, 10);
  }
  co_await eng::WaitForSeconds(1.f);
  if (item == nullptr) {  // a prize row naming no item shows an empty box
    _hasOpened = true;
    co_return;
  }
  if (_subRootObj) _subRootObj->SetActive(true);
  SetCursor(false);
  if (_canvasGroup) _canvasGroup->alpha = 0.f;
  if (item->isGold()) {
    if (_iconImage) _iconImage->sprite(SpriteManager::GetSprite(SpriteAtlasID::Common, "gold_03"));
    if (_numText) _numText->text(Utility::MakeMoneyText(count));
  } else if (item->isDP()) {
    if (_iconImage) _iconImage->sprite(SpriteManager::GetSprite(SpriteAtlasID::Common, "dp_03"));
    if (_numText) _numText->text(Utility::MakeDPText(count));
  } else {
    const bool people = item->category() == MasterEnum::ItemCategory::ItemCategory_Contract ||
                        item->category() == MasterEnum::ItemCategory::ItemCategory_Accessory;
    if (_iconImage)
      _iconImage->sprite(
          SpriteManager::GetSprite(people ? SpriteAtlasID::IconsP : SpriteAtlasID::IconsB, item->iconName()));
    if (_numText) _numText->text("x" + std::to_string(count));
  }
  _item = item;
  if (_subRootObj) {
    eng::Transform* display = _subRootObj->transform();
    const eng::Vector3 laidOut = display->localPosition();
    eng::CanvasGroup* group = _canvasGroup;
    display->localPosition({0.f, 0.f, 0.f});
    eng::Tween rise = eng::Tween::Value(0.f, 1.f, 1.f, [display, group, laidOut](float t) {
                        display->localPosition({laidOut.x * t, laidOut.y * t, laidOut.z * t});
                        if (group) group->alpha = t;
                      }).SetTarget(display);
    co_await rise.WaitForCompletion();
    display->localPosition(laidOut);
  }
  _hasOpened = true;
}

void UIBPGacha_Default::UIItem::OnClick() {
  if (!_hasOpened || _item == nullptr) return;
  _owner->DisableAllItemsCursor();
  SetCursor(true);
  if (_item->isGold() || _item->isDP()) return;
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, _item->help() + "\n", Speaker);
}

void UIBPGacha_Default::OnInitialize(eng::GameObject* root) {
  eng::Transform* items = Layout::Require(root->transform(), "Items");
  for (size_t i = 0; i < _uiItems.size(); ++i) {
    _uiItems[i].Initialize(this, Layout::Require(items, "Item" + std::to_string(i)));
    _uiItems[i].SetActive(false);
  }
  _yesButton = ButtonProxy(Layout::RequireNode(root->transform(), "YesButton"), {}, LTX::Common_Next());
}

void UIBPGacha_Default::OnOpen() {
  StartCoroutine(CoUpdate());
}

void UIBPGacha_Default::OnClose() {
  GameData::Save();
}

void UIBPGacha_Default::DisableAllItemsCursor() {
  for (UIItem& box : _uiItems) box.SetCursor(false);
}

void UIBPGacha_Default::BackToArena() {
  Areana::AreanaCtrlStartParam::instance()._backFromGacha = true;
  SceneSystem::instance()->ChangeScene(SceneName::Areana);
}

eng::Routine UIBPGacha_Default::CoUpdate() {
  _boxLandingSEPlayed = false;
  for (UIItem& box : _uiItems) box.SetActive(false);
  _yesButton.SetActive(false);
  const auto prizes = PvPPrizeAward::Buy(::BPGacha::BPGacha::startParam().lotteryNum);
  if (!prizes) {
    co_await DialogWindow::CoOpenYes(LTX::BPGacha_NotEnoughBP());
    BackToArena();
    co_return;
  }
  co_await eng::WaitForSeconds(0.5f);
  if (prizes->empty()) {
    eng::Log::Error("BPGacha リザルトがゼロになりました。マスターデータの設定を確認してください");
    BackToArena();
    co_return;
  }
  const size_t shown = std::min(prizes->size(), _uiItems.size());
  for (size_t i = 0; i < shown; ++i) _uiItems[i].BeginFall();
  auto all = [this](bool (UIItem::*done)() const) {
    for (const UIItem& box : _uiItems)
      if (box.IsActive() && !(box.*done)()) return false;
    return true;
  };
  while (!all(&UIItem::hasFallen)) co_await eng::NextFrame();
  co_await eng::WaitForSeconds(0.75f);
  for (size_t i = 0; i < shown; ++i) _uiItems[i].Open((*prizes)[i]->_mstItem(), (*prizes)[i]->itemNum());
  while (!all(&UIItem::hasOpened)) co_await eng::NextFrame();
  for (size_t i = 0; i < shown; ++i) {
    const MasterData::Item* item = (*prizes)[i]->_mstItem();
    if (item && item->category() == MasterEnum::ItemCategory::ItemCategory_Contract)
      co_await ItemGetDialog::CoOpen(item, (*prizes)[i]->itemNum());
  }
  _yesButton.SetActive(true);
  co_await WaitForClickButton(_yesButton.button(), WaitForClickButton::Priority::SceneUI);
  BackToArena();
}

}  // namespace BPGacha
