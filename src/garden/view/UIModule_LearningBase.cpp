/*
 * Draws a dragon's skill slots as rows and runs the show, level-up and learning flows as
 * coroutines. The derived panel supplies slot access, texts and sounds, while the rows here hold
 * only widgets, so each flow reads the slots again through SlotSkill. Initialize must bind the
 * widgets first, because the loops index _items up to RowNum(). In the learning flow the button
 * listeners only store a number in _choice; the coroutine polls it, asks for confirmation and then
 * changes the slot.
 */
#include "garden/view/UIModule_LearningBase.h"

#include <memory>

#include "app/AudioManager.h"
#include "app/ImageExtension.h"
#include "app/InfoMessageUICtrl.h"
#include "app/SpriteAtlas.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "ui/DialogWindow.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"
#include "ui/WaitForClickButton.h"

namespace {
// Text colour of a skill that is new or has just been raised; other rows are white.
constexpr eng::Color kYellow{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};

void Show(UIButton* button, bool on) {
  if (button != nullptr) button->gameObject()->SetActive(on);
}

// Replaces whatever was bound before, so binding the same button again in a later round does not
// stack listeners.
void Listen(UIButton* button, std::function<void()> fn) {
  if (button == nullptr) return;
  button->onClick().RemoveAllListeners();
  button->onClick().AddListener(std::move(fn));
}

eng::Sprite* Icon(const std::string& name) {
  SpriteAtlas* atlas = SpriteManager::GetOrLoadAtlas(SpriteAtlasID::IconsB);
  return atlas != nullptr ? atlas->GetSprite(name) : nullptr;
}

void PlaySE(MasterEnum::SoundEffect id) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySE(id);
}
}  // namespace

// A null node leaves every pointer null, and the code that uses the row checks for that. The label
// is a parameter because the new window's button declines the skill while a row's button forgets
// one.
void UIModule_LearningBase::Item::Bind(eng::Transform* node, const std::string& forgetLabel) {
  if (node == nullptr) return;
  _root = node->gameObject();
  _icon = Layout::Require<eng::Image>(node, "Icon");
  _text = Layout::Require<eng::Text>(node, "Text");
  _forgetButton = Layout::Require<UIButton>(node, "ForgetButton");
  _selectButton = Layout::Require<UIButton>(node, "SelectButton");
  _cursor = Layout::Require<eng::Image>(node, "Cursor");
  if (auto* label = Layout::Require<eng::Text>(node, "ForgetButton/Text")) label->text(forgetLabel);
}

void UIModule_LearningBase::Item::ActivateAllButtons() {
  Show(_forgetButton, true);
  Show(_selectButton, true);
}

void UIModule_LearningBase::Item::DisableAllButtons() {
  RemoveButtonListeners();
  Show(_forgetButton, false);
  Show(_selectButton, false);
}

void UIModule_LearningBase::Item::RemoveButtonListeners() {
  if (_forgetButton != nullptr) _forgetButton->onClick().RemoveAllListeners();
  if (_selectButton != nullptr) _selectButton->onClick().RemoveAllListeners();
}

void UIModule_LearningBase::Item::SetCursor(bool on) {
  if (_cursor != nullptr) _cursor->gameObject()->SetActive(on);
}

// Calls the virtual RowNum and GetTexts, so it has to run after construction of the derived panel,
// not from the base constructor.
void UIModule_LearningBase::Initialize(eng::Transform* root) {
  if (root == nullptr) return;
  _root = root->gameObject();
  const Texts texts = GetTexts();
  _newWin.Bind(Layout::Require(root, "NewWindow/Item"), texts.dontLean);
  _items.assign(static_cast<size_t>(RowNum()), Item{});
  for (int32_t i = 0; i < RowNum(); ++i) {
    _items[static_cast<size_t>(i)].Bind(Layout::Require(root, eng::sys::Format("Item{0}", i)), texts.forget);
  }
  _nextButton = Layout::Require<UIButton>(root, "NextButton");
  if (auto* label = Layout::Require<eng::Text>(root, "NextButton/Text")) label->text(LTX::Common_Next());
  _uiAnimator = _root->GetComponent<UIAnimator>();
  if (_uiAnimator != nullptr) _uiAnimator->Initialize();
}

void UIModule_LearningBase::SetActive(bool active) {
  if (_root == nullptr) return;
  _root->SetActive(active);
  if (active && _uiAnimator != nullptr) _uiAnimator->Open();
}

