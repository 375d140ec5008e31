/*
 * Celebrates a new arena rank in one coroutine and then hands the scene to the next result screen.
 * The dragon moves to the centre and poses, effects and sounds play, and a touch leads on to the
 * rank medals. If the result changed the food limits, a dialog compares the old and new numbers.
 * That dialog is looked up in the layer once, at initialization, and kept hidden until then. The
 * effects keep running behind the medals and the dialog and are stopped just before the screen
 * changes.
 */
#include "arena/view/UIResult_RankUp.h"

#include <array>
#include <string>

#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "arena/ResultSequence.h"
#include "arena/view/ResultCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/DragonRace.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"
#include "ui/WaitForClickButton.h"
#include "ui/WaitForTouchDisplay.h"

namespace Result {

namespace {
constexpr int32_t kEffectSortingOrder = 2;

void PlaySE(MasterEnum::SoundEffect id) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(id);
}

// Levels count from 1, and anything other than 1 or 2 gets the Lv3 label.
const std::string& LimitLabel(int32_t level) {
  if (level == 1) return LTX::Garden_Inventory_FoodLimitLv1();
  if (level == 2) return LTX::Garden_Inventory_FoodLimitLv2();
  return LTX::Garden_Inventory_FoodLimitLv3();
}
}  // namespace

// Only the new number is coloured: 3 and 5 give a plain 3 and a yellow 5, by rich-text tags the
// text component has to interpret.
void UIResult_RankUp::FoodLimitDialog::Item::Set(int32_t prev, int32_t now) {
  if (_prev) _prev->text(std::to_string(prev));
  if (_now) _now->text(eng::sys::Format("<color=yellow>{0}</color>", now));
}

// Finds the dialog's parts by node name and leaves it hidden. Most pointers are tested before use
// here and in CoOpen, so a part that was not found is left out of the display.
void UIResult_RankUp::FoodLimitDialog::Initialize(eng::GameObject* layerRoot) {
  eng::Transform* dialog = Layout::Require(layerRoot->transform(), "FoodLimitDialog");
  _root = Layout::NodeOf(dialog);
  _uiAnimator = _root ? _root->GetComponent<UIAnimator>() : nullptr;
  _text = Layout::Require<eng::Text>(dialog, "Image/Text");
  _button = ButtonProxy(Layout::RequireNode(dialog, "Image/Button"), {}, LTX::Common_OK());
  if (eng::Transform* items = Layout::Require(dialog, "Image/Items")) {
    // Rows are looked up by name, Item0 upwards, with the child count as the limit; the children's
    // own order in the layout does not matter.
    for (int32_t i = 0; i < static_cast<int32_t>(items->childCount()); ++i) {
      eng::Transform* row = Layout::Require(items, "Item" + std::to_string(i));
      if (row == nullptr) continue;
      Item item;
      item._label = Layout::Require<eng::Text>(row, "Base/Text");
      item._prev = Layout::Require<eng::Text>(row, "Prev");
      item._now = Layout::Require<eng::Text>(row, "Now");
      // Row indices start at 0 and levels at 1, so Item0 gets the Lv1 label.
      if (item._label) item._label->text(LimitLabel(i + 1));
      _items.push_back(item);
    }
  }
  // The plane is looked up from the layer root and not from the dialog, so it has to be switched
  // on and off separately.
  _blackPlane = Layout::RequireNode(layerRoot->transform(), "RawImage");
  SetActive(false);
}

// Each node is checked on its own, since CoOpen shows the plane before the dialog and the two can
// differ for a moment.
void UIResult_RankUp::FoodLimitDialog::SetActive(bool active) {
  if (_root && _root->activeSelf() != active) _root->SetActive(active);
  if (_blackPlane && _blackPlane->activeSelf() != active) _blackPlane->SetActive(active);
}

