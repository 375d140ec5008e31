// The prologue's title logo: the picture of the current language, and the title as a text the text front
// end reads while the window draws only the picture.
#include <gtest/gtest.h>

#include <string>

#include "app/GameUiFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LocalizeTextHelper.h"
#include "savedata/LanguageData.h"

namespace {

constexpr const char* kStoryNext = "InfoMessage/UIRoot/Canvas/Story/NextButton";
constexpr const char* kDialogOk = "DialogWindow/DialogCanvas/Root/Buttons/YesButtonMid";

struct Case {
  Language language;
  const char* sprite;
  const char* title;
};

class PrologueTest : public GameUiTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PrologueTest, TheLogoIsTheLanguagesPictureAndTheTitleStaysUndrawn) {
  const Case& c = GetParam();
  LanguageData::current()->language = c.language;
  LocalizeTextHelper::Load(c.language);
  ASSERT_TRUE(eng::SceneManager::LoadScene("Prologue", eng::LoadSceneMode::Additive).IsValid());
  Step();
  eng::GameObject* logo = Find("Prologue/Canvas/logo");
  ASSERT_NE(logo, nullptr);
  const auto* image = logo->GetComponent<eng::Image>();
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name(), c.sprite);
  // Through the prologue's episode until its logo has faded in.
  ASSERT_TRUE(StepUntil(
      [&] {
        for (const char* path : {kStoryNext, kDialogOk}) {
          if (eng::GameObject* button = Find(path); button != nullptr && button->activeInHierarchy())
            eng::test::TapOn(path);
        }
        return logo->activeSelf() && image->color().a >= 1.f;
      },
      3600));
  const auto* title = Find("Prologue/Canvas/logo/Title")->GetComponent<eng::Text>();
  EXPECT_EQ(title->text(), c.title);
  EXPECT_EQ(title->color().a, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Languages, PrologueTest,
                         ::testing::Values(Case{Language::JP, "logo_prologue_jp", "スケイルグローブ"},
                                           Case{Language::EN, "logo_prologue_en", "Scalegrove"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.language == Language::JP ? "JP" : "EN");
                         });

}  // namespace
