/*
 * Plays an advert through the registered modules and pays the reward. CoShow asks the modules in
 * turn until one reports something other than failure, then either pays and confirms or asks
 * whether to start over.
 */
#include "app/AdUtility.h"

#include "app/VideoAdModule.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/Utility.h"
#include "savedata/GameData.h"
#include "ui/DialogWindow.h"

void AdUtility::Initialize() {
  if (_modules->empty()) _modules->push_back(std::make_unique<VideoAdModule>());
  for (const auto& module : *_modules) module->Initialize();
}

eng::Routine AdUtility::CoSystemSetup() {
  for (size_t i = 0; i < _modules->size(); ++i) co_await (*_modules)[i]->CoSystemSetup();
}

eng::Routine AdUtility::CoShow(int32_t money, bool withSave) {
  *lastShowAdvertiseGotReward = false;
  while (true) {
    DialogWindow::OpenWithoutButtons(LTX::Common_SetupAd());
    AdResult result = AdResult::None;
    {
      // Held by the routine: one stopped with its scene mid-advert gives the input back too.
      const Utility::ScopedInputLock lock(Utility::EventSystemSetEnableLayer::Advertise);
      // Each round starts at the first module and takes turns: with two modules, five tries use 0,
      // 1, 0, 1, 0. A module that is not ready uses up its try.
      size_t moduleIndex = 0;
      int32_t triesLeft = kTries;
      while (triesLeft > 0) {
        result = AdResult::Failed;
        if (!_modules->empty()) {
          IAdModule* module = (*_modules)[moduleIndex].get();
          moduleIndex = (moduleIndex + 1) % _modules->size();
          if (module->ready()) {
            co_await module->CoShow();
            result = module->result();
            module->Cleanup();
          }
        }
        // A module that ended without an outcome failed its try.
        if (result == AdResult::None) result = AdResult::Failed;
        // A skipped advert ends the tries just as a success does; only failures are retried.
        if (result != AdResult::Failed) break;
        // The wait also follows the last failure, so five immediate failures take 2.5 seconds.
        co_await eng::WaitForSeconds(kRetryWaitSeconds);
        --triesLeft;
      }
    }
    DialogWindow::Close();
    if (result == AdResult::Successed) {
      // The money is added and saved before the reward dialog opens, so payment does not depend on
      // that dialog being closed.
      if (const auto game = GameData::current()) game->AddMoney(money, true);
      if (withSave) GameData::Save();
      *lastShowAdvertiseGotReward = true;
      co_await DialogWindow::CoOpenYes(eng::sys::Format(LTX::Common_EarnAdReward(), Utility::MakeMoneyText(money)));
      co_return;
    }
    co_await DialogWindow::CoOpenYesNo(
        result == AdResult::Skipped ? LTX::Common_ShowAdSkip() : LTX::Common_ShowAdError(), LTX::Common_Yes(),
        LTX::Common_No(), nullptr, nullptr, false);
    // Yes repeats the whole flow with a full set of tries.
    if (DialogWindow::result() != DialogWindow::Result::Yes) co_return;
  }
}