eng::Routine UIResult_RankUp::FoodLimitDialog::CoOpen(int32_t rank, Garden::FoodConsumeLimit prevLimit,
                                                      Garden::FoodConsumeLimit nowLimit) {
  // The plane goes up first and the dialog follows at the end of the frame. The texts are then set
  // with no wait in between, before the opening animation starts.
  if (_blackPlane) _blackPlane->SetActive(true);
  co_await eng::WaitForEndOfFrame();
  if (_root) _root->SetActive(true);
  if (_text)
    _text->text(eng::sys::Format(LTX::BattleResult_FoodLimitDialog_Ranup(),
                                 Utility::SafeGetArrayElem(AppConst::AreanaRankTitle(), rank)));
  // The order normal, rare, king must match Item0, Item1, Item2 in the layout, because values are
  // paired with rows by index alone.
  const std::array<std::pair<int32_t, int32_t>, 3> rows = {
      {{prevLimit.normal, nowLimit.normal}, {prevLimit.rare, nowLimit.rare}, {prevLimit.king, nowLimit.king}}};
  // Bounded by both sizes, so a layout with fewer than three rows shows just the first limits.
  for (size_t i = 0; i < rows.size() && i < _items.size(); ++i) _items[i].Set(rows[i].first, rows[i].second);
  PlaySE(MasterEnum::SoundEffect::JingleFoodLimitDialog);
  if (_uiAnimator) _uiAnimator->Open();
  co_await WaitForClickButton(_button.button(), WaitForClickButton::Priority::SceneUIDialog);
  SetActive(false);
}

// Runs the whole screen from start to end. ChangeNextUI at the bottom is the way out, so every
// step before it has to finish for the result to go on.
eng::Routine UIResult_RankUp::CoOpen() {
  ResultCtrl* scene = GetParentScene<ResultCtrl>();
  if (scene == nullptr) co_return;
  const ResultCtrl::StartParam& param = ResultCtrl::startParam();
  _foodLimitDialog.SetActive(false);
  scene->DragonMoveToCenter();
  co_await eng::WaitForSeconds(0.5f);
  scene->SetDragonAnimation(SpriteAnim::AnimationName::Battle_Win);
  if (scene->dragonRaceData()) PlaySE(scene->dragonRaceData()->voice1());
  co_await eng::WaitForSeconds(VarietyParam::instance().BattleResultDragonPoseDuration);
  scene->SetDragonAnimation(SpriteAnim::AnimationName::Battle_Idle);
  const int32_t rank = param._rankupRank;
  // The handles are kept so that the three effects can be stopped together at the end.
  std::vector<int32_t> handles;
  if (EffectManager* effects = EffectManager::instance()) {
    for (MasterEnum::Effect id :
         {ResultSequence::RankUpEffect(rank), MasterEnum::Effect::DragonRankupSaturated, MasterEnum::Effect::Chip}) {
      const int32_t handle = effects->Play(id);
      effects->SetSortingOrder(handle, kEffectSortingOrder);
      handles.push_back(handle);
    }
  }
  PlaySE(MasterEnum::SoundEffect::Audience);
  PlaySE(MasterEnum::SoundEffect::JingleAreanaRankUp);
  // The touch wait starts half a second after the effects, so a tap made before that does not skip
  // them.
  co_await eng::WaitForSeconds(0.5f);
  co_await WaitForTouchDisplay(WaitForTouchDisplay::Priority::SceneUI);
  const auto game = GameData::current();
  if (game && game->medalData) {
    // Medals are checked one after another, each awaited before the next; the callback passed
    // along answers true every time.
    for (MasterEnum::Medal medal : ResultSequence::RankUpMedals(*game, param))
      co_await game->medalData->CoCheckAchieve(medal, std::function<bool()>([] { return true; }));
  }
  // Without a change there is no value here, and the dialog is skipped.
  if (const auto change = ResultSequence::FoodLimitChange(param))
    co_await _foodLimitDialog.CoOpen(rank, change->first, change->second);
  // The manager is fetched again because many frames may have passed since the effects were
  // started.
  if (EffectManager* effects = EffectManager::instance()) effects->Stop(handles);
  scene->ChangeNextUI();
}

}  // namespace Result
