/*
 * Shows a gain of breeder experience and applies it to the current BreederData in the same run,
 * one level per pass. Initialize binds the widgets; CoUpdate then cuts the gain at each level
 * threshold, animates that share, stores it and, when the level is full, grants skill points and
 * runs the dialog, medals and tutorial. Display and data are driven by the same remaining amount,
 * so the order of steps inside the loop matters. What is left at the top level is stored without a
 * gauge animation.
 */
#include "garden/view/UIModule_BreederGrowUP.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "app/AudioManager.h"
#include "app/EffectManager.h"
#include "app/FooterUICtrl.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/VarietyParam.h"
#include "masterdata/BLvTable.h"
#include "savedata/BreederData.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"
#include "ui/DialogWindow.h"
#include "ui/UIAnimator.h"
#include "ui/UIButton.h"
#include "ui/WaitForClickButton.h"

namespace {
// Shared by the gauge and the number tween so that both finish together, although only the gauge
// is awaited.
constexpr float kGaugeDuration = 0.75f;

void SetLabel(eng::Transform* root, const char* path, const std::string& text) {
  if (auto* label = Layout::Require<eng::Text>(root, path)) label->text(text);
}

// A level without a table row counts as 0 points, so neither the display nor the level-up has to
// handle a missing row.
int32_t RowSkillPoint(int32_t level) {
  const MasterData::BLvTable* row = MasterData::BLvTable::Select(level);
  return row != nullptr ? row->skillPoint() : 0;
}

// Experience never passes its cap, whichever step adds it.
// The breeder-level medals, each waited for in turn.
eng::Routine CoCheckLevelMedals(int32_t level) {
  const auto game = GameData::current();
  if (game == nullptr || game->medalData == nullptr) co_return;
  const std::pair<MasterEnum::Medal, int32_t> medals[] = {{MasterEnum::Medal::Medal_Blv100, 100},
                                                          {MasterEnum::Medal::Medal_Blv150, 150},
                                                          {MasterEnum::Medal::Medal_Blv200, 200},
                                                          {MasterEnum::Medal::Medal_BlvMax, 250}};
  for (const auto& medal : medals) {
    const int32_t needed = medal.second;
    // Both numbers are captured by value, so the check does not depend on the loop's variables. At
    // level 150 the conditions for 100 and 150 hold and those for 200 and 250 do not.
    const std::function<bool()> reached = [level, needed] { return level >= needed; };
    co_await game->medalData->CoCheckAchieve(medal.first, reached);
  }
}

void AddExp(BreederData& breeder, int32_t amount) {
  // The sum is formed in 64 bits so that it cannot overflow before it is cut to ExpMax; a negative
  // amount adds nothing.
  const int64_t sum = static_cast<int64_t>(breeder.exp) + std::max(0, amount);
  breeder.exp = static_cast<int32_t>(std::min<int64_t>(sum, BreederData::ExpMax));
}
}  // namespace

void UIModule_BreederGrowUP::Initialize(eng::Transform* rootTrans) {
  // With a null transform root stays null, and SetActive then does nothing.
  if (rootTrans == nullptr) return;
  root = rootTrans->gameObject();
  guageImage = Layout::Require<eng::Image>(rootTrans, "Guage/Front");
  addExpText = Layout::Require<eng::Text>(rootTrans, "AddExp");
  nextExpText = Layout::Require<eng::Text>(rootTrans, "NextLevelExp/Text");
  nextSkillPointText = Layout::Require<eng::Text>(rootTrans, "NextSkillPoint/Text");
  _nextButton = Layout::Require<UIButton>(rootTrans, "NextButton");
  SetLabel(rootTrans, "Title", LTX::BreederGrowUP_Title());
  SetLabel(rootTrans, "NextLevelExp", LTX::BreederGrowUP_NeedExp());
  SetLabel(rootTrans, "NextSkillPoint", LTX::BreederGrowUP_NextSP());
  SetLabel(rootTrans, "NextButton/Text", LTX::Common_Next());
  uiAnimator = root->GetComponent<UIAnimator>();
  if (uiAnimator != nullptr) uiAnimator->Initialize();
}

void UIModule_BreederGrowUP::SetActive(bool active) {
  if (root == nullptr) return;
  root->SetActive(active);
  // The opening animation runs on showing only; hiding takes effect at once.
  if (active && uiAnimator != nullptr) uiAnimator->Open();
}

void UIModule_BreederGrowUP::ShowNext(int32_t needExp, int32_t skillPoint) {
  if (nextExpText != nullptr) nextExpText->text(std::to_string(needExp));
  if (nextSkillPointText != nullptr) nextSkillPointText->text(std::to_string(skillPoint));
}

void UIModule_BreederGrowUP::ShowLevelMax() {
  if (guageImage != nullptr) guageImage->fillAmount(1.f);
  if (nextExpText != nullptr) nextExpText->text(LTX::BreederGrowUP_LevelMax());
  if (nextSkillPointText != nullptr) nextSkillPointText->text(LTX::BreederGrowUP_LevelMax());
}

