#pragma once
// Input helpers for tests: they feed the same input queue as a front end and run the frames the
// input takes, so taps go through the real hit test (input locks and occlusion hold).
#include <string_view>

#include "engine/math/Vector2.h"

namespace eng {
class Button;
}

namespace eng::test {

// Press in one frame, release in the next (two frames run).
void Tap(Vector2 screenPosition);
// Taps the centre of the node at that path; false (and nothing sent) when there is no such node.
bool TapOn(std::string_view path);
// Press, `frames` moves spread evenly from `from` to `to`, release (frames + 2 frames run).
void Swipe(Vector2 from, Vector2 to, int frames = 3);
// The back key: down in one frame, up (the press the game reads) in the next.
void PressBack();
// Focuses the input field at that path, sets its text and ends the edit; false when there is no
// interactable field there or UI input is off.
bool TypeText(std::string_view path, std::string_view text);
// Presses a button without the hit test (unit tests of a widget).
void Click(Button* button);

}  // namespace eng::test
