#pragma once
// Mutes the footer's money count-up sound while alive and restores the previous setting after,
// also when the guarded code throws.
#include "app/FooterUICtrl.h"

class MuteMoneyCountUpSEScope {
 public:
  explicit MuteMoneyCountUpSEScope(bool mute) : _mute(*FooterUICtrl::muteMoneyCountUpSE) {
    *FooterUICtrl::muteMoneyCountUpSE = mute;
  }
  ~MuteMoneyCountUpSEScope() { *FooterUICtrl::muteMoneyCountUpSE = _mute; }
  MuteMoneyCountUpSEScope(const MuteMoneyCountUpSEScope&) = delete;
  MuteMoneyCountUpSEScope& operator=(const MuteMoneyCountUpSEScope&) = delete;

 private:
  bool _mute;
};
