/*
 * Runs the whole exchange with the player after a failed load as one routine: question, optional
 * report with upload and mail, closing notice, quit. Each step waits for the one before it, and
 * both answers lead to the same end of the application.
 */
#include "app/LoadFailureFlow.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "foundation/LTX.h"
#include "foundation/ResourceLoader.h"
#include "foundation/Utility.h"
#include "savedata/GameDataManager.h"
#include "savedata/LoadFailureReport.h"
#include "savedata/S3Uploader.h"
#include "savedata/UtilityServices.h"
#include "services/FileLayer.h"
#include "services/MailOutbox.h"
#include "ui/DialogWindow.h"

// The message is held by value because it is read again only after the dialog and the upload have
// been awaited.
eng::Routine LoadFailureFlow::CoLoadingFailed(std::string errorMessage) {
  // The common UI is not loaded yet: the report makes a dialog of its own from the template.
  if (DialogWindow::instance() == nullptr) {
    if (auto* dialogTemplate = ResourceLoader::Load<eng::GameObject>("Templates/DialogWindow")) {
      eng::Instantiate(dialogTemplate);
    }
  }
  co_await DialogWindow::CoOpenYesNo(LTX::Common_GameDataLoadFailed());
  if (DialogWindow::result() == DialogWindow::Result::Yes) {
    LoadFailureReport report(GameDataManager::saveFolder(), eng::Application::temporaryCachePath(),
                             S3Uploader::CreateInstance());
    // Poll is called until it returns true, and the outcome, packed file and code are read after
    // that. The lambda may refer to report because the local lives in the coroutine frame
    // throughout the wait.
    co_await eng::WaitUntil([&report] { return report.Poll(); });
    eng::Log::Write(eng::LogLevel::Error, LoadFailureReport::kLogChannel, report.OutcomeText());
    // The packed copy was for the upload only: the save files stay where they are.
    if (!report.packedFile().empty()) FileLayer::slot().current()->Remove(report.packedFile().string());
    // The mail is prepared after a failed upload too; uploadDone tells it which case applies.
    const bool mailed = Utility::MailToSupportWhenLoadingFailed(report.reportCode(), report.uploadDone(),
                                                                LoadFailureReport::EncodeErrorText(errorMessage));
    eng::Log::Write(eng::LogLevel::Error, LoadFailureReport::kLogChannel,
                    mailed ? "the support mail is in " + MailOutbox::folder().string()
                           : std::string("the support mail could not be written"));
  } else {
    eng::Log::Write(eng::LogLevel::Error, LoadFailureReport::kLogChannel, "no report sent: the answer was not Yes");
  }
  co_await DialogWindow::CoOpenYes(LTX::Common_QuictApplication());
  // Reached once the notice has been closed, with exit code 1 to signal a failure to the system.
  eng::Application::Quit(1);
}
