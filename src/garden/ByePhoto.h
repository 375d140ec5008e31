#pragma once
// The farewell's way to the photo screen: the screen comes back to "Bye" with backFromPhoto set.
class UILayer;

namespace Garden {

class ByePhoto {
 public:
  // True when the photo screen took over; without a photo screen the photo counts as taken and
  // closed, and the farewell goes on at once.
  static bool Open(UILayer& bye);
};

}  // namespace Garden
