/*
 * Opens the yes/no dialog in a window, checks its pixels, and answers it with SDL events. An input
 * takes a fixed path: it is pushed on SDL's queue, PumpEvents takes it from there, and the
 * following Step lets the UI act on it. The checks then read the dialog's open state and result,
 * or the text of an input field. Positions are screen points counted from the lower left of the
 * letterboxed area, and the mouse events turn them into window pixels.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <iostream>

#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frontend/window/FramePainter.h"
#include "ui/DialogWindow.h"
#include "window/WindowTestFixture.h"

namespace {

// Paths into the scene tree. kButtons ends in a slash so that a button's name can be appended.
constexpr const char* kRoot = "DialogWindow/DialogCanvas/Root";
constexpr const char* kButtons = "DialogWindow/DialogCanvas/Root/Buttons/";

class DialogWindowDrawTest : public windowtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    MakeSystem();
    LoadCommonUI();
  }
  void OpenDialog(const std::string& message) {
    DialogWindow::OpenYesNo(message);
    // The dialog may take several frames to open, so this waits for it before running the
    // animation out. The tests read rectangles right afterwards and need them at rest. A failed
    // assertion here leaves only this helper, not the calling test.
    ASSERT_TRUE(StepUntil([] { return DialogWindow::isOpen(); }));
    Step(60);  // the open animation
  }
  // A mouse button event at a screen point, as SDL delivers it from the window.
  void Mouse(Uint32 type, eng::Vector2 screen) {
    const Letterbox& box = window_.letterbox();
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    // Window pixels count down from the top left, screen points up from the lower left, so y is
    // flipped inside the area and the bars are added. In an area of {0, 219, 1000, 562} the point
    // (500, 100) becomes pixel (500, 219 + 562 - 100 = 681).
    e.button.x = box.x + static_cast<int>(screen.x);
    e.button.y = box.y + box.height - static_cast<int>(screen.y);
    SDL_PushEvent(&e);
  }
  // Only the type and the key symbol are set; the modifiers stay zero, so this helper sends plain
  // keys.
  void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  // The pump comes before the step, so that the frames that follow already see the pushed events.
  void PumpAndStep(int frames = 1) {
    ASSERT_TRUE(window_.PumpEvents());
    Step(frames);
  }
};

TEST_F(DialogWindowDrawTest, TheOpenDialogShowsItsArtAtItsRectsAndItsTextsInside) {
  OpenDialog("ドラゴンと契約しますか？");
  Capture();
  const eng::Rect yes = ScreenRect(std::string(kButtons) + "YesButton");
  const eng::Rect no = ScreenRect(std::string(kButtons) + "NoButton");
  const eng::Rect root = ScreenRect(kRoot);
  // Guards the samples below: in an empty rectangle they would all fall on one point.
  ASSERT_GT(yes.width, 10.f);
  // Away from the centred labels: the buttons' and the window's own colours from the common atlas.
  for (float fx : {0.15f, 0.85f}) {
    EXPECT_TRUE(At(yes.x + yes.width * fx, yes.y + yes.height * 0.6f).Near("#3C9A5A"))
        << At(yes.x + yes.width * fx, yes.y + yes.height * 0.6f);
    EXPECT_TRUE(At(no.x + no.width * fx, no.y + no.height * 0.6f).Near("#A8453C"));
  }
  EXPECT_TRUE(At(root.x + root.width * 0.5f, root.y + root.height * 0.95f).Near("#1E2A44"));
  // Just outside the buttons the window shows again.
  EXPECT_TRUE(At(yes.x - 3.f, yes.y + yes.height * 0.6f).Near("#1E2A44"));

  // The Japanese message and the English labels are drawn in their rectangles.
  const windowtest::Rgb window{0x1E, 0x2A, 0x44};
  // Counts pixels that differ from the window's colour. The test asks for some ink in the
  // rectangle, not for exact glyph shapes.
  EXPECT_GT(CountDiffering(ScreenRect(std::string(kRoot) + "/MessageText"), window), 50);
  const windowtest::Rgb green{0x3C, 0x9A, 0x5A};
  EXPECT_EQ(Find(std::string(kButtons) + "YesButton/Label")->GetComponent<eng::Text>()->text(), "Yes");
  EXPECT_GT(CountDiffering(yes, green), 20);
  // The message needs a font with Japanese glyphs, so the painter's choice of font file is checked
  // as well.
  EXPECT_NE(window_.painter().texts().fontPath().find("NotoSansCJK"), std::string::npos);

  // The same picture as a PNG of the window's size, kept for a look.
  const std::string shot = ::testing::TempDir() + "scalegrove_window_dialog.png";
  const auto saved = window_.SavePicture(shot);
  ASSERT_TRUE(saved) << saved.error();
  int w = 0, h = 0, channels = 0;
  // stbi_info reads the size from the file's header without decoding the pixels.
  ASSERT_EQ(stbi_info(shot.c_str(), &w, &h, &channels), 1);
  EXPECT_EQ(w, SdlWindow::kDefaultWidth);
  EXPECT_EQ(h, SdlWindow::kDefaultHeight);
  std::cout << "screenshot: " << shot << '\n';
  // A folder that does not exist has to give a failed result with a message.
  const auto refused = window_.SavePicture(::testing::TempDir() + "no/such/folder/shot.png");
  EXPECT_FALSE(refused);
  EXPECT_FALSE(refused.error().empty());
}

// Press and release are pumped in separate frames, so the UI sees the button held before it is let
// go. The result is read only once the dialog has closed.
TEST_F(DialogWindowDrawTest, AMouseClickOnTheButtonAnswersThroughTheInputQueue) {
  OpenDialog("Really?");
  const eng::Rect yes = ScreenRect(std::string(kButtons) + "YesButton");
  Mouse(SDL_MOUSEBUTTONDOWN, yes.center());
  PumpAndStep();
  Mouse(SDL_MOUSEBUTTONUP, yes.center());
  PumpAndStep();
  EXPECT_TRUE(StepUntil([] { return !DialogWindow::isOpen(); }));
  EXPECT_EQ(DialogWindow::result(), DialogWindow::Result::Yes);
}

TEST_F(DialogWindowDrawTest, APressThatLeavesTheButtonAndAClickBesideItDoNotAnswer) {
  OpenDialog("Really?");
  const eng::Rect yes = ScreenRect(std::string(kButtons) + "YesButton");
  Mouse(SDL_MOUSEBUTTONDOWN, yes.center());
  PumpAndStep();
  // Motion events keep their position in other fields than button events, so the conversion done
  // in Mouse is repeated here. The pointer goes 200 points left of the button while it is still
  // pressed.
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = window_.letterbox().x + static_cast<int>(yes.x - 200.f);
  move.motion.y = window_.letterbox().y + window_.letterbox().height - static_cast<int>(yes.center().y);
  SDL_PushEvent(&move);
  PumpAndStep();
  Mouse(SDL_MOUSEBUTTONUP, {yes.x - 200.f, yes.center().y});
  // Ten frames give a wrong answer time to show before the dialog is checked.
  PumpAndStep(10);
  EXPECT_TRUE(DialogWindow::isOpen());
  EXPECT_EQ(DialogWindow::result(), DialogWindow::Result::None);
}

TEST_F(DialogWindowDrawTest, EscapeIsTheBackKeyAndBackspaceIsNot) {
  OpenDialog("Really?");
  // Backspace goes first because Escape closes the dialog. The back key counts as No.
  Key(SDL_KEYDOWN, SDLK_BACKSPACE);
  PumpAndStep();
  Key(SDL_KEYUP, SDLK_BACKSPACE);
  PumpAndStep(10);
  EXPECT_TRUE(DialogWindow::isOpen());
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  PumpAndStep();
  Key(SDL_KEYUP, SDLK_ESCAPE);
  PumpAndStep();
  EXPECT_TRUE(StepUntil([] { return !DialogWindow::isOpen(); }));
  EXPECT_EQ(DialogWindow::result(), DialogWindow::Result::No);
}

TEST_F(DialogWindowDrawTest, TypedTextGoesToTheFocusedFieldOnly) {
  eng::GameObject* canvas = eng::GameObject::CreateRect("Form");
  canvas->AddComponent<eng::Canvas>();
  auto* focused = eng::GameObject::CreateRect("Name", canvas->transform())->AddComponent<eng::InputField>();
  auto* other = eng::GameObject::CreateRect("Other", canvas->transform())->AddComponent<eng::InputField>();
  // Only this field is activated; the other exists to show that typed text does not reach it.
  focused->ActivateInputField();
  Step();
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // SDL's text event holds a fixed array of UTF-8 bytes. SDL_strlcpy stops at its size and ends it
  // with a zero; the text here takes 3 + 1 bytes.
  SDL_strlcpy(e.text.text, "竜a", sizeof(e.text.text));
  SDL_PushEvent(&e);
  PumpAndStep(2);
  EXPECT_EQ(focused->text(), "竜a");
  EXPECT_EQ(other->text(), "");
  // Backspace erases what was typed, one character at a time.
  for (const char* left : {"竜", ""}) {
    // The first Backspace removes the one-byte letter, the second all three bytes of the kanji.
    // Erasing by bytes would leave a broken character.
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    PumpAndStep();
    Key(SDL_KEYUP, SDLK_BACKSPACE);
    PumpAndStep();
    EXPECT_EQ(focused->text(), left);
  }
}

TEST_F(DialogWindowDrawTest, CtrlVPastesTheClipboardIntoTheFocusedField) {
  eng::GameObject* canvas = eng::GameObject::CreateRect("Form");
  canvas->AddComponent<eng::Canvas>();
  auto* field = eng::GameObject::CreateRect("Link", canvas->transform())->AddComponent<eng::InputField>();
  field->ActivateInputField();
  Step();
  ASSERT_EQ(SDL_SetClipboardText("https://maps.example/?p=AbC-_="), 0) << SDL_GetError();
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_v;
  // The modifier travels in the key event itself, so no separate Ctrl event is pushed.
  e.key.keysym.mod = KMOD_LCTRL;
  SDL_PushEvent(&e);
  PumpAndStep(2);
  EXPECT_EQ(field->text(), "https://maps.example/?p=AbC-_=");
  // V alone pastes nothing.
  e.key.keysym.mod = KMOD_NONE;
  // The same event without the modifier. The text still has to hold the address exactly once.
  SDL_PushEvent(&e);
  PumpAndStep(2);
  EXPECT_EQ(field->text(), "https://maps.example/?p=AbC-_=");
}

}  // namespace
