#include "frontend/GameRunner.h"

#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/SystemObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "services/OpeningLink.h"
#include "services/RemoteSettings.h"
#include "services/Settings.h"

namespace {
// True when a line can be read from standard input without blocking.
bool InputReady() {
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  return ::poll(&fd, 1, 0) > 0;
}
}  // namespace

GameRunner::GameRunner(CommandLine options, std::istream& in, std::ostream& out)
    : options_(std::move(options)), in_(in), out_(out), front_(out) {}

GameRunner::~GameRunner() = default;

bool GameRunner::Configure() {
  options_.ApplyDefaults();
  std::error_code ec;
  std::filesystem::create_directories(options_.dataDir, ec);
  if (ec) {
    out_ << "cannot create the data folder " << options_.dataDir << ": " << ec.message() << '\n';
    return false;
  }
  const std::string cache = options_.dataDir + "/cache";
  std::filesystem::create_directories(cache, ec);
  eng::Application::SetPersistentDataPath(options_.dataDir);
  eng::Application::SetTemporaryCachePath(cache);
  eng::Application::SetSystemLanguage(!options_.lang ? eng::Application::DetectSystemLanguage()
                                      : *options_.lang == "JP" ? eng::SystemLanguage::Japanese
                                                               : eng::SystemLanguage::English);
  Settings::instance().Load(options_.settings);
  eng::AssetStore::instance().SetRoot(options_.assets);
  OpeningLink::instance().SetLaunchUrl(options_.openUrl);
  // Without a fixed seed, from the system's entropy: the clock would give two starts in the same tick
  // the same draws, and the load-failure report code is drawn from this generator.
  const uint32_t seed = options_.seed ? *options_.seed : std::random_device{}();
  eng::Random::InitState(static_cast<int32_t>(seed));
  return true;
}

bool GameRunner::Boot() {
  if (!SystemObject::EnsureCreated()) {
    out_ << "the assets folder " << options_.assets << " lacks the system template "
         << SystemObject::kSystemTemplatePath << '\n';
    return false;
  }
  RemoteSettings::instance().Refresh();
  eng::SceneManager::LoadScene("Boot");
  return true;
}

void GameRunner::Frame() {
  ++framesRun_;
  engine_->RunFrame();
  front_.AfterFrame();
}

bool GameRunner::Apply(const FrontEndCommand& command) {
  switch (command.kind) {
    case FrontEndCommand::Kind::Quit:
      return false;
    case FrontEndCommand::Kind::Wait:
      for (int32_t i = command.frames; i > 0 && !eng::Application::quitRequested(); --i) Frame();
      return true;
    default:
      front_.Execute(command);
      // A press and its release land in separate frames: run until the queue is empty.
      do {
        Frame();
      } while (eng::InputQueue::pending() > 0 && !eng::Application::quitRequested());
      return true;
  }
}

int GameRunner::RunScripted(std::istream& commands) {
  std::string line;
  while (!eng::Application::quitRequested() && std::getline(commands, line)) {
    std::string error;
    auto command = FrontEndCommand::Parse(line, error);
    if (!error.empty()) out_ << error << '\n';
    if (command && !Apply(*command)) break;
  }
  return 0;
}

int GameRunner::RunFrames(int64_t frames) {
  while (framesRun_ < frames && !eng::Application::quitRequested()) Frame();
  return 0;
}

int GameRunner::RunInteractive() {
  bool open = true;
  while (open && !eng::Application::quitRequested()) {
    while (open && InputReady()) {
      std::string line;
      if (!std::getline(in_, line)) {
        open = false;
        break;
      }
      std::string error;
      auto command = FrontEndCommand::Parse(line, error);
      if (!error.empty()) out_ << error << '\n';
      if (command) open = Apply(*command);
    }
    if (open) Frame();
  }
  return 0;
}

int GameRunner::Run() {
  if (!Configure()) return 1;
  const bool realtime = !options_.frames && !options_.script;
  std::unique_ptr<eng::FrameClock> clock;
  if (realtime) clock = std::make_unique<eng::SteadyFrameClock>();
  engine_ = std::make_unique<eng::Engine>(std::move(clock));
  if (!Boot()) return 1;
  if (options_.script) {
    std::ifstream script(*options_.script);
    if (!script) {
      out_ << "cannot read the script " << *options_.script << '\n';
      return 1;
    }
    RunScripted(script);
  }
  if (options_.frames) return RunFrames(*options_.frames);
  if (options_.script) return 0;
  return RunInteractive();
}
