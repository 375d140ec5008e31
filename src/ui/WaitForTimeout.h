#pragma once
// A routine wait that ends when its condition holds or its wall-clock time limit (0 or more) is reached.
#include <functional>

#include "engine/sys/DateTime.h"

class WaitForTimeout {
 public:
  WaitForTimeout(float timeout, std::function<bool()> condition);
  bool keepWaiting();

 private:
  bool _keepWaiting = true;
  float _timeout = -1.f;
  eng::sys::DateTime _beginDt;
  std::function<bool()> _cond;
};
