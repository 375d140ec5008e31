#pragma once
// A travelling seller's growth drug: the drug of the day (normal or special), the offer, then the
// drawn good and bad effects shown on the garden's growth panels; used up once swallowed.
#include <cstdint>
#include <string>

#include "story/EventContext.h"
#include "story/GrowDrugLottery.h"

class EventContextGrowDragon : public EventContext {
 public:
  using DrugType = GrowDrugLottery::DrugType;

  eng::Routine StoryCmd_EventCallback(const MasterData::Story& row,
                                      StorySystem::EventCallbackContext& callback) override;
  const char* TypeName() const override { return "EventContextGrowDragon"; }

  eng::Routine CoUseDrug();
  static void SetInfoMessage(std::string text);

  DrugType drugType() const { return _drugType; }
  bool notGrew() const { return _notGrew; }

 private:
  int32_t _sequence = 0;
  DrugType _drugType = DrugType::Normal;
  bool _notGrew = false;
};
