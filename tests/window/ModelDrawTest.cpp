/*
 * Draws sprites, texts and images into a window and compares single pixels with known colours. The
 * fixture writes a picture of four coloured quarters to a PNG, wraps it in a texture and a sprite,
 * and sets up a camera. A test changes the scene, calls Step and then Capture, and reads the
 * captured pixels; a later change shows only after both calls are made again. Sprites are sampled
 * at world points through the camera, UI elements at points inside their screen rectangles. Where
 * nothing is drawn the picture is black.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/window/PngFile.h"
#include "frontend/window/SpritePainter.h"
#include "window/WindowTestFixture.h"

namespace {

using windowtest::Rgb;

// Quarters of the test picture: top-left red, top-right blue, bottom-left green, bottom-right yellow.
constexpr const char* kTopLeft = "#FF0000";
constexpr const char* kTopRight = "#0000FF";
constexpr const char* kBottomLeft = "#00FF00";
constexpr const char* kBottomRight = "#FFFF00";

class ModelDrawTest : public windowtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    const int w = 64, h = 32;
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 255);
    // Row 0 is the top of the picture. Red is on in the red and yellow quarters, green in the
    // lower half and blue at the top right; alpha keeps the 255 from the fill.
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        uint8_t* p = &rgba[static_cast<size_t>((y * w + x) * 4)];
        const bool top = y < h / 2, left = x < w / 2;
        p[0] = (top && left) || (!top && !left) ? 255 : 0;
        p[1] = top ? 0 : 255;
        p[2] = top && !left ? 255 : 0;
      }
    }
    // One file per test: ctest runs the tests of this fixture in parallel processes.
    picture_ = ::testing::TempDir() + "scalegrove_window_quarters_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    const auto written = PngFile::Write(picture_, w, h, rgba);
    ASSERT_TRUE(written) << written.error();
    page_ = std::make_unique<eng::Texture2D>("quarters", w, h, picture_);
    // 32 pixels a unit: 2 × 1 world units, pivot at the lower-left corner.
    sprite_ = std::make_unique<eng::Sprite>("Quarters", eng::Rect{0, 0, 64, 32}, eng::Vector2{0, 0}, 32.f, page_.get());
    camera_ = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
    camera_->transform()->position({0, 0, -10});
  }

  // The setter takes a non-const pointer, while the tests also pass const sprites, hence the cast.
  // The renderer is given a plain pointer, so the sprite has to stay alive while it is drawn.
  eng::SpriteRenderer* Renderer(const eng::Sprite* sprite, eng::Vector3 at) {
    auto* r = eng::GameObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
    r->sprite(const_cast<eng::Sprite*>(sprite));
    r->transform()->position(at);
    return r;
  }
  // The captured pixel at a world point, through the camera.
  Rgb World(float x, float y) const {
    // The camera's screen points and At both count from the lower left of the area, so no flip is
    // needed.
    const eng::Vector3 s = camera_->WorldToScreenPoint({x, y, 0});
    return At(s.x, s.y);
  }

  // The scaler maps reference pixels to screen pixels. Tests that compute distances themselves
  // multiply by the canvas's scaleFactor.
  eng::GameObject* Canvas() {
    eng::GameObject* canvas = eng::GameObject::CreateRect("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasScaler>();
    return canvas;
  }
  // A rectangle of `size` reference pixels centred at `pos` from its parent's centre.
  eng::GameObject* Rect(const char* name, eng::GameObject* parent, eng::Vector2 pos, eng::Vector2 size) {
    eng::GameObject* go = eng::GameObject::CreateRect(name, parent->transform());
    auto* rt = static_cast<eng::RectTransform*>(go->transform());
    // With both anchors on one point, sizeDelta is the size itself and not a difference from the
    // parent's size.
    rt->anchorMin({0.5f, 0.5f});
    rt->anchorMax({0.5f, 0.5f});
    rt->sizeDelta(size);
    rt->anchoredPosition(pos);
    return go;
  }
  // Corner 0 is the lower left and corner 2 the upper right, which spans the rectangle only while
  // it is not turned. The turned-image test measures the canvas instead of the turned hand.
  eng::Rect ScreenRectOf(eng::GameObject* go) const {
    eng::Vector3 c[4];
    static_cast<eng::RectTransform*>(go->transform())->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }

  std::string picture_;
  // The sprite points at the page without owning it. Members are destroyed in reverse order, so
  // declaring the page first lets it outlive the sprite.
  std::unique_ptr<eng::Texture2D> page_;
  std::unique_ptr<eng::Sprite> sprite_;
  eng::Camera* camera_ = nullptr;
};

TEST_F(ModelDrawTest, ASpriteIsDrawnAtItsRectFromItsPivotAndMirroredByItsFlips) {
  struct Case {
    bool flipX, flipY;
    // World rectangle the sprite covers, and the quarter seen at its top-left and bottom-right.
    float x0, y0;
    const char* topLeft;
    const char* bottomRight;
  };
  // The pivot is the lower-left corner, placed at (1, 1), so a flip swings the sprite to the other
  // side of it. Unflipped it covers x 1 to 3 and y 1 to 2; flipX moves it to x -1 to 1, and flipY
  // to y 0 to 1. The colours swap with it: under flipX the picture's top right is seen at the top
  // left.
  const Case cases[] = {
      {false, false, 1, 1, kTopLeft, kBottomRight},
      {true, false, -1, 1, kTopRight, kBottomLeft},
      {false, true, 1, 0, kBottomLeft, kTopRight},
      {true, true, -1, 0, kBottomRight, kTopLeft},
  };
  eng::SpriteRenderer* r = Renderer(sprite_.get(), {1, 1, 0});
  for (const Case& c : cases) {
    r->flipX = c.flipX;
    r->flipY = c.flipY;
    Step();
    Capture();
    const std::string what = std::string("flipX ") + (c.flipX ? "on" : "off") + ", flipY " + (c.flipY ? "on" : "off");
    // Each quarter is 1 × 0.5 units, so the two samples lie well away from the lines where the
    // colours meet.
    EXPECT_TRUE(World(c.x0 + 0.25f, c.y0 + 0.75f).Near(c.topLeft)) << what << World(c.x0 + 0.25f, c.y0 + 0.75f);
    EXPECT_TRUE(World(c.x0 + 1.75f, c.y0 + 0.25f).Near(c.bottomRight)) << what;
    // Nothing beyond the sprite's 2 × 1 units.
    EXPECT_EQ(World(c.x0 - 0.1f, c.y0 + 0.5f), (Rgb{0, 0, 0})) << what;
    EXPECT_EQ(World(c.x0 + 2.1f, c.y0 + 0.5f), (Rgb{0, 0, 0})) << what;
    EXPECT_EQ(World(c.x0 + 1.f, c.y0 + 1.1f), (Rgb{0, 0, 0})) << what;
  }
}

TEST_F(ModelDrawTest, ATurnedSpriteIsDrawnTurnedAboutItsPivot) {
  eng::SpriteRenderer* r = Renderer(sprite_.get(), {1, 1, 0});
  struct Case {
    float degrees;
    bool flipX;
  };
  // The last row checks the order of the two steps: the picture is mirrored first and then turned,
  // so a flipped sprite still turns anticlockwise for a positive angle.
  for (const Case c : {Case{30, false}, Case{60, false}, Case{90, false}, Case{30, true}}) {
    r->transform()->localEulerAngles({0, 0, c.degrees});
    r->flipX = c.flipX;
    Step();
    Capture();
    const float turn = c.degrees * std::numbers::pi_v<float> / 180.f;
    // A point of the picture, in its units from the pivot, where the turn about the pivot takes it.
    const auto seen = [&](float x, float y) {
      const float mx = c.flipX ? -x : x;
      // A plain rotation about (1, 1). At 30 degrees the point (1.5, 0.25) lands at x = 1 + 1.299
      // - 0.125 = 2.174 and y = 1 + 0.75 + 0.217 = 1.967.
      return World(1.f + mx * std::cos(turn) - y * std::sin(turn), 1.f + mx * std::sin(turn) + y * std::cos(turn));
    };
    const std::string what = std::to_string(c.degrees) + (c.flipX ? " flipped" : "");
    EXPECT_TRUE(seen(0.5f, 0.75f).Near(kTopLeft)) << what << seen(0.5f, 0.75f);
    EXPECT_TRUE(seen(1.5f, 0.75f).Near(kTopRight)) << what;
    EXPECT_TRUE(seen(0.5f, 0.25f).Near(kBottomLeft)) << what;
    EXPECT_TRUE(seen(1.5f, 0.25f).Near(kBottomRight)) << what;
    // Nothing where its far corner would lie unturned.
    EXPECT_EQ(World(c.flipX ? -0.9f : 2.9f, 1.1f), (Rgb{0, 0, 0})) << what;
  }
}

TEST_F(ModelDrawTest, ASpriteWithoutArtIsATileOfItsNamesColourTintedAndSortedByLayerThenOrder) {
  // This sprite has no texture. At 32 pixels a unit it measures 4 × 2 units around the origin,
  // while the picture covers only x 0 to 2 and y 0 to 1, so part of the tile stays in view beside
  // it.
  const eng::Sprite bare("DragonBody", eng::Rect{0, 0, 128, 64}, eng::Vector2{0.5f, 0.5f}, 32.f);
  eng::SpriteRenderer* back = Renderer(&bare, {0, 0, 0});
  eng::SpriteRenderer* front = Renderer(sprite_.get(), {0, 0, 0});
  Step();
  Capture();
  // The picture is on top (drawn later in tree order): its lower-left quarter at the centre's left.
  EXPECT_TRUE(World(0.5f, 0.25f).Near(kBottomLeft));
  const eng::Color tile = SpritePainter::PlaceholderColor("DragonBody");
  // Rounds a channel from the range 0 to 1 to the nearest byte, so 0.5 becomes 128.
  const auto expect = [](eng::Color c) {
    return Rgb{static_cast<int>(c.r * 255.f + 0.5f), static_cast<int>(c.g * 255.f + 0.5f),
               static_cast<int>(c.b * 255.f + 0.5f)};
  };
  // This point is on the tile but left of and below the picture, so it shows the tile's own
  // colour. The differences of the three channels together may reach 6.
  const Rgb seen = World(-1.8f, -0.8f);
  EXPECT_LE(std::abs(seen.r - expect(tile).r) + std::abs(seen.g - expect(tile).g) + std::abs(seen.b - expect(tile).b),
            6)
      << seen;

  // A later sorting layer puts the tile on top; the tint block multiplies its colour.
  back->sortingLayerName("Effect");
  eng::MaterialPropertyBlock block;
  // Multiplying by pure red leaves the tile's red as it was and makes green and blue exactly 0.
  block.SetColor(eng::Shader::PropertyToID("_Color"), {1.f, 0.f, 0.f, 1.f});
  back->SetPropertyBlock(block);
  Step();
  Capture();
  const Rgb tinted = World(0.5f, 0.25f);
  EXPECT_NEAR(tinted.r, expect(tile).r, 3);
  EXPECT_EQ(tinted.g, 0);
  EXPECT_EQ(tinted.b, 0);
  // With both renderers disabled, neither may leave anything in the next capture.
  front->enabled(false);
  back->enabled(false);
  Step();
  Capture();
  EXPECT_EQ(World(0.5f, 0.25f), (Rgb{0, 0, 0}));
}

TEST_F(ModelDrawTest, TextsStayInsideTheirMaskAndGroupsFadeWhatIsBelow) {
  eng::GameObject* canvas = Canvas();
  // Centred and 600 wide, the mask reaches 300 reference pixels to each side. The second text's
  // box runs from -150 to 650, so 350 of it lie outside.
  eng::GameObject* mask = Rect("Mask", canvas, {0, 0}, {600, 200});
  mask->AddComponent<eng::RectMask2D>();
  struct Line {
    const char* text;
    eng::Vector2 pos;
  };
  // The second line reaches past the mask's right edge.
  const Line lines[] = {{"ドラゴンの庭", {110, 50}}, {"The dragon's garden and a long way beyond it", {250, -50}}};
  std::vector<eng::GameObject*> nodes;
  for (const Line& line : lines) {
    eng::GameObject* node = Rect("Text", mask, line.pos, {800, 80});
    auto* text = node->AddComponent<eng::Text>();
    text->text(line.text);
    text->fontSize = 48;
    text->alignment = eng::TextAnchor::MiddleLeft;
    nodes.push_back(node);
  }
  Step();
  Capture();
  const Rgb black{0, 0, 0};
  const eng::Rect masked = ScreenRectOf(mask);
  for (eng::GameObject* node : nodes) {
    // Both texts have to leave some ink, or an empty picture would pass the check beside the mask.
    EXPECT_GT(CountDiffering(ScreenRectOf(node), black), 30) << node->GetComponent<eng::Text>()->text();
  }
  // The strip starts one pixel beyond the mask's edge, which keeps the rounding of that edge out
  // of the count.
  const eng::Rect right{masked.xMax() + 1.f, masked.y, 300.f, masked.height};
  EXPECT_EQ(CountDiffering(right, black), 0);

  // A group at alpha 0 hides its whole subtree.
  auto* group = mask->AddComponent<eng::CanvasGroup>();
  group->alpha = 0.f;
  Step();
  Capture();
  EXPECT_EQ(CountDiffering(masked, black), 0);
}

TEST_F(ModelDrawTest, AFilledImageShowsOnlyItsFilledPart) {
  eng::GameObject* canvas = Canvas();
  eng::GameObject* bar = Rect("Bar", canvas, {0, 0}, {800, 100});
  auto* image = bar->AddComponent<eng::Image>();
  image->color({0.f, 1.f, 0.f, 1.f});
  // The image has no sprite, so its filled part is plain green and the rest stays black.
  image->type = eng::Image::Type::Filled;
  struct Case {
    eng::Image::FillMethod method;
    int origin;
    float amount;
    float x, y;  // a point in the bar's unit square
    bool shown;
  };
  using M = eng::Image::FillMethod;
  // Horizontal fills start at the left for origin 0 and at the right for origin 1. A vertical fill
  // of 0.3 covers the point at height 0.1 but not the one at 0.6. Half a radial fill from origin 0
  // shows the left side and not the right. An amount of 0 shows nothing, even close to the
  // starting edge.
  const Case cases[] = {
      {M::Horizontal, 0, 0.5f, 0.25f, 0.5f, true}, {M::Horizontal, 0, 0.5f, 0.75f, 0.5f, false},
      {M::Horizontal, 1, 0.5f, 0.75f, 0.5f, true}, {M::Horizontal, 1, 0.5f, 0.25f, 0.5f, false},
      {M::Vertical, 0, 0.3f, 0.5f, 0.1f, true},    {M::Vertical, 0, 0.3f, 0.5f, 0.6f, false},
      {M::Radial360, 0, 0.5f, 0.1f, 0.5f, true},   {M::Radial360, 0, 0.5f, 0.9f, 0.5f, false},
      {M::Horizontal, 0, 0.f, 0.05f, 0.5f, false},
  };
  for (const Case& c : cases) {
    // One image serves all the rows, so each row sets method, origin and amount anew.
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount(c.amount);
    Step();
    Capture();
    const eng::Rect r = ScreenRectOf(bar);
    const Rgb seen = At(r.x + c.x * r.width, r.y + c.y * r.height);
    EXPECT_EQ(seen.Near("#00FF00"), c.shown) << static_cast<int>(c.method) << " origin " << c.origin << " amount "
                                             << c.amount << " at " << c.x << "," << c.y << seen;
  }
}

TEST_F(ModelDrawTest, APlateWithSliceBordersKeepsItsRimOnAWidePanelAndAFilledImageStaysFilled) {
  // A 64-pixel plate: an 8-pixel red rim around green, sliced 16 pixels in from each edge.
  const int side = 64, rim = 8;
  std::vector<uint8_t> rgba(static_cast<size_t>(side * side * 4), 255);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // An edge pixel is one within 8 pixels of any side, so the green square inside is 48 pixels
      // wide.
      const bool edge = x < rim || y < rim || x >= side - rim || y >= side - rim;
      uint8_t* p = &rgba[static_cast<size_t>((y * side + x) * 4)];
      p[0] = edge ? 255 : 0;
      p[1] = edge ? 0 : 255;
      p[2] = 0;
    }
  }
  const std::string file = ::testing::TempDir() + "scalegrove_window_plate.png";
  ASSERT_TRUE(PngFile::Write(file, side, side, rgba));
  eng::Texture2D page("plate", side, side, file);
  eng::Sprite plate("Plate", eng::Rect{0, 0, 64, 64}, eng::Vector2{0.5f, 0.5f}, 100.f, &page);
  // The 16-pixel slices hold the whole 8-pixel rim and 8 pixels of green. The rim therefore lies
  // in the parts that keep their thickness, and only green is stretched across the middle.
  plate.border = {16, 16, 16, 16};
  eng::GameObject* canvas = Canvas();
  eng::GameObject* panel = Rect("Panel", canvas, {0, 0}, {800, 300});
  auto* image = panel->AddComponent<eng::Image>();
  image->sprite(&plate);
  Step();
  Capture();
  const float scale = canvas->GetComponent<eng::Canvas>()->scaleFactor();
  const eng::Rect r = ScreenRectOf(panel);
  // The rim's width on screen follows the canvas scale; the 3 extra pixels keep the sample off the
  // line between red and green. Stretched with the panel, the rim would be 8 × 800 / 64 = 100
  // reference pixels wide and the sample would be red.
  const float inside = rim * scale + 3.f;  // just past the rim, which stretched would be 12 times as wide
  const eng::Vector2 mid = r.center();
  EXPECT_TRUE(At(r.x + 1.f, mid.y).Near("#FF0000")) << At(r.x + 1.f, mid.y);
  EXPECT_TRUE(At(r.x + inside, mid.y).Near("#00FF00")) << At(r.x + inside, mid.y);
  EXPECT_TRUE(At(r.xMax() - inside, mid.y).Near("#00FF00"));
  EXPECT_TRUE(At(r.xMax() - 2.f, mid.y).Near("#FF0000"));
  EXPECT_TRUE(At(mid.x, r.yMax() - inside).Near("#00FF00"));
  EXPECT_TRUE(At(mid.x, r.y + 1.f).Near("#FF0000"));
  // Just inside the lower-left corner, where a rim widened along either axis would show red.
  EXPECT_TRUE(At(r.x + inside, r.y + inside).Near("#00FF00"));
  EXPECT_EQ(At(r.x - 2.f, mid.y), (Rgb{0, 0, 0}));

  // A gauge on a sliced picture fills as it did.
  image->type = eng::Image::Type::Filled;
  image->fillMethod = eng::Image::FillMethod::Horizontal;
  image->fillAmount(0.5f);
  Step();
  Capture();
  // At half, the right part is empty. The sample at 0.25 is green even if the plate is stretched,
  // since its rim then takes 8 / 64 = 0.125 of the width.
  EXPECT_EQ(At(r.x + r.width * 0.75f, mid.y), (Rgb{0, 0, 0}));
  EXPECT_TRUE(At(r.x + r.width * 0.25f, mid.y).Near("#00FF00"));
}

TEST_F(ModelDrawTest, ATurnedImageIsDrawnTurned) {
  eng::GameObject* canvas = Canvas();
  eng::GameObject* hand = Rect("Hand", canvas, {0, 0}, {400, 40});
  hand->AddComponent<eng::Image>()->color({0.f, 1.f, 0.f, 1.f});
  struct Case {
    float degrees;
    eng::Vector2 shown, empty;  // offsets from the centre in the hand's length
  };
  // At 45 degrees the point (0.3, 0.3) is about 0.42 of the hand's length from the centre, inside
  // its end at 0.5. Its mirror image (0.3, -0.3) has to be empty, which tells a turn to the left
  // from one to the right.
  const Case cases[] = {{0, {0.4f, 0}, {0, 0.4f}}, {90, {0, 0.4f}, {0.4f, 0}}, {45, {0.3f, 0.3f}, {0.3f, -0.3f}}};
  for (const Case& c : cases) {
    hand->transform()->localEulerAngles({0, 0, c.degrees});
    Step();
    Capture();
    const eng::Vector2 mid = ScreenRectOf(canvas).center();
    // This is half the hand's length in screen pixels, and the factor 2 in the samples restores
    // the whole. An offset of 0.4 is thus 160 reference pixels, far beyond the hand's half
    // thickness of 20.
    const float length = 400.f * canvas->GetComponent<eng::Canvas>()->scaleFactor() / 2.f;
    EXPECT_TRUE(At(mid.x + c.shown.x * 2.f * length, mid.y + c.shown.y * 2.f * length).Near("#00FF00")) << c.degrees;
    EXPECT_EQ(At(mid.x + c.empty.x * 2.f * length, mid.y + c.empty.y * 2.f * length), (Rgb{0, 0, 0})) << c.degrees;
  }
}

TEST_F(ModelDrawTest, TheDesignAreaStaysSixteenByNineWhenTheWindowIsResized) {
  // The pump has to follow the resize, because the letterbox and the Screen size are checked right
  // after it.
  window_.Resize(1000, 1000);
  ASSERT_TRUE(window_.PumpEvents());
  EXPECT_EQ(window_.letterbox(), (Letterbox{0, 219, 1000, 562}));
  EXPECT_EQ(eng::Screen::width(), 1000);
  EXPECT_EQ(eng::Screen::height(), 562);
  // A canvas made now covers the new area; bars stay black.
  eng::GameObject* canvas = Canvas();
  // No size is set here; the samples near two opposite corners show that the new rectangle fills
  // its canvas.
  auto* full = eng::GameObject::CreateRect("Full", canvas->transform())->AddComponent<eng::Image>();
  full->color({1.f, 1.f, 1.f, 1.f});
  Step();
  Capture();
  // The capture covers the whole window with its bars, not just the 16:9 area.
  EXPECT_EQ(width_, 1000);
  EXPECT_EQ(height_, 1000);
  EXPECT_EQ(At(5.f, 5.f), (Rgb{255, 255, 255}));
  EXPECT_EQ(At(995.f, 557.f), (Rgb{255, 255, 255}));
  // At counts from the area's lower left, so a y of -10 falls in the lower bar and 572, ten above
  // the height of 562, in the upper one.
  EXPECT_EQ(At(500.f, -10.f), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(500.f, 572.f), (Rgb{0, 0, 0}));
}

}  // namespace
