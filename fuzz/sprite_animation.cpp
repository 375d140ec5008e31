// The sprite-animation asset reader on untrusted bytes, then every animation it kept played for a
// while by the driver (frame copies and locator walks included). The atlas its frames name exists.
#include <cstdint>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/SpriteAnim/AnimationDriver.h"
#include "foundation/SpriteAnim/SpriteData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::ResetProcessStatics();
  eng::Log::SetConsole(false);
  auto& store = eng::AssetStore::instance();
  store.Overlay("SpriteAtlas/Fuzz", R"({"$type": "SpriteAtlas", "sprites": [{"name": "a", "rect": [0, 0, 8, 8]}]})");
  store.Overlay("SPA/Fuzz", std::string(reinterpret_cast<const char*>(data), size));
  auto* spa = eng::Resources::Load<SpriteAnim::SpriteData>("SPA/Fuzz");
  if (!spa) return 0;
  for (int32_t slot = 0; slot <= static_cast<int32_t>(SpriteAnim::AnimationName::MaxNum); ++slot) {
    SpriteAnim::AnimationDriver driver;
    driver.Play(spa->GetAnimation(static_cast<SpriteAnim::AnimationName>(slot)), 1.5f, spa);
    SpriteAnim::SpriteData::Frame frame;
    for (int i = 0; i < 64; ++i) {
      driver.Tick(0.05f);
      if (driver.GetCurrentFrame(frame)) {
        for (const auto& l : frame._locators) (void)l._offset;
      }
    }
  }
  return 0;
}