eng::Routine UIModule_BreederGrowUP::CoUpdate(int32_t addExp) {
  co_await eng::WaitForEndOfFrame{};
  SetActive(true);
  if (addExpText != nullptr) addExpText->text(eng::sys::Format("+{0}", addExp));
  std::shared_ptr<BreederData> breeder = GameData::current() ? GameData::current()->breederData : nullptr;
  if (breeder == nullptr) co_return;
  const int32_t maxLevel = MasterData::BLvTable::maxLevel();
  AudioManager* audio = AudioManager::instance();
  // A negative gain is treated as zero, so the loop is skipped and the panel just shows the
  // present state.
  int32_t left = std::max(0, addExp);
  int32_t levelUpEffect = 0;  // the handle of the running level-up effect, 0 for none
  if (breeder->level < maxLevel) {
    ShowNext(breeder->NextLevelNeedExp(), RowSkillPoint(breeder->level));
    while (left > 0 && breeder->level < maxLevel) {
      const int32_t need = breeder->NextLevelNeedExp();
      // The part of the gain that goes beyond this level: with 100 left and 40 needed it is 60, so
      // this pass stores 40 and the next one starts with 60.
      const int32_t overExp = std::max(0, left - need);
      const MasterData::BLvTable* row = MasterData::BLvTable::Select(breeder->level);
      const float rowExp = row != nullptr && row->nextExp() > 0 ? static_cast<float>(row->nextExp()) : 1.f;
      // The fill at the end of this pass, as a share of the whole level. With 100 for the level,
      // 40 still needed and 30 left to give, it is 1 - 10 / 100 = 0.9; with 40 or more left it is
      // 1. The fallback of 1 for rowExp avoids a division by zero.
      const float goal = std::clamp(1.f - static_cast<float>(std::max(0, need - left)) / rowExp, 0.f, 1.f);
      eng::Log::Info(eng::sys::Format("addExp:{0}, breeerData.exp:{1}", left, breeder->exp));
      eng::Log::Info(eng::sys::Format("overExp:{0}, guageRate:{1}", overExp, goal));
      eng::Tween gauge;
      if (guageImage != nullptr) {
        eng::Image* image = guageImage;
        // Starts from the progress stored before this pass, which is why the experience is added
        // only after the animation.
        image->fillAmount(breeder->NextLevelNeedRate());
        gauge = eng::Tween::To([image] { return image->fillAmount(); }, [image](float v) { image->fillAmount(v); },
                               goal, kGaugeDuration)
                    .SetTarget(image);
      }
      if (eng::Text* text = nextExpText) {
        eng::Tween::Value(static_cast<float>(need), static_cast<float>(std::max(0, need - left)), kGaugeDuration,
                          [text](float v) { text->text(std::to_string(static_cast<int32_t>(v))); })
            .SetTarget(text);
      }
      if (audio != nullptr) audio->PlaySE(MasterEnum::SoundEffect::CountDown);
      // Without a gauge image the tween stays empty, and the pass goes on without waiting.
      if (gauge) co_await gauge.WaitForCompletion();
      if (audio != nullptr) audio->StopSE(MasterEnum::SoundEffect::CountDown);
      // Adds no more than this level needs, so that a gain spanning several levels is worked off
      // threshold by threshold.
      AddExp(*breeder, left - overExp);
      // Experience still needed means the level was not filled, so the gain is used up and the
      // level-up steps are skipped.
      if (breeder->NextLevelNeedExp() > 0) {
        if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->UpdateBLevelDisplay();
        left = 0;
        break;
      }
      if (audio != nullptr) audio->PlaySE(MasterEnum::SoundEffect::JingleBreederLevelUp);
      if (EffectManager* effects = EffectManager::instance()) {
        // Ends the effect of the previous level-up so that a gain of several levels does not pile
        // up running effects.
        if (levelUpEffect != 0) effects->Stop(levelUpEffect);
        levelUpEffect = effects->Play(MasterEnum::Effect::BreederLevelup);
      }
      co_await eng::WaitForSeconds(VarietyParam::instance().BreederLevelUpSEDelay);
      // Read before the level rises, because the reward belongs to the row of the level just
      // completed, the one ShowNext announced. Going from level 5 to 6 pays the points of row 5.
      const int32_t gained = RowSkillPoint(breeder->level);
      breeder->skillPoint += gained;
      breeder->level += 1;
      breeder->UpdateSkillPointConsumable();
      // Named: a temporary inside the awaited call would be destroyed twice by GCC 12.
      std::string message = eng::sys::Format(LTX::BreederGrowUP_LevelUp(), breeder->level, gained, breeder->skillPoint);
      co_await DialogWindow::CoOpenYes(message);
      co_await CoCheckLevelMedals(breeder->level);
      if (IStoryStage& story = *IStoryStage::slot().current();
          story.ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_007, nullptr)) {
        while (story.showingTutorial()) co_await eng::NextFrame();
      }
      // Now uses the raised level, so the panel announces the need and reward of the next step
      // before the following pass animates it.
      ShowNext(breeder->NextLevelNeedExp(), RowSkillPoint(breeder->level));
      if (guageImage != nullptr) guageImage->fillAmount(0.f);
      if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->UpdateBLevelDisplay();
      left = overExp;
    }
    // Below the top level the gain has run out, possibly exactly on a threshold; the gauge then
    // stays empty at the new level until the click.
    if (breeder->level < maxLevel) {
      co_await WaitForClickButton(_nextButton, WaitForClickButton::Priority::SceneUI);
      co_return;
    }
  }
  // Reached when the breeder was at the top level from the start or got there in the loop. The
  // remainder still counts towards the stored experience, up to ExpMax, but raises no level and
  // pays no points.
  ShowLevelMax();
  AddExp(*breeder, left);
  co_await WaitForClickButton(_nextButton, WaitForClickButton::Priority::SceneUI);
}
