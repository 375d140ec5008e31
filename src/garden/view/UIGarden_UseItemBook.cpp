/*
 * Implements the hooks of the skill-book base once for both row types, reaching everything
 * specific through Rows. The base first asks book and HasConflict, then runs CoShowConflict or
 * CoLearn, and finally hides the panel. Several hooks read the static startParam anew, so it must
 * stay set until the base is done with them.
 */
#include "garden/view/UIGarden_UseItemBook.h"

#include "app/InfoMessageUICtrl.h"
#include "garden/view/GrowUPUIRoot.h"
#include "garden/view/UIGarden_UseItemAbility.h"
#include "garden/view/UIGarden_UseItemSpecial.h"
#include "masterdata/Ability.h"
#include "masterdata/Special.h"
#include "ui/WaitForClickButton.h"

namespace Garden {

namespace {
constexpr eng::Color kRefusedColor{1.f, 0.f, 0.f, 1.f};
}

template <class Row>
const MasterData::Item* UIGarden_UseItemBook<Row>::book() const {
  // An item without a taught row counts as no book, which sends the base straight back to the item
  // screen.
  return Rows::Taught(*startParam) != nullptr ? startParam->_mstItem : nullptr;
}

template <class Row>
const Row* UIGarden_UseItemBook<Row>::Conflict() const {
  const Row* taught = Rows::Taught(*startParam);
  const Row* held = taught != nullptr ? Rows::HeldOfKind(*taught) : nullptr;
  // A held level 2 refuses a book of level 1 or 2; a level 3 book yields null and may be learned.
  return held != nullptr && held->level() >= taught->level() ? held : nullptr;
}

template <class Row>
eng::Routine UIGarden_UseItemBook<Row>::CoShowConflict() {
  GrowUPUIRoot* host = GrowUPUIRoot::instance();
  const Row* held = Conflict();
  if (host == nullptr || held == nullptr) co_return;
  auto& panel = Rows::Panel(*host);
  co_await panel.CoUpdateShow(*held, kRefusedColor);
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, Rows::RefuseText(), InfoMessageSpeeker::Nav01);
  }
  co_await WaitForClickButton(panel.nextButton(), WaitForClickButton::Priority::SceneUI);
}

template <class Row>
eng::Routine UIGarden_UseItemBook<Row>::CoLearn() {
  GrowUPUIRoot* host = GrowUPUIRoot::instance();
  const Row* taught = Rows::Taught(*startParam);
  if (host == nullptr || taught == nullptr) co_return;
  co_await Rows::Panel(*host).CoUpdateLearning(*taught);
}

template <class Row>
bool UIGarden_UseItemBook<Row>::learned() const {
  GrowUPUIRoot* host = GrowUPUIRoot::instance();
  return host != nullptr && Rows::Panel(*host).learningResult() == UIModule_LearningBase::LeanringResult::Learned;
}

template <class Row>
void UIGarden_UseItemBook<Row>::HidePanel() {
  if (GrowUPUIRoot* host = GrowUPUIRoot::instance()) Rows::Panel(*host).SetActive(false);
}

// The member bodies live in this source file, so each row type needs its instantiation here; a new
// kind of book would otherwise fail to link.
template class UIGarden_UseItemBook<MasterData::Ability>;
template class UIGarden_UseItemBook<MasterData::Special>;

}  // namespace Garden
