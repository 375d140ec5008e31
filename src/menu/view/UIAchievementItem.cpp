/*
 * Binds one achievement cell to its nodes and fills it from an Achievement entry. Initialize looks
 * the nodes up once, and the later calls skip those that are null. The list screen then calls Set,
 * SetCursor and OnClick each time it fills a page, so a cell can show different entries over time
 * and each call has to replace what the previous one left.
 */
#include "menu/view/UIAchievementItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "masterdata/Achievement.h"
#include "menu/Achievement.h"
#include "savedata/GameData.h"
#include "savedata/UtilityPlayer.h"
#include "ui/UIButton.h"

namespace Header {

namespace {
// Changes the node only when its state differs, so refilling a cell does not switch nodes
// needlessly.
void Show(eng::GameObject* go, bool shown) {
  if (go != nullptr && go->activeSelf() != shown) go->SetActive(shown);
}
void SetText(eng::Text* text, const std::string& value) {
  if (text != nullptr) text->text(value);
}
}  // namespace

void UIAchievementItem::Initialize(UIScrollItemsRoot*, eng::GameObject* node) {
  _root = node;
  // Without a node the other pointers stay null and IsActive reports false.
  if (node == nullptr) return;
  eng::Transform* t = node->transform();
  _levelText = Layout::Require<eng::Text>(t, "LevelText");
  _select = Layout::RequireNode(t, "Select");
  _explain = Layout::Require<eng::Text>(t, "Explain");
  _progress = Layout::RequireNode(t, "Progress");
  if (_progress != nullptr) {
    _progressText = Layout::Require<eng::Text>(_progress->transform(), "ProgressText");
    _progressBar = Layout::Require<eng::Image>(_progress->transform(), "ProgressBar");
  }
  _progress2 = Layout::Require<eng::Text>(t, "Progress2");
  _goldAmount = Layout::Require<eng::Text>(t, "GoldAmount");
  _clearMark = Layout::RequireNode(t, "ClearMark");
  SetText(Layout::Require<eng::Text>(t, "GoldTitle"), LTX::AchievementUI_GoldTitle());
  _button = Layout::Require<UIButton>(t, "Button");
  if (_button != nullptr) _button->onClick().RemoveAllListeners();
}

void UIAchievementItem::SetActive(bool active) {
  Show(_root, active);
}

bool UIAchievementItem::IsActive() const {
  return _root != nullptr && _root->activeSelf();
}

void UIAchievementItem::Set(const Achievement& entry) {
  const MasterData::Achievement* row = entry.mstData();
  // An entry without its master row leaves the cell's previous contents as they are.
  if (row == nullptr) return;
  const AchievementData::Progress& progress = entry.progressData();
  SetText(_levelText, std::to_string(row->level()));
  SetText(_explain, row->explain().current);
  // The two progress displays exclude each other: the fast-clear kind shows the contract turns in
  // Progress2, other kinds show the bar with its count.
  const bool fastClear = row->kind() == MasterEnum::AchievementKind::FastClear;
  Show(_progress, !fastClear);
  Show(_progress2 != nullptr ? _progress2->gameObject() : nullptr, fastClear);
  if (fastClear) {
    const auto game = GameData::current();
    if (game != nullptr && game->currentDragon != nullptr)
      SetText(_progress2, Utility::MakeContractTurnProgressText(*game->currentDragon));
  } else {
    // A progress of 3 out of 10 reads "3/10"; the bar takes its fill from the entry's own rate.
    SetText(_progressText, eng::sys::Format("{0}/{1}", progress.progress, progress.progressMax));
    if (_progressBar != nullptr) _progressBar->fillAmount(entry.progressFillRate());
  }
  // The mark stands for a reward that can be received now.
  Show(_clearMark, entry.canReceive());
  SetText(_goldAmount, Utility::MakeMoneyText(row->reward()));
}

void UIAchievementItem::SetCursor(bool shown) {
  Show(_select, shown);
}

void UIAchievementItem::OnClick(std::function<void(UIAchievementItem*)> action) {
  if (_button == nullptr) return;
  // The old listener goes first; otherwise a refilled cell would run one action per fill on a
  // single tap.
  _button->onClick().RemoveAllListeners();
  _button->onClick().AddListener([this, action = std::move(action)] { action(this); });
}

}  // namespace Header
