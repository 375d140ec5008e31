/*
 * Runs a two-page dragon panel laid out under Win0 (record and gauges) and Win1 (abilities and
 * specials). OnInitialize has to come first: it looks up the widgets and hooks the arrows, swipes,
 * slot buttons and, in garden mode, renaming. OnOpen then stores the dragon and goes through
 * ChangePage, which shows one window and refills it from the stored dragon. Widgets the layout
 * lacks stay null and are skipped when a page is filled. Slot taps and the garden comment both end
 * up in the shared info message window.
 */
#include "app/UIModule_StatusView.h"

#include <string>
#include <utility>

#include "app/InfoMessageUICtrl.h"
#include "app/SpriteAtlas.h"
#include "app/SpriteManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/AppConst.h"
#include "foundation/AppPath.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Ability.h"
#include "masterdata/AbilityKind.h"
#include "masterdata/DragonPersonality.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Special.h"
#include "savedata/UtilityPlayer.h"
#include "ui/DialogWindow.h"
#include "ui/SwipeScrollPanel.h"
#include "ui/UIButton.h"

namespace {
eng::Sprite* Sprite(SpriteAtlasID atlasId, const std::string& name) {
  SpriteAtlas* atlas = SpriteManager::GetOrLoadAtlas(atlasId);
  return atlas != nullptr ? atlas->GetSprite(name) : nullptr;
}

void SetText(eng::Text* text, const std::string& value) {
  if (text != nullptr) text->text(value);
}

// The target page is fixed per window, Win0 leading to 1 and Win1 to 0, so the finger's direction
// plays no part. The handler keeps a raw view pointer, so the view has to live as long as the
// panel can report swipes.
void BindSwipe(eng::Transform* win, UIModule_StatusView* view, int32_t toPage) {
  auto* swipe = Layout::Require<SwipeScrollPanel>(win, "SwipePanel");
  if (swipe == nullptr) return;
  swipe->OnDetectSwipe.Add([view, toPage](const eng::TouchFinger&) { view->ChangePage(toPage); });
}

// `text` refers to a member of the view; it keeps its former value, null at first, when the row is
// absent.
void BindRow(eng::Transform* root, const char* row, const std::string& label, eng::Text*& text) {
  eng::Transform* node = Layout::RequireRecursive(root, row);
  if (node == nullptr) return;
  SetText(Layout::Require<eng::Text>(node, "Label"), label);
  text = Layout::Require<eng::Text>(node, "Text");
}
}  // namespace

// A null status ends the loop at once, and a missing node skips just that gauge. Node names count
// from 0 but sprite names from 1 with two digits, so i = 0 pairs Item0 with st_gauge_bar_01.
void UIModule_StatusView::BindGuages(eng::Transform* status, std::array<GuageItem, 6>& items) {
  for (size_t i = 0; status != nullptr && i < items.size(); ++i) {
    eng::Transform* item = Layout::Require(status, eng::sys::Format("Item{0}", i));
    if (item == nullptr) continue;
    GuageItem& g = items[i];
    g.guageImage = Layout::Require<eng::Image>(item, "Guage");
    g.valueText = Layout::Require<eng::Text>(item, "Value");
    g.addValueText = Layout::Require<eng::Text>(item, "AddValue");
    g.labelText = Layout::Require<eng::Text>(item, "Label");
    if (g.guageImage != nullptr) {
      g.guageImage->sprite(Sprite(SpriteAtlasID::Common, eng::sys::Format("st_gauge_bar_{0:D2}", i + 1)));
    }
    const auto& labels = AppConst::StatusLabelArray();
    // A gauge beyond the end of the label table keeps the text the layout gave it.
    if (i < labels.size()) SetText(g.labelText, labels[i]);
  }
}

