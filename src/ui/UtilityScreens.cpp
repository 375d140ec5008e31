/*
 * Opens the shared yes/no dialog with the quit question, passing an action for Yes and none for
 * No.
 */
#include "ui/UtilityScreens.h"

#include "engine/core/Application.h"
#include "foundation/LTX.h"
#include "ui/DialogWindow.h"

void Utility::ShowAppQuitDialog() {
  DialogWindow::OpenYesNo(
      LTX::Common_SysAppQuitQuestion(), [] { eng::Application::Quit(); }, nullptr);
}
