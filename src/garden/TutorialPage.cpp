/*
 * Shows a tutorial's text in a dialog, with a system flag deciding whether it still has to appear.
 */
#include "garden/TutorialPage.h"

#include <string>

#include "masterdata/Tutorial.h"
#include "savedata/SystemFlagData.h"
#include "ui/DialogWindow.h"

eng::Routine TutorialPage::CoShowIfNeverShow(MasterEnum::Tutorial id) {
  const int32_t flag = static_cast<int32_t>(id);
  if (SystemFlagData::GetTutorialFlag(flag)) co_return;
  // Set before the wait, so a second call while the dialog is open ends at once.
  SystemFlagData::SetTutorialFlag(flag, true);
  const MasterData::Tutorial* row = MasterData::Tutorial::Select(id);
  if (row == nullptr) co_return;
  std::string page = row->title().current + "\n" + row->explain().current;
  co_await DialogWindow::CoOpenYes(page);
}
