// The photo screen: the ready and taken states, the back key in each, the picture written as a PNG of
// the screen's size with the date drawn before the capture, and the share sheet.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GardenFixture.h"
#include "app/SceneSystem.h"
#include "app/UICtrl.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Text.h"
#include "garden/view/GardenCtrl.h"
#include "garden/view/UIGarden_Bye.h"
#include "garden/view/UIGarden_Photo.h"
#include "savedata/GameClock.h"
#include "services/ShareSheet.h"

namespace {

using Garden::UIGarden_Photo;
// Where this is joined with a literal it is wrapped in std::string first, since two character
// pointers cannot be added.
constexpr const char* kScreen = "Garden/UIRoot/Photo/";

// PNG stores its numbers with the highest byte first: 00 00 01 02 gives 258. Each byte is widened
// before the shift, so the top one cannot run into the sign bit of an int. The caller must make
// sure that four bytes follow the position.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
}

// The picture's size and its rows (each a filter byte and the pixels), checked chunk by chunk.
struct Decoded {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> rows;
};
// A chunk is length, type, data and CRC, so one without data takes 12 bytes, the least the loop
// asks for. The IDAT data is gathered first and unpacked once after the walk, because one
// compressed stream may be spread over several chunks.
Decoded DecodePng(const std::vector<uint8_t>& file) {
  Decoded d;
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_GE(file.size(), 8u);
  EXPECT_TRUE(std::equal(signature, signature + 8, file.begin()));
  std::vector<uint8_t> packed;
  for (size_t at = 8; at + 12 <= file.size();) {
    const uint32_t length = U32(file, at);
    const std::string type(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           file.begin() + static_cast<std::ptrdiff_t>(at + 8));
    // The CRC covers the four type bytes and the data but not the length field, hence the start at
    // 4 and the length + 4.
    const uLong crc = crc32(0L, file.data() + at + 4, static_cast<uInt>(length + 4));
    EXPECT_EQ(U32(file, at + 8 + length), static_cast<uint32_t>(crc)) << type;
    if (type == "IHDR") {
      d.width = U32(file, at + 8);
      d.height = U32(file, at + 12);
      EXPECT_EQ(file[at + 16], 8);  // depth
      EXPECT_EQ(file[at + 17], 2);  // RGB
    } else if (type == "IDAT") {
      packed.insert(packed.end(), file.begin() + static_cast<std::ptrdiff_t>(at + 8),
                    file.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
    }
    // The 12 are the length, type and CRC fields around the data.
    at += 12 + length;
  }
  // A row is one filter byte and three bytes a pixel; a 4 x 2 picture would give (4 * 3 + 1) * 2 =
  // 26. uncompress takes size as the room available and sets it to the bytes written, so the check
  // after the call finds a stream that is too short.
  uLongf size = (d.width * 3 + 1) * d.height;
  d.rows.resize(size);
  EXPECT_EQ(uncompress(d.rows.data(), &size, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
  EXPECT_EQ(size, (d.width * 3 + 1) * d.height);
  return d;
}

// Binary mode keeps line-end bytes unchanged. A file that cannot be opened gives an empty vector,
// which fails the size check in DecodePng.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PhotoScreenTest : public GardenFixture {
 protected:
  void SetUp() override {
    GardenFixture::SetUp();
    // The folder is created before it is set as the temporary path, so that it exists by the time
    // a picture is written into it.
    cache = std::filesystem::path(eng::Application::persistentDataPath()) / "cache";
    std::filesystem::create_directories(cache);
    eng::Application::SetTemporaryCachePath(cache.string());
  }
  // Goes in through the photo button of the default layer, as a player would, and returns once the
  // screen has opened and faded in. The tests tap its buttons right afterwards.
  void Open() {
    ASSERT_NE(EnterGarden(), nullptr);
    ASSERT_TRUE(eng::test::TapOn("Garden/UIRoot/Default/MoverL/photo_button"));
    ASSERT_TRUE(StepUntil([&] { return screen() != nullptr && screen()->doneOpen(); }));
    Step(40);  // the fade-in
    EXPECT_EQ(LayoutMisses(), 0);
  }
  // Null while there is no garden scene and also while another layer is in front, so waiting for
  // it is a way to wait for the screen.
  UIGarden_Photo* screen() {
    auto* ctrl = SceneSystem::GetCurrent<Garden::GardenCtrl>();
    return ctrl ? dynamic_cast<UIGarden_Photo*>(ctrl->uiCtrl()->currentLayer()) : nullptr;
  }
  std::string Layer() {
    auto* ctrl = SceneSystem::GetCurrent<Garden::GardenCtrl>();
    UILayer* layer = ctrl ? ctrl->uiCtrl()->currentLayer() : nullptr;
    return layer ? layer->layerName() : "";
  }
  bool Shown(const std::string& path) { return Find(kScreen + path)->activeInHierarchy(); }
  // The No button belongs to the taken state, so its appearance tells that the capture is over and
  // the screen waits for an answer.
  void Shutter() {
    ASSERT_TRUE(eng::test::TapOn(std::string(kScreen) + "MoverR/ShutterButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("MsgButtons/NoButton"); }, 200));
  }
  std::filesystem::path cache;
};

TEST_F(PhotoScreenTest, TheShutterWritesTheWholeScreenWithTheDateAndFreezesTheGarden) {
  Open();
  EXPECT_EQ(Find(std::string(kScreen) + "MoverU/Name/Text")->GetComponent<eng::Text>()->text(),
            dragon().name.value_or(""));
  // What the screen held when the picture was read.
  std::string dateAtCapture;
  // Starts as true so that the check below also fails if the capture source is never asked.
  bool shutterAtCapture = true;
  struct Witness final : eng::ScreenCapture::Source {
    explicit Witness(std::function<void()> look) : look(std::move(look)) {}
    // Looks at the screen at the moment of capture, which cannot be seen afterwards, and then
    // hands over the software raster so that a real picture is still written.
    bool Capture(eng::ScreenCapture::Picture& picture) override {
      look();
      picture = eng::ScreenCapture::Raster();
      return true;
    }
    std::function<void()> look;
  };
  Witness witness([&] {
    dateAtCapture = Find(std::string(kScreen) + "Date")->GetComponent<eng::Text>()->text();
    shutterAtCapture = Shown("MoverR/ShutterButton");
  });
  // Declared after the witness and therefore destroyed before it, so the slot's entry does not
  // outlast the object it points to.
  const eng::Slot<eng::ScreenCapture::Source>::Scoped capture(eng::ScreenCapture::source(), &witness);
  Shutter();
  EXPECT_EQ(dateAtCapture, GameClock::Now().ToString("yyyy/MM/dd HH:mm"));
  EXPECT_FALSE(shutterAtCapture);
  // In the taken state the garden stands still and the screen cannot be closed, so the close
  // button is hidden as well. The way on is through the Yes and No buttons.
  EXPECT_EQ(eng::Time::timeScale(), 0.f);
  EXPECT_FALSE(screen()->canClose());
  EXPECT_FALSE(Shown("MoverR/CloseButton"));

  const Decoded png = DecodePng(ReadBytes(UIGarden_Photo::ScreenShotPath()));
  EXPECT_EQ(UIGarden_Photo::ScreenShotPath(), (cache / "photo.png").string());
  EXPECT_EQ(png.width, static_cast<uint32_t>(eng::Screen::width()));
  EXPECT_EQ(png.height, static_cast<uint32_t>(eng::Screen::height()));

  // Share records the file; the screen stays taken. The back key then answers No.
  ASSERT_TRUE(eng::test::TapOn(std::string(kScreen) + "MsgButtons/YesButton"));
  Step();
  ASSERT_EQ(ShareSheet::instance().shared().size(), 1u);
  EXPECT_EQ(ShareSheet::instance().shared()[0], UIGarden_Photo::ScreenShotPath());
  EXPECT_TRUE(Shown("MsgButtons/NoButton"));
  eng::test::PressBack();
  Step();
  EXPECT_EQ(Layer(), "Photo");
  // Going back to the ready state has to undo everything the shutter did: time runs again, the
  // shutter button returns, and the date is emptied so that it shows only in the picture.
  EXPECT_TRUE(screen()->canClose());
  EXPECT_EQ(eng::Time::timeScale(), 1.f);
  EXPECT_TRUE(Shown("MoverR/ShutterButton"));
  EXPECT_FALSE(Shown("MsgButtons/NoButton"));
  EXPECT_EQ(Find(std::string(kScreen) + "Date")->GetComponent<eng::Text>()->text(), "");

  // In the ready state the back key closes the screen.
  eng::test::PressBack();
  ASSERT_TRUE(StepUntil([&] { return Layer() == "Default"; }));
}

TEST_F(PhotoScreenTest, WithoutAWindowTheSoftwareRasterFillsTheScreensSize) {
  Open();
  Shutter();
  const Decoded png = DecodePng(ReadBytes(UIGarden_Photo::ScreenShotPath()));
  ASSERT_EQ(png.width, static_cast<uint32_t>(eng::Screen::width()));
  ASSERT_EQ(png.height, static_cast<uint32_t>(eng::Screen::height()));
  // The card's dark panel is drawn over the camera's background.
  const size_t stride = png.width * 3 + 1;
  bool drawn = false;
  for (size_t y = 0; y < png.height && !drawn; ++y) {
    // Filter 0 means the row holds plain pixel values, so its bytes can be compared directly
    // without undoing a filter.
    EXPECT_EQ(png.rows[y * stride], 0) << y;
    // x starts at 1 to pass over the filter byte. rows[1] is the first colour byte of the picture,
    // and both loops stop at the first byte that differs from it.
    for (size_t x = 1; x < stride && !drawn; ++x) drawn = png.rows[y * stride + x] != png.rows[1];
  }
  EXPECT_TRUE(drawn);
}

TEST_F(PhotoScreenTest, OpenedFromTheFarewellItReturnsThereWithTheFlagSet) {
  // The flag decides where the back key leads: to the farewell instead of the default layer. On
  // the way out it is cleared and backFromPhoto is set, so a later normal opening does not end up
  // at the farewell.
  UIGarden_Photo::startParam->fromBye = true;
  Open();
  eng::test::PressBack();
  ASSERT_TRUE(StepUntil([&] { return Layer() == "Bye"; }));
  EXPECT_TRUE(Garden::UIGarden_Bye::startParam->backFromPhoto);
  EXPECT_FALSE(UIGarden_Photo::startParam->fromBye);
}

}  // namespace
