#pragma once
// A player that taps at random: the game runner reads its script lines from this stream, and each line is
// drawn when the runner asks for it, from what is on screen then (buttons, fields, touch targets, the back
// key, focus changes, waits), until the run's quit frame. Between lines it checks the game: no error
// logged, money, item counts and turns within their limits, input not locked for too long, and after a
// restart the save loaded. The lines it wrote replay the run in the text front end.
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/core/Log.h"

class RandomPlayer final : public std::streambuf {
 public:
  // Longest time input may stay locked, in frames of the 60 fps clock.
  static constexpr int32_t kLockedFramesMax = 20 * 60;

  // `screen` is the stream the front end prints to: it is trimmed as the run goes. `restarted` says a
  // save from an earlier run should be there to load.
  RandomPlayer(std::mt19937& draw, int32_t quitFrame, bool restarted, std::ostringstream& screen,
               const eng::LogCapture& log);

  const std::vector<std::string>& lines() const { return lines_; }
  // The first fault found, or empty.
  const std::string& fault() const { return fault_; }
  // The scenes the run was in when it drew a line.
  const std::set<std::string>& scenes() const { return scenes_; }
  // The front end's last printed screens, for a fault's report.
  std::string lastScreen() const { return screen_.str(); }

 private:
  int_type underflow() override;
  std::string NextLine();
  // Empty while the game is sound, else what is wrong.
  std::string Check();
  // What a tap can reach now, as the front end lists it.
  static std::vector<std::string> Targets(const std::string& shown, std::vector<std::string>& fields);
  std::string Wait();
  void TrimScreen();

  std::mt19937& draw_;
  int32_t quitFrame_;
  bool restarted_;
  bool setupChecked_ = false;
  std::ostringstream& screen_;
  const eng::LogCapture& log_;
  size_t errorsSeen_ = 0;
  int32_t lockedSince_ = -1;
  std::vector<std::string> pending_;  // lines already decided (a focus change and its return)
  std::vector<std::string> lines_;
  std::string line_;
  std::string fault_;
  std::set<std::string> scenes_;
  bool ended_ = false;
};
