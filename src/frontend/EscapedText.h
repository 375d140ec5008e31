#pragma once
// Text for a terminal: control characters and the backslash as escapes ("\n", "\x1b", "\\"), so a
// reply or a screen text stays on its line and cannot drive the terminal.
#include <string>
#include <string_view>

std::string EscapeControls(std::string_view text);
