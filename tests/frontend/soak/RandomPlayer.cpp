/*
 * Feeds the game runner script lines through a stream buffer, making each one only when the reader
 * has used up the last. underflow asks NextLine, which first trims the screen stream and checks
 * the game, then hands out a pending line or draws a new action from what the screen text lists.
 * The first fault or the quit frame turns the next line into "quit", after which the stream ends.
 * All draws come from one shared generator, so adding, dropping or reordering a draw changes the
 * rest of a seeded run.
 */
#include "frontend/soak/RandomPlayer.h"

#include <algorithm>

#include "app/SystemObject.h"
#include "engine/core/Time.h"
#include "foundation/Utility.h"
#include "frontend/ScreenText.h"
#include "frontend/WorldText.h"
#include "savedata/GameDataManager.h"

namespace {
constexpr size_t kScreenKept = 6000;

// The text between `from` (after `prefix`) and `end`, or empty.
std::string Between(const std::string& line, size_t from, const std::string& end) {
  const size_t stop = line.find(end, from);
  return stop == std::string::npos ? std::string() : line.substr(from, stop - from);
}
}  // namespace

// The generator, the screen stream and the log are held by reference and must outlive the player.
RandomPlayer::RandomPlayer(std::mt19937& draw, int32_t quitFrame, bool restarted, std::ostringstream& screen,
                           const eng::LogCapture& log)
    : draw_(draw),
      quitFrame_(quitFrame),
      restarted_(restarted),
      screen_(screen),
      log_(log),
      errorsSeen_(static_cast<size_t>(log.Count(eng::LogLevel::Error))) {}

RandomPlayer::int_type RandomPlayer::underflow() {
  if (gptr() != egptr()) return traits_type::to_int_type(*gptr());
  if (ended_) return traits_type::eof();
  // The get area points into line_, so the text has to live in a member until the reader has used
  // it up. The added newline also means it is never empty.
  line_ = NextLine() + '\n';
  lines_.push_back(line_.substr(0, line_.size() - 1));
  setg(line_.data(), line_.data(), line_.data() + line_.size());
  return traits_type::to_int_type(line_[0]);
}

std::string RandomPlayer::NextLine() {
  TrimScreen();
  // The first fault is kept: once it is set, Check is not called again.
  if (fault_.empty()) fault_ = Check();
  if (!fault_.empty() || eng::Time::frameCount() >= quitFrame_) {
    ended_ = true;
    return "quit";
  }
  if (!pending_.empty()) {
    // Lines are taken from the back, so pending_ is filled in reverse: after "focus lost" comes
    // the wait and then "focus gained".
    std::string next = pending_.back();
    pending_.pop_back();
    return next;
  }
  std::vector<std::string> fields;
  const std::string shown = ScreenText::Describe();
  if (shown.starts_with("scene: ")) scenes_.insert(Between(shown, 7, " "));
  const std::vector<std::string> targets = Targets(shown + WorldText::Describe(false), fields);
  // With fields and targets on screen, 6 in 100 rolls go back, 2 switch focus, 6 enter text, 66
  // tap and 20 wait. Without fields, rolls 8 to 13 fall through to a tap; without targets, a tap
  // becomes a wait.
  const int roll = std::uniform_int_distribution<int>(0, 99)(draw_);
  if (roll < 6) {
    pending_.push_back(Wait());
    return "back";
  }
  if (roll < 8) {
    pending_ = {"focus gained", Wait()};
    return "focus lost";
  }
  if (roll < 14 && !fields.empty()) {
    const std::string& field = fields[std::uniform_int_distribution<size_t>(0, fields.size() - 1)(draw_)];
    static const char* const kTexts[] = {"a", "Scale 1", "12345678", "", "\xE3\x81\x82\xE3\x81\x84"};
    pending_.push_back(Wait());
    return (roll % 2 ? "set " : "type ") + field + ' ' +
           kTexts[std::uniform_int_distribution<size_t>(0, std::size(kTexts) - 1)(draw_)];
  }
  if (roll < 80 && !targets.empty()) {
    pending_.push_back(Wait());
    return "tap " + targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(draw_)];
  }
  return Wait();
}

