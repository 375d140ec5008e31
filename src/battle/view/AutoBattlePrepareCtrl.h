#pragma once
// The automatic battle runner: generates battle sets from a parameter seed, plays each set twice with
// one battle seed, both sides automatic, and compares the two runs' checksums. A run goes on by
// itself (a battle, a few seconds on the panel, the next battle) until it is stopped, a checksum
// differs or every set has been played; its state outlives the scene changes between battles.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SceneCtrl.h"
#include "engine/core/ComponentType.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/MasterEnum/Rod.h"

namespace eng {
class InputField;
class Text;
class Toggle;
}  // namespace eng
class DragonData;

namespace AutoBattlePrepare {

class AutoBattlePrepareCtrl : public SceneCtrl {
  ENG_COMPONENT(AutoBattlePrepare::AutoBattlePrepareCtrl)

 public:
  static constexpr int32_t DefaultExecuteNum = 5;
  static constexpr float GotoNextWaitTime = 3.0f;
  // More sets than this are refused as an execute count.
  static constexpr int32_t ExecuteNumMax = 10000;

  struct SetData {
    std::shared_ptr<DragonData> playerDragon;
    std::vector<std::shared_ptr<DragonData>> enemyDragons;
    int32_t playerDragonSeed = 0;
    std::vector<int32_t> enemyDragonSeeds;
    MasterEnum::Rod playerRod = MasterEnum::Rod{};
    MasterEnum::Rod enemyRod = MasterEnum::Rod{};
  };

  // The run, kept across the scene changes between its battles.
  struct Run {
    std::optional<std::vector<SetData>> _setDataArray;
    int32_t _currentSetIndex = 0;
    int32_t _battleIndex = 0;
    std::array<uint32_t, 2> _battleCRCs{};
    uint32_t _currentCRC = 0;
    int32_t _parameterRandomSeed = 0;
    int32_t _battleRandomSeed = 0;
    uint32_t previousBattleCRC = 0;
    // Why the battle that just came back could not start; none when it was fought.
    std::optional<std::string> previousBattleRefusal;
    bool _battleLog = false;
    // Each run's trace of the current set, and the trace of the battle that just came back.
    std::array<std::vector<std::string>, 2> _battleTraces;
    std::vector<std::string> previousBattleTrace;
    // Where the two runs of the last mismatching set parted; empty while every set matched.
    std::string firstDifference;
  };

  SceneName sceneName() const override { return SceneName::AutoBattlePrepare; }

  void OnClickBattleStart();
  void OnClickBattleStop();
  // Reads the panel and generates the sets; false (no run) when the execute count is not a count.
  bool SetupSetData();
  // The sets of a count and a parameter seed, drawn from the shared generator.
  static std::vector<SetData> SetupSetData(int32_t count, int32_t seed);

  // The battle scene hands back each harness battle's checksum and trace before it leaves.
  static void ReceiveBattle(uint32_t crc, std::vector<std::string> trace);
  // A battle the start check refused: the run stops on it as a failure.
  static void ReceiveRefusedBattle(std::string reason);
  static const Run& run() { return *_run; }
  // "fight line N: A | B" for the first line of the fight where the two traces differ; empty when
  // they fought alike.
  static std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b);

  bool stopped() const { return _stop; }

 protected:
  void OnSystemReady() override;
  void OnStartScene(SceneStartCause cause) override;
  void Update() override;

 private:
  void TakeReturnedBattle();
  void ShowPanel();

  static eng::ProcessStatic<Run> _run;

  eng::InputField* _executeNumInputField = nullptr;
  eng::InputField* _parameterRandomSeedInputField = nullptr;
  eng::InputField* _battleRandomSeedInputField = nullptr;
  eng::Text* _currentExecuteCountText = nullptr;
  eng::Text* _crcValueText = nullptr;
  eng::Toggle* _verboseLogToggle = nullptr;
  float _gotoNextTimer = 0.f;
  bool _stop = false;
};

}  // namespace AutoBattlePrepare
