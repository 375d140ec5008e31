/*
 * Loads each scene document as a test case of its own and checks that it adds no error and no
 * layout miss. A separate test walks the asset folder for files whose resource paths would
 * collide.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/SceneSystem.h"
#include "engine/scene/SceneManager.h"
#include "foundation/SceneName.h"
#include "ui/UiTestFixture.h"

namespace {

// Every scene of SceneName and the common scenes load headless, with nothing missing on the layout channel.
class SceneDocumentsTest : public uitest::UiTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeSystem();
  }
};

TEST_P(SceneDocumentsTest, LoadsHeadlessWithNothingMissing) {
  // Counted before the load, so errors logged during setup are not blamed on the scene.
  const int errors = log().Count(eng::LogLevel::Error);
  ASSERT_TRUE(eng::SceneManager::LoadScene(GetParam(), eng::LoadSceneMode::Additive).IsValid());
  Step(2);
  EXPECT_EQ(log().Count(eng::LogLevel::Error), errors);
  EXPECT_EQ(LayoutMisses(), 0);
}

std::vector<std::string> SceneFiles() {
  std::vector<std::string> names = {SceneSystem::CommonUISceneName, SceneSystem::DebugSceneName,
                                    SceneSystem::DummySceneName};
  // Starts at 1 to leave out the first enum value; MaxNum is the end mark, not a scene.
  for (int32_t i = 1; i < static_cast<int32_t>(SceneName::MaxNum); ++i) {
    names.push_back(SceneSystem::SceneSettings()[static_cast<size_t>(i)].name);
  }
  return names;
}

// The scene name becomes the test name, so it must be unique and made of characters that gtest
// accepts.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneDocumentsTest, ::testing::ValuesIn(SceneFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A resource is read by its path without the extension: two files of one path load as neither.
TEST(AssetFolderTest, NoTwoFilesShareAResourcePath) {
  const std::filesystem::path root = SCALEGROVE_SOURCE_DIR "/assets";
  std::map<std::string, std::string> seen;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::filesystem::path relative = entry.path().lexically_relative(root);
    // Drops just the last extension: a/b.png and a/b.json both become a/b and collide.
    const std::string path = (relative.parent_path() / relative.stem()).generic_string();
    // emplace keeps the first file on a duplicate, so the message can name both.
    const auto [at, added] = seen.emplace(path, relative.generic_string());
    EXPECT_TRUE(added) << at->second << " and " << relative.generic_string();
  }
}

}  // namespace