// The node must not be null, as it is dereferenced at once; OnInitialize checks it before calling.
// The cursor starts hidden because no slot is chosen until a tap.
void UIModule_StatusView::BindSkill(eng::Transform* node, SkillItem& item) {
  item.root = node->gameObject();
  item.iconImage = Layout::Require<eng::Image>(node, "Icon");
  item.nameText = Layout::Require<eng::Text>(node, "Text");
  item.cursorImage = Layout::Require<eng::Image>(node, "Cursor");
  if (item.cursorImage != nullptr) item.cursorImage->gameObject()->SetActive(false);
}

// Index i must mean the same status in the gauges, both value arrays, StatusElement, the race's
// rates and StatusMaxValueArray, so a change of order in one has to be made in all.
void UIModule_StatusView::ShowGuages(std::array<GuageItem, 6>& guageItems, const DragonData& dragon) {
  const DragonData::Statuses finals = dragon.GetStatusValues();
  const DragonData::Statuses added = dragon.GetAddedStatusValues();
  const VarietyParam& param = VarietyParam::instance();
  for (size_t i = 0; i < guageItems.size(); ++i) {
    GuageItem& g = guageItems[i];
    const eng::Color color = Utility::GetStatusColorByGrowRate(static_cast<StatusElement>(i),
                                                               dragon.raceData ? dragon.raceData->statusRates()[i] : 0);
    if (g.valueText != nullptr) {
      g.valueText->text(std::to_string(finals[i]));
      g.valueText->color(color);
    }
    if (g.labelText != nullptr) g.labelText->color(color);
    if (g.addValueText != nullptr) {
      // A zero bonus hides the text. The plus sign comes from the format and the minus from the
      // number itself: 12 gives (+12), -3 gives (-3).
      const bool shown = added[i] != 0;
      g.addValueText->gameObject()->SetActive(shown);
      if (shown) {
        g.addValueText->text(added[i] > 0 ? eng::sys::Format("(+{0})", added[i]) : eng::sys::Format("({0})", added[i]));
        g.addValueText->color(added[i] > 0 ? param.GoodStatusColor : param.NotGoodStatusColor);
      }
    }
    if (eng::Image* gauge = g.guageImage) {
      // A tween left from an earlier fill would go on writing fillAmount against the new one, so
      // it is stopped before the reset to 0. It is found by its target, which is why the new tween
      // is tagged with SetTarget.
      eng::Tween::KillTarget(gauge);
      gauge->fillAmount(0.f);
      // The casts keep the fraction: 150 against a maximum of 600 fills the bar to 0.25, where
      // integer division would give 0.
      const float goal = static_cast<float>(finals[i]) / static_cast<float>(AppConst::StatusMaxValueArray[i]);
      eng::Tween::To([gauge] { return gauge->fillAmount(); }, [gauge](float v) { gauge->fillAmount(v); }, goal, 0.5f)
          .SetTarget(gauge);
    }
  }
}

void UIModule_StatusView::ShowSkills(std::array<SkillItem, 4>& abilityItems, std::array<SkillItem, 3>& specialItems,
                                     const DragonData& dragon) {
  for (size_t i = 0; i < abilityItems.size(); ++i) {
    // Slots beyond the dragon's ability list get null and are hidden. An entry also counts as
    // empty when its __ID is 0 or its master data is absent, the same test OnClickAbility makes.
    const auto& slot = i < dragon.abilities.size() ? dragon.abilities[i] : nullptr;
    const bool filled = slot != nullptr && slot->__ID != 0 && slot->data != nullptr;
    // A filled ability without kind data still shows its name, with an empty icon name.
    ShowSkill(abilityItems[i], filled, filled ? slot->data->name().current : "",
              filled && slot->kindData != nullptr ? slot->kindData->iconName() : "");
  }
  for (size_t i = 0; i < specialItems.size(); ++i) {
    const int32_t slot = static_cast<int32_t>(i);
    const MasterData::Special* row = dragon.specials ? dragon.specials->GetData(slot) : nullptr;
    // A row alone is not enough: an item equal to the value-initialised enum marks an empty slot.
    const bool filled = row != nullptr && dragon.specials->Item(slot) != MasterEnum::Special{};
    ShowSkill(specialItems[i], filled, filled ? row->name().current : "", filled ? row->iconName() : "");
  }
}

