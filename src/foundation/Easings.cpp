#include "foundation/Easings.h"

#include <cmath>

float Easings::SineEaseOut(float p) {
  return std::sin(p * 1.5707964f);
}