void UIModule_LearningBase::SetInfoMessage(const std::string& text) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, text, InfoMessageSpeeker::Nav01);
}

// Moves the single cursor: the row whose index matches gets it and all others lose it. With four
// rows, cursor 5 matches no row and marks the new window.
void UIModule_LearningBase::SetCursorAndInfoMessage(int32_t cursor, const std::string& text) {
  SetInfoMessage(text);
  for (int32_t i = 0; i < RowNum(); ++i) _items[static_cast<size_t>(i)].SetCursor(i == cursor);
  _newWin.SetCursor(cursor == NewWinCursor());
}

// Resets a row completely before use: old listeners go, both buttons are hidden and the cursor is
// cleared. The select button then comes back only on request.
void UIModule_LearningBase::ShowRow(Item& item, int32_t index, const Skill& skill, eng::Color color, bool withSelect,
                                    bool adjustSize) {
  if (item._root != nullptr) item._root->SetActive(true);
  if (item._icon != nullptr) {
    eng::Sprite* sprite = Icon(skill.iconName);
    if (adjustSize) {
      ImageExtension::SetSpriteAndAdjustSize(item._icon, sprite);
    } else {
      item._icon->sprite(sprite);
    }
  }
  if (item._text != nullptr) {
    item._text->text(skill.name);
    item._text->color(color);
  }
  item.DisableAllButtons();
  item.SetCursor(false);
  if (!withSelect) return;
  Show(item._selectButton, true);
  // The description is copied into the listener because skill may be gone by the time of the
  // click; this is a raw capture, so the panel must outlive the binding.
  Listen(item._selectButton, [this, index, text = skill.description] { SetCursorAndInfoMessage(index, text); });
}

void UIModule_LearningBase::ShowSlots(bool withSelect) {
  for (int32_t i = 0; i < RowNum(); ++i) {
    Item& item = _items[static_cast<size_t>(i)];
    if (std::optional<Skill> held = SlotSkill(i)) {
      ShowRow(item, i, *held, eng::Color::white(), withSelect, withSelect);
    } else if (item._root != nullptr) {
      item._root->SetActive(false);
    }
  }
}

void UIModule_LearningBase::SetNewWindowActive(bool active) {
  // _root is the "NewWindow/Item" node, so its parent is the window itself.
  if (_newWin._root != nullptr) _newWin._root->transform()->parent()->gameObject()->SetActive(active);
}

void UIModule_LearningBase::ShowNewWindow(const Skill& skill) {
  SetNewWindowActive(true);
  ShowRow(_newWin, NewWinCursor(), skill, kYellow, true, true);
}

// Starts a new round of choosing. With four rows, _choice becomes 0 to 3 for a row to forget and 4
// for giving up, which Next also means here. The new window's select button keeps the listener
// that ShowRow gave it.
void UIModule_LearningBase::OfferChoice() {
  // Cleared before the caller waits; a value left from a declined round would end the wait at
  // once.
  _choice = -1;
  _newWin.ActivateAllButtons();
  Listen(_newWin._forgetButton, [this] { _choice = RowNum(); });
  Listen(_nextButton, [this] { _choice = RowNum(); });
  for (int32_t i = 0; i < RowNum(); ++i) {
    Item& item = _items[static_cast<size_t>(i)];
    std::optional<Skill> held = SlotSkill(i);
    if (!held) continue;
    item.ActivateAllButtons();
    Listen(item._forgetButton, [this, i] { _choice = i; });
    Listen(item._selectButton, [this, i, text = held->description] { SetCursorAndInfoMessage(i, text); });
  }
}

// The parameters are taken by value, so they live in the coroutine frame across the waits.
eng::Routine UIModule_LearningBase::CoShow(Skill highlight, eng::Color color) {
  co_await eng::WaitForEndOfFrame{};
  SetActive(true);
  SetNewWindowActive(false);
  for (int32_t i = 0; i < RowNum(); ++i) {
    Item& item = _items[static_cast<size_t>(i)];
    if (std::optional<Skill> held = SlotSkill(i)) {
      ShowRow(item, i, *held, held->id == highlight.id ? color : eng::Color::white(), false, false);
    } else if (item._root != nullptr) {
      item._root->SetActive(false);
    }
  }
  co_await eng::NextFrame{};
}