// The mode is stored before the lookups because it decides whether the rename widgets are bound;
// in album mode they stay null and OnClickRename returns at once. Call this once per view, since
// the arrow, swipe and rename handlers are added without removing earlier ones.
void UIModule_StatusView::OnInitialize(eng::Transform* rootTrans, Mode viewMode) {
  mode = viewMode;
  if (rootTrans == nullptr) return;
  for (const char* arrow : {"LeftArrow", "RightArrow"}) {
    if (auto* button = Layout::RequireRecursive<UIButton>(rootTrans, arrow)) {
      // Both arrows can share a handler because, with two pages, the next and the previous page
      // are the same.
      button->onClick().AddListener([this] { OnClickPageRight(); });
    }
  }
  if (eng::Transform* win0 = Layout::RequireRecursive(rootTrans, "Win0")) {
    statusWinRoot = win0->gameObject();
    BindSwipe(win0, this, 1);
    dragonNameText = Layout::RequireRecursive<eng::Text>(win0, "Name/Name");
    dragonRankImage = Layout::RequireRecursive<eng::Image>(win0, "Name/Rank");
    if (mode == Mode::Garden) {
      dragonRenameButton = Layout::RequireRecursive<UIButton>(win0, "Name/RenameButton");
      if (dragonRenameButton != nullptr) {
        dragonRenameButtonText = dragonRenameButton->gameObject()->GetComponentInChildren<eng::Text>(true);
        SetText(dragonRenameButtonText, LTX::StatusView_RenameButton());
        dragonRenameButton->onClick().AddListener([this] { OnClickRename(); });
      }
      dragonNameInputField = Layout::RequireRecursive<eng::InputField>(win0, "Name/InputField");
      if (dragonNameInputField != nullptr) {
        dragonNameInputField->onEndEdit.AddListener([this](std::string name) { OnEndEditName(std::move(name)); });
      }
    }
    BindRow(win0, "Contract", LTX::SideBySideUI_Turn(), contractText);
    BindRow(win0, "Race", LTX::SideBySideUI_Race(), raceText);
    BindRow(win0, "Personality", LTX::SideBySideUI_Personality(), personalityText);
    BindRow(win0, "Result", LTX::SideBySideUI_Record(), resultText);
    BindRow(win0, "Prize", LTX::SideBySideUI_Prize(), prizeText);
    BindGuages(Layout::RequireRecursive(win0, "Status"), guageItems);
  }
  if (eng::Transform* win1 = Layout::RequireRecursive(rootTrans, "Win1")) {
    skillsWinRoot = win1->gameObject();
    BindSwipe(win1, this, 0);
    // Serves both kinds of slot, with `ability` choosing the click handler. Old listeners are
    // cleared so that a tap runs one handler, and the index is captured by value because the loop
    // variable is gone by then.
    auto bindSlot = [this, win1](SkillItem& item, const std::string& name, bool ability, int32_t index) {
      eng::Transform* node = Layout::RequireRecursive(win1, name);
      if (node == nullptr) return;
      BindSkill(node, item);
      if (auto* button = Layout::Require<UIButton>(node, "Button")) {
        button->onClick().RemoveAllListeners();
        if (ability) {
          button->onClick().AddListener([this, index] { OnClickAbility(index); });
        } else {
          button->onClick().AddListener([this, index] { OnClickSpecial(index); });
        }
      }
    };
    // The number in the node name, Abi0 to Abi3 and Sp0 to Sp2, is also the index into the
    // dragon's data, so both must keep the same order.
    for (int32_t i = 0; i < 4; ++i)
      bindSlot(abilityItems[static_cast<size_t>(i)], eng::sys::Format("Abi{0}", i), true, i);
    for (int32_t i = 0; i < 3; ++i)
      bindSlot(specialItems[static_cast<size_t>(i)], eng::sys::Format("Sp{0}", i), false, i);
  }
}