std::string RandomPlayer::Wait() {
  // Mostly short, as a hurried player; now and then long enough for an animation or a turn to end.
  const int tenths = std::uniform_int_distribution<int>(0, 9)(draw_) == 0
                         ? std::uniform_int_distribution<int>(10, 60)(draw_)
                         : std::uniform_int_distribution<int>(1, 6)(draw_);
  // Built from whole tenths: 37 gives "wait 3.7" and 4 gives "wait 0.4".
  return "wait " + std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

std::vector<std::string> RandomPlayer::Targets(const std::string& shown, std::vector<std::string>& fields) {
  std::vector<std::string> targets;
  std::istringstream in(shown);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("button ")) {
      if (std::string path = Between(line, 7, " \""); !path.empty()) targets.push_back(std::move(path));
    } else if (line.starts_with("field ")) {
      if (std::string path = Between(line, 6, " \""); !path.empty()) fields.push_back(std::move(path));
    } else if (line.starts_with("touch ")) {
      if (std::string path = Between(line, 6, " at ("); !path.empty()) targets.push_back(std::move(path));
    }
    // Tested apart from the line's prefix, since window lines such as the item dialog's carry
    // their path in a tap hint.
    if (const size_t at = line.find("(tap "); at != std::string::npos) {
      if (std::string path = Between(line, at + 5, ")"); !path.empty()) targets.push_back(std::move(path));
    }
  }
  return targets;
}

std::string RandomPlayer::Check() {
  for (; errorsSeen_ < log_.entries().size(); ++errorsSeen_) {
    const eng::LogEntry& entry = log_.entries()[errorsSeen_];
    if (entry.level == eng::LogLevel::Error) return "an error was logged: " + entry.message;
  }
  const int32_t frame = eng::Time::frameCount();
  if (Utility::IsEventSystemEnabled()) {
    // -1 means not locked. The lock is sampled only when a line is drawn, so it counts from the
    // first draw that saw it; seen first at frame 3000, it becomes a fault after frame 4200.
    lockedSince_ = -1;
  } else if (lockedSince_ < 0) {
    lockedSince_ = frame;
  } else if (frame - lockedSince_ > kLockedFramesMax) {
    return "input locked since frame " + std::to_string(lockedSince_);
  }
  if (!*SystemObject::systemSetupDone) return {};
  const std::shared_ptr<GameData> game = GameDataManager::gameData();
  if (!setupChecked_) {
    // Looked at just once, on the first check after set-up; later on, a missing game only skips
    // the checks below.
    setupChecked_ = true;
    if (restarted_ && game == nullptr) return "no save loaded after the restart";
  }
  if (game == nullptr) return {};
  if (game->__money < 0 || game->__money > GameData::MoneyMax) {
    return "money out of its limits: " + std::to_string(game->__money);
  }
  if (game->inventory) {
    for (const auto& [id, item] : game->inventory->_itemDict) {
      if (item && item->num < 0)
        return "item " + std::to_string(static_cast<int>(id)) + " count " + std::to_string(item->num);
    }
  }
  if (const auto& dragon = game->currentDragon;
      dragon && (dragon->contractTurn() < 0 || dragon->contractTurn() > dragon->contractPeriod())) {
    return "turn " + std::to_string(dragon->contractTurn()) + " of " + std::to_string(dragon->contractPeriod());
  }
  return {};
}

void RandomPlayer::TrimScreen() {
  const std::string text = screen_.str();
  // Trimming waits until the text passes 12000 bytes, then keeps the last 6000, so the cut may
  // fall inside a line.
  if (text.size() <= 2 * kScreenKept) return;
  screen_.str(text.substr(text.size() - kScreenKept));
  // Setting the string puts the write position back at the start; without this seek the next print
  // would overwrite the kept text.
  screen_.seekp(0, std::ios::end);
}
