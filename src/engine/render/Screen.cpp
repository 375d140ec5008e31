/*
 * Holds one size shared by all callers.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/ProcessStatic.h"

namespace eng {
namespace {
struct Size {
  int32_t width = 1920;
  int32_t height = 1080;
};
ProcessStatic<Size>& Current() {
  static ProcessStatic<Size> size;
  return size;
}
}  // namespace

int32_t Screen::width() {
  return Current()->width;
}
int32_t Screen::height() {
  return Current()->height;
}
void Screen::SetResolution(int32_t width, int32_t height) {
  // Each side is at least 1, so (0, -5) becomes 1 by 1 and code dividing by the size never meets
  // zero.
  Current()->width = std::max(1, width);
  Current()->height = std::max(1, height);
}

}  // namespace eng