// Raises held skills by kind: a listed skill whose kind is in no slot is ignored, and if the list
// names a kind twice, its first entry wins. Slots are written before Next is awaited.
eng::Routine UIModule_LearningBase::CoLevelUp(std::vector<Skill> list) {
  co_await eng::WaitForEndOfFrame{};
  SetActive(true);
  PlaySE(LevelUpSE());
  SetNewWindowActive(false);
  for (int32_t i = 0; i < RowNum(); ++i) {
    Item& item = _items[static_cast<size_t>(i)];
    std::optional<Skill> held = SlotSkill(i);
    if (!held) {
      if (item._root != nullptr) item._root->SetActive(false);
      continue;
    }
    eng::Color color = eng::Color::white();
    for (const Skill& raised : list) {
      if (raised.kind != held->kind) continue;
      WriteSlot(i, raised.id);
      // The row below must show the raised skill, not the copy read before the write.
      held = raised;
      color = kYellow;
      break;
    }
    ShowRow(item, i, *held, color, true, false);
  }
  co_await WaitForClickButton(_nextButton, WaitForClickButton::Priority::SceneUI);
}

// Puts the skill into a slot at once if one fits; otherwise the player has to forget a held skill
// or give up the new one. Ends after a final press of Next.
eng::Routine UIModule_LearningBase::CoLearning(Skill newSkill) {
  co_await eng::WaitForEndOfFrame{};
  SetActive(true);
  // Reset on each run; only a confirmed give-up changes it.
  _learningResult = LeanringResult::Learned;
  SetNewWindowActive(false);
  int32_t slot = -1;
  for (int32_t i = 0; i < RowNum(); ++i) {
    std::optional<Skill> held = SlotSkill(i);
    // A slot of the same kind beats an empty one, wherever it lies. With slots A, empty, empty, B,
    // learning kind B first picks 1 and then 3; learning kind C stays at 1.
    if (held && held->kind == newSkill.kind) {
      slot = i;
    } else if (!held && slot < 0) {
      slot = i;
    }
  }
  ShowSlots(true);
  const Texts texts = GetTexts();
  PlaySE(LearnSE());
  SetInfoMessage(eng::sys::Format(texts.lean, newSkill.name));
  if (slot >= 0) {
    // ShowSlots has just hidden this row if the slot was empty; ShowRow activates it again with
    // the new skill.
    ShowRow(_items[static_cast<size_t>(slot)], slot, newSkill, kYellow, true, true);
    WriteSlot(slot, newSkill.id);
    UpdateAchievement();
    co_await WaitForClickButton(_nextButton, WaitForClickButton::Priority::SceneUI);
    co_return;
  }
  ShowNewWindow(newSkill);
  // This press only closes the announcement. From the first OfferChoice on, Next means giving up.
  co_await WaitForClickButton(_nextButton, WaitForClickButton::Priority::SceneUI);

  const int32_t giveUp = RowNum();
  while (true) {
    SetInfoMessage(texts.needForget);
    OfferChoice();
    co_await eng::WaitUntil([this] { return _choice >= 0; });
    // Copied because the listeners stay bound during the dialog and could still change _choice.
    const int32_t chosen = _choice;
    const std::string question =
        chosen == giveUp
            ? eng::sys::Format(texts.confirmGiveup, newSkill.name)
            : eng::sys::Format(texts.confirmForget, SlotSkill(chosen) ? SlotSkill(chosen)->name : std::string());
    co_await DialogWindow::CoOpenYesNo(question);
    // Any answer but Yes changes nothing and returns to the prompt with fresh listeners.
    if (DialogWindow::result() != DialogWindow::Result::Yes) continue;

    // Removes the give-up listener, since the last press of Next must only close the panel.
    if (_nextButton != nullptr) _nextButton->onClick().RemoveAllListeners();
    SetNewWindowActive(false);
    _newWin.DisableAllButtons();
    for (Item& item : _items) item.DisableAllButtons();
    if (chosen == giveUp) {
      SetInfoMessage(eng::sys::Format(texts.doneGiveup, newSkill.name));
      _learningResult = LeanringResult::NotLearned;
    } else {
      // Must be read before WriteSlot, after which the slot no longer holds the old skill.
      const std::string oldName = SlotSkill(chosen) ? SlotSkill(chosen)->name : std::string();
      WriteSlot(chosen, newSkill.id);
      ShowRow(_items[static_cast<size_t>(chosen)], chosen, newSkill, kYellow, false, true);
      SetInfoMessage(eng::sys::Format(texts.doneForget, oldName, newSkill.name));
    }
    break;
  }
  UpdateAchievement();
  co_await WaitForClickButton(_nextButton, WaitForClickButton::Priority::SceneUI);
}
