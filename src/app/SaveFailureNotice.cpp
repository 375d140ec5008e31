#include "app/SaveFailureNotice.h"

#include "app/AppCoroutine.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "ui/DialogWindow.h"

void SaveFailureNotice::OnSaveFailed(const std::string& folder, const std::string& cause) {
  if (*pending || DialogWindow::instance() == nullptr) return;
  *pending = true;
  if (!AppCoroutine::Run(CoShow(folder, cause))) *pending = false;
}

std::string SaveFailureNotice::Message(const std::string& folder, const std::string& cause) {
  return eng::sys::Format(LTX::Common_SaveFailed(), folder, cause);
}

eng::Routine SaveFailureNotice::CoShow(std::string folder, std::string cause) {
  // Also when the routine is dropped before the notice was answered.
  struct Done {
    ~Done() { *pending = false; }
  } done;
  // A question open now belongs to the flow that saved; the notice follows it.
  co_await eng::WaitWhile([] { return DialogWindow::isOpen(); });
  co_await DialogWindow::CoOpenYes(Message(folder, cause));
}
