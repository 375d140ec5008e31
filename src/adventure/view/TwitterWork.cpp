/*
 * Turns the callbacks of the social-posting kit into coroutine steps. Each step sets `_lastResult`
 * to None, starts the kit's call and waits until a callback writes another value, then closes the
 * progress dialog and reports a cancel or a failure. CoUpdate runs CoLogin first when there is no
 * session. The callbacks capture `this`, so the object has to outlive the call.
 */
#include "adventure/view/TwitterWork.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "services/SocialPosting.h"
#include "ui/DialogWindow.h"

namespace {
std::string ErrorText(int32_t code) {
  return eng::sys::Format("Err:{0}", code);
}
}  // namespace

eng::Routine TwitterWork::CoLogin() {
  SocialPosting& kit = SocialPosting::instance();
  _lastResult = Result::None;
  // The cancel button writes the result itself, which ends the wait below without an answer from
  // the kit.
  DialogWindow::OpenYesNo(
      LTX::Twitter_Progress(), LTX::Common_Cancel(), {}, [this] { _lastResult = Result::Cancel; }, nullptr);
  kit.Login([this] { _lastResult = Result::OK; },
            [this](const SocialPosting::Error& error) {
              _lastResultMsg = ErrorText(error.code);
              eng::Log::Warning(error.message);
              _lastResult = Result::FAIL;
            });
  co_await eng::WaitUntil([this] { return _lastResult != Result::None; });
  DialogWindow::Close();
  if (_lastResult == Result::Cancel) {
    co_await DialogWindow::CoOpenYes(LTX::Twitter_CancelPost(), LTX::Common_OK());
  } else if (_lastResult == Result::FAIL) {
    co_await DialogWindow::CoOpenYes(eng::sys::Format(LTX::Twitter_LoginFailed(), _lastResultMsg), LTX::Common_OK());
  }
}

eng::Routine TwitterWork::CoUpdate(std::string text, std::optional<std::vector<std::string>> hashtags,
                                   std::string imageUri) {
  SocialPosting& kit = SocialPosting::instance();
  DialogWindow::OpenWithoutButtons(LTX::Twitter_Progress());
  kit.Init();
  if (!kit.isLoggedIn()) co_await CoLogin();
  // The session is asked again because CoLogin hands back no value; it has already told the user
  // about a cancel or a failure, so leaving quietly is enough.
  if (!kit.isLoggedIn()) {
    if (DialogWindow::isOpen()) DialogWindow::Close();
    co_return;
  }
  // After a login this still holds OK, which would end the wait below at once.
  _lastResult = Result::None;
  _lastResultMsg.clear();
  kit.Compose(
      imageUri, text, hashtags.value_or(std::vector<std::string>{}),
      [this](const std::string& postId) {
        eng::Log::Info("Tweet Success, tweetId=" + postId);
        _lastResult = Result::OK;
      },
      [this](const SocialPosting::Error& error) {
        eng::Log::Warning("Tweet Failed " + error.message);
        _lastResultMsg = ErrorText(error.code);
        _lastResult = Result::FAIL;
      },
      [this] {
        eng::Log::Warning("Compose cancelled");
        _lastResult = Result::Cancel;
      });
  co_await eng::WaitUntil([this] { return _lastResult != Result::None; });
  if (DialogWindow::isOpen()) DialogWindow::Close();
  if (_lastResult == Result::Cancel) {
    co_await DialogWindow::CoOpenYes(LTX::Twitter_CancelPost(), LTX::Common_OK());
  } else if (_lastResult == Result::FAIL) {
    co_await DialogWindow::CoOpenYes(eng::sys::Format(LTX::Twitter_PostFailed(), _lastResultMsg), LTX::Common_OK());
  }
}
