#pragma once
// A running system object from the real template, the real assets, the set-up marked done; helpers for
// the common UI and the layout channel.
#include <gtest/gtest.h>

#include <string>

#include "app/AudioManager.h"
#include "app/SystemObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/test/EngineTest.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LocalizeTextHelper.h"
#include "foundation/ResourceLoader.h"
#include "masterdata/BGM.h"
#include "masterdata/SoundEffect.h"
#include "ui/ScreenChecks.h"

namespace uitest {

class UiTest : public ScreenChecks<eng::test::EngineTest> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::AssetStore::instance().SetRoot(SCALEGROVE_SOURCE_DIR "/assets");
    *SystemObject::systemSetupDone = true;
  }

  // The system object cloned from Templates/_System, with sound set up and the back key observed.
  void MakeSystem() {
    SystemObject::EnsureCreated();
    ASSERT_NE(SystemObject::instance(), nullptr);
    ASSERT_EQ(MasterData::SetTableFromAsset<MasterData::BGM>("Data/MasterData/BGM"), MasterData::TableLoad::Loaded);
    ASSERT_EQ(MasterData::SetTableFromAsset<MasterData::SoundEffect>("Data/MasterData/SoundEffect"),
              MasterData::TableLoad::Loaded);
    LocalizeTextHelper::Load(Language::EN);
    AudioManager::instance()->Setup();
    BackKeyObserver::StartObserve();
    Step();
  }

  void LoadCommonUI() {
    ASSERT_TRUE(eng::SceneManager::LoadScene("CommonUI", eng::LoadSceneMode::Additive).IsValid());
    Step();
  }

  bool InputEnabled() const {
    eng::EventSystem* es = SystemObject::instance() ? SystemObject::instance()->eventSystem() : nullptr;
    return es != nullptr && es->enabled();
  }
};

}  // namespace uitest