// Shares ownership of the dragon, so a rename changes the very object the caller passed. The
// comment must be stored before ChangePage(0), which displays it in garden mode. A null
// battleResult clears the override of an earlier opening.
void UIModule_StatusView::OnOpen(std::shared_ptr<DragonData> dragon,
                                 std::shared_ptr<DragonData::BattleResult> battleResult, std::string statusComment) {
  dragonData = std::move(dragon);
  overrideBattleResult = std::move(battleResult);
  if (mode == Mode::Garden) stCommentText = std::move(statusComment);
  ChangePage(0);
}

// An index other than 0 or 1 leaves the current page alone. Asking for page 0 while it is shown
// refills it and restarts the gauges from empty.
void UIModule_StatusView::ChangePage(int32_t index) {
  if (index != 0 && index != 1) return;
  _pageIndex = index;
  if (statusWinRoot != nullptr) statusWinRoot->SetActive(index == 0);
  if (skillsWinRoot != nullptr) skillsWinRoot->SetActive(index == 1);
  if (index == 0) {
    OpenStatusPage();
  } else {
    OpenSkillsPage();
  }
}

// 0 goes to 1 and 1 to 0, while the initial -1 goes to 0.
void UIModule_StatusView::OnClickPageLeft() {
  ChangePage((_pageIndex + 1) % 2);
}
void UIModule_StatusView::OnClickPageRight() {
  ChangePage((_pageIndex + 1) % 2);
}

void UIModule_StatusView::OpenStatusPage() {
  if (dragonData == nullptr) return;
  const DragonData& dragon = *dragonData;
  SetText(dragonNameText, dragon.name.value_or(""));
  if (dragonRankImage != nullptr)
    dragonRankImage->sprite(Sprite(SpriteAtlasID::IconsB, AppPath::RankIconName(dragon.rank)));
  SetText(contractText, mode == Mode::Garden ? Utility::MakeContractTurnProgressText(dragon) : "-------");
  SetText(raceText, dragon.raceData != nullptr ? dragon.raceData->name().current : "");
  const MasterData::DragonPersonality* personality = MasterData::DragonPersonality::Select(dragon.personality);
  SetText(personalityText, personality != nullptr ? personality->name().current : "");
  // The result given to OnOpen wins over the dragon's own. With neither, the text is still built,
  // from 0 battles and 0 wins.
  const DragonData::BattleResult* record =
      overrideBattleResult ? overrideBattleResult.get() : dragon.battleResult.get();
  SetText(resultText, eng::sys::Format(LTX::StatusView_BattleResult(), record ? record->totalBattle : 0,
                                       record ? record->totalWin : 0));
  SetText(prizeText, Utility::MakeMoneyText(dragon.prize));
  ShowGuages(guageItems, dragon);
  if (mode == Mode::Garden) {
    // Coming back to this page hides a name field left open, and the comment replaces the help
    // text of a tapped slot.
    if (dragonNameInputField != nullptr) dragonNameInputField->gameObject()->SetActive(false);
    SetInfoMessage(stCommentText);
  }
}

// The cursor is cleared for filled and empty slots alike, so refilling the page drops an earlier
// choice. An empty slot keeps its old name and icon, unseen while its root is inactive.
void UIModule_StatusView::ShowSkill(SkillItem& item, bool filled, const std::string& name,
                                    const std::string& iconName) {
  if (item.root != nullptr) item.root->SetActive(filled);
  if (item.cursorImage != nullptr) item.cursorImage->gameObject()->SetActive(false);
  if (!filled) return;
  SetText(item.nameText, name);
  if (item.iconImage != nullptr) item.iconImage->sprite(Sprite(SpriteAtlasID::IconsB, iconName));
}

