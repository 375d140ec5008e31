#include "frontend/GameRunner.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "app/SceneSystem.h"
#include "app/SystemObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "frontend/EscapedText.h"
#include "frontend/LineInput.h"
#include "savedata/CryptoKeys.h"
#include "services/FileLayer.h"
#include "services/OpeningLink.h"
#include "services/RemoteSettings.h"
#include "services/Settings.h"

namespace {
bool Refuse(const std::string& why) {
  eng::Log::Error("Set-up stopped: " + why);
  return false;
}
}  // namespace

GameRunner::GameRunner(CommandLine options, std::istream& in, std::ostream& out, WindowView* window)
    : options_(std::move(options)), in_(in), out_(out), window_(window), front_(out, [this] { Settle(); }) {}

GameRunner::~GameRunner() = default;

bool GameRunner::LoadSettings() {
  Settings& settings = Settings::instance();
  const std::string deployment = (std::filesystem::path(options_.assets) / Settings::DeploymentFile).string();
  if (auto read = settings.LoadDeployment(deployment); !read) return Refuse(read.error);
  if (auto read = settings.Load(options_.settings); !read) return Refuse(read.error);
  if (const std::string problem = CryptoKeys::Problem(); !problem.empty()) {
    return Refuse(problem + " (deployment settings " + deployment + ", install settings " + options_.settings + ")");
  }
  if (!CryptoKeys::BackupDataKey()) {
    eng::Log::Warning(std::string("The setting ") + CryptoKeys::BackupDataKeySetting +
                      " is not set: data transfers and load-failure reports cannot be made");
  }
  return true;
}

bool GameRunner::Configure() {
  options_.ApplyDefaults();
  eng::Log::SetVerbose(options_.verbose);
  // Nothing in the data folder is touched until the settings are known to be usable: saves written
  // under a missing or wrong key would open on no other install.
  if (!LoadSettings()) return false;
  FileLayer& files = FileLayer::current();
  if (const auto made = files.CreateFolders(options_.dataDir); !made) return Refuse(made.error);
  if (std::string error = logFile_.Open(std::filesystem::path(options_.dataDir) / LogFile::FileName); !error.empty()) {
    eng::Log::Warning(error);
  }
  const std::string cache = options_.dataDir + "/cache";
  if (const auto made = files.CreateFolders(cache); !made) eng::Log::Warning(made.error);
  eng::Application::SetPersistentDataPath(options_.dataDir);
  eng::Application::SetTemporaryCachePath(cache);
  eng::Application::SetSystemLanguage(!options_.lang           ? eng::Application::DetectSystemLanguage()
                                      : *options_.lang == "JP" ? eng::SystemLanguage::Japanese
                                                               : eng::SystemLanguage::English);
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
  if (window_ != nullptr && !window_->PumpEvents()) eng::InputQueue::Quit();
  engine_->RunFrame();
  if (window_ != nullptr) window_->Draw();
  if (options_.scene && *SystemObject::systemSetupDone) {
    if (SceneSystem* scenes = SceneSystem::instance()) {
      scenes->ChangeScene(*options_.scene);
      options_.scene.reset();
    }
  }
  if (front_.AfterFrame()) promptShown_ = false;
}

void GameRunner::Settle() {
  // A press and its release land in separate frames: run until the queue is empty.
  do {
    Frame();
  } while (eng::InputQueue::pending() > 0 && !eng::Application::quitRequested());
}

bool GameRunner::Handle(const LineInput::Line& line) {
  if (line.tooLong) {
    out_ << "line refused: longer than " << LineInput::MaxLineBytes << " bytes\n";
    out_.flush();
    return true;
  }
  std::string error;
  auto command = FrontEndCommand::Parse(line.text, error);
  if (!error.empty()) out_ << error << '\n';
  const bool open = !command || Apply(*command);
  out_.flush();
  promptShown_ = false;
  return open;
}

bool GameRunner::Apply(const FrontEndCommand& command) {
  switch (command.kind) {
    case FrontEndCommand::Kind::Quit: return false;
    case FrontEndCommand::Kind::Wait:
      for (int32_t i = command.frames; i > 0 && !eng::Application::quitRequested(); --i) Frame();
      return true;
    default: front_.Execute(command); return true;
  }
}

int GameRunner::RunScripted(std::istream& commands) {
  LineInput lines(commands, -1);
  while (!eng::Application::quitRequested()) {
    auto line = lines.Next();
    if (!line || !Handle(*line)) break;
  }
  return 0;
}

int GameRunner::RunFrames(int64_t frames) {
  while (framesRun_ < frames && !eng::Application::quitRequested()) Frame();
  if (!options_.screenshot) return 0;
  if (const std::string error = window_->SavePicture(*options_.screenshot); !error.empty()) {
    out_ << "no screenshot: " << error << '\n';
    return 1;
  }
  return 0;
}

int GameRunner::RunWindow() {
  while (!eng::Application::quitRequested()) Frame();
  return 0;
}

int GameRunner::RunInteractive() {
  // Standard input is read by its descriptor, so lines that arrived together are all handled now.
  const bool standardInput = &in_ == &std::cin;
  const bool terminal = standardInput && ::isatty(STDIN_FILENO) == 1;
  LineInput lines(in_, standardInput ? STDIN_FILENO : -1);
  bool open = true;
  while (open && !eng::Application::quitRequested()) {
    while (open && !eng::Application::quitRequested()) {
      auto line = lines.Next();
      if (!line) break;
      open = Handle(*line);
    }
    if (lines.closed()) break;
    if (terminal && !promptShown_) {
      out_ << "> " << std::flush;
      promptShown_ = true;
    }
    if (open) Frame();
  }
  return 0;
}

int GameRunner::Run() {
  const int code = RunFrontEnd();
  // However the run ends (quit, end of script or frames, closed input), the game hears of it.
  if (engine_) engine_->DispatchQuit();
  return code;
}

int GameRunner::RunFrontEnd() {
  if (!Configure()) return 1;
  if (options_.window && window_ == nullptr) {
    out_ << "this build has no window front end\n";
    return 1;
  }
  if (!options_.window) window_ = nullptr;
  if (window_ != nullptr) {
    if (const std::string error = window_->Open(); !error.empty()) {
      out_ << "cannot open the window: " << error << '\n';
      return 1;
    }
  }
  const bool realtime = !options_.frames && !options_.script;
  std::unique_ptr<eng::FrameClock> clock;
  if (realtime) clock = std::make_unique<eng::SteadyFrameClock>();
  engine_ = std::make_unique<eng::Engine>(std::move(clock));
  if (!Boot()) return 1;
  if (options_.script) {
    std::error_code ec;
    if (std::filesystem::is_directory(*options_.script, ec)) {
      out_ << "the script " << EscapeControls(*options_.script) << " is a folder, not a file\n";
      return 1;
    }
    std::ifstream script(*options_.script);
    if (!script) {
      out_ << "cannot read the script " << EscapeControls(*options_.script) << '\n';
      return 1;
    }
    RunScripted(script);
  }
  if (options_.frames) return RunFrames(*options_.frames);
  if (options_.script) return 0;
  return window_ != nullptr ? RunWindow() : RunInteractive();
}