void UIModule_StatusView::OpenSkillsPage() {
  if (dragonData != nullptr) ShowSkills(abilityItems, specialItems, *dragonData);
}

void UIModule_StatusView::OnClickAbility(int32_t index) {
  if (dragonData == nullptr || index < 0 || index >= static_cast<int32_t>(dragonData->abilities.size())) return;
  const auto& slot = dragonData->abilities[static_cast<size_t>(index)];
  if (slot == nullptr || slot->__ID == 0 || slot->data == nullptr) return;
  SetInfoMessage(slot->data->text());
  SetCursorAbility(index);
  // No slot has index -1, so this clears the other row and leaves one cursor across abilities and
  // specials.
  SetCursorSpecial(-1);
}

// Works like OnClickAbility, with the range checked before the slot is read. A tap on an empty
// slot changes neither message nor cursors.
void UIModule_StatusView::OnClickSpecial(int32_t index) {
  if (dragonData == nullptr || dragonData->specials == nullptr || index < 0 ||
      index >= dragonData->specials->Length()) {
    return;
  }
  const MasterData::Special* row = dragonData->specials->GetData(index);
  if (row == nullptr || dragonData->specials->Item(index) == MasterEnum::Special{}) return;
  SetInfoMessage(row->help());
  SetCursorSpecial(index);
  SetCursorAbility(-1);
}

// Sets all the cursors instead of remembering the last one, so an index outside the array switches
// them all off.
void UIModule_StatusView::SetCursorAbility(int32_t index) {
  for (size_t i = 0; i < abilityItems.size(); ++i) {
    if (abilityItems[i].cursorImage != nullptr) {
      abilityItems[i].cursorImage->gameObject()->SetActive(static_cast<int32_t>(i) == index);
    }
  }
}

void UIModule_StatusView::SetCursorSpecial(int32_t index) {
  for (size_t i = 0; i < specialItems.size(); ++i) {
    if (specialItems[i].cursorImage != nullptr) {
      specialItems[i].cursorImage->gameObject()->SetActive(static_cast<int32_t>(i) == index);
    }
  }
}

void UIModule_StatusView::OnClickRename() {
  if (dragonNameInputField == nullptr || dragonData == nullptr) return;
  // The end of an edit and the button press can arrive together; the field must not reopen at once.
  const double since = (eng::sys::DateTime::Now() - lastEndEditDate).TotalSeconds();
  // A press 0.3 s after the end of an edit is ignored; one after 0.6 s opens the field.
  if (since < RenameGuardSeconds) return;
  dragonNameInputField->gameObject()->SetActive(true);
  dragonNameInputField->SetTextWithoutNotify(dragonData->name.value_or(""));
  dragonNameInputField->ActivateInputField();
  // Stays locked until OnEndEditName unlocks it, so a second press cannot reset the text being
  // typed.
  if (dragonRenameButton != nullptr) dragonRenameButton->interactable(false);
}

// An accepted name goes to the label and the dragon object. A rejected one changes neither, and
// the dialog shows the message from the check.
void UIModule_StatusView::OnEndEditName(std::string newName) {
  std::string message;
  if (Utility::NameCheckNotBlank(message, newName)) {
    SetText(dragonNameText, newName);
    if (dragonData != nullptr) dragonData->name = newName;
  } else {
    DialogWindow::OpenYes(message);
  }
  // Stamped for accepted and rejected names alike, since the guard in OnClickRename depends on
  // when the edit ended, not on its outcome.
  lastEndEditDate = eng::sys::DateTime::Now();
  if (dragonNameInputField != nullptr) dragonNameInputField->gameObject()->SetActive(false);
  if (dragonRenameButton != nullptr) dragonRenameButton->interactable(true);
}

// The message is dropped while no message window exists.
void UIModule_StatusView::SetInfoMessage(const std::string& msg) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, msg, InfoMessageSpeeker::Nav01);
}
