/*
 * Sets the run up step by step, then answers the engine's frame loop. Start reads the settings,
 * opens the window, builds the engine, boots the first scene and picks the first stage; a failure
 * on the way gives an exit code before any frame runs. From then on the engine calls back:
 * NextFrames takes queued input, front-end steps and command lines in that order and returns how
 * many frames to run, while BeforeFrame and AfterFrame handle the window around them. The
 * callbacks share stage_, framesRun_ and promptShown_, and the run is over once stage_ is Done.
 */
#include "frontend/GameRunner.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/SceneSystem.h"
#include "app/SystemObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/codec/Http.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneManager.h"
#include "frontend/EscapedText.h"
#include "frontend/FrameWallClock.h"
#include "savedata/CryptoKeys.h"
#include "services/FileLayer.h"
#include "services/OpeningLink.h"
#include "services/RemoteSettings.h"
#include "services/Settings.h"
#include "story/view/BootScene.h"

namespace {
// The longest a polling frame waits for a server's reply when the run is scripted or counted; in
// real time Start sets the wait to 0.
constexpr int32_t kReplyWaitMilliseconds = 10000;

// The game's screen captures read the window's pixels.
class WindowCapture final : public eng::ScreenCapture::Source {
 public:
  explicit WindowCapture(WindowView* window) : window_(window) {}
  bool Capture(eng::ScreenCapture::Picture& picture) override {
    std::vector<uint8_t> rgba;
    if (!window_->Capture(rgba, picture.width, picture.height)) return false;
    picture.rgb.resize(rgba.size() / 4 * 3);
    // Drops the alpha byte: two pixels are 8 bytes in and 6 out, with i at 0 and 4 while j is at 0
    // and 3. The i + 3 bound keeps a partial last pixel from being read.
    for (size_t i = 0, j = 0; i + 3 < rgba.size(); i += 4, j += 3) {
      picture.rgb[j] = rgba[i];
      picture.rgb[j + 1] = rgba[i + 1];
      picture.rgb[j + 2] = rgba[i + 2];
    }
    return true;
  }

 private:
  // Not owned, so the window has to outlive the installed source; Run takes the source out after
  // the loop.
  WindowView* window_;
};

// Returns false in every case, so that a set-up step can log its reason and fail in one statement.
bool Refuse(const std::string& why) {
  eng::Log::Error("Set-up stopped: " + why);
  return false;
}
}  // namespace

GameRunner::GameRunner(CommandLine options, std::istream& in, std::ostream& out, WindowView* window)
    : options_(std::move(options)), in_(in), out_(out), window_(window), front_(out) {}

GameRunner::~GameRunner() {
  if (clock_) eng::sys::WallClock::slot().Uninstall(clock_.get());
}

// The keys are checked only after both files are read, and a refusal names both, since the reader
// may have to correct either one.
bool GameRunner::LoadSettings() {
  Settings& settings = Settings::instance();
  const std::string deployment = (std::filesystem::path(options_.assets) / Settings::DeploymentFile).string();
  if (auto read = settings.LoadDeployment(deployment); !read) return Refuse(read.error);
  if (auto read = settings.Load(options_.settings); !read) return Refuse(read.error);
  if (const std::string problem = CryptoKeys::Problem(); !problem.empty()) {
    return Refuse(problem + " (deployment settings " + deployment + ", install settings " + options_.settings + ")");
  }
  // Only a warning: the game itself runs without this key.
  if (!CryptoKeys::BackupDataKey()) {
    eng::Log::Warning(std::string("The setting ") + CryptoKeys::BackupDataKeySetting +
                      " is not set: data transfers and load-failure reports cannot be made");
  }
  return true;
}

bool GameRunner::Configure() {
  // Installed ahead of the other set-up steps, so that whatever asks the slot for the time during
  // them already gets the time of --clock.
  if (options_.clock) {
    clock_ = std::make_shared<FrameWallClock>(*options_.clock);
    eng::sys::WallClock::slot().Install(clock_);
  }
  std::error_code missing;
  if (!std::filesystem::is_directory(options_.assets, missing)) {
    return Refuse("the assets folder " + options_.assets + " does not exist (--assets DIR names it)");
  }
  // Noted before ApplyDefaults runs, because afterwards a path given by --settings could not be
  // told from one filled in.
  const bool settingsGiven = !options_.settings.empty();
  options_.ApplyDefaults();
  // symlink_status looks at the link itself, so a dangling link counts as present here and is left
  // for Load to judge. The error code keeps a failed lookup from throwing.
  if (settingsGiven &&
      std::filesystem::symlink_status(options_.settings, missing).type() == std::filesystem::file_type::not_found) {
    return Refuse("the settings file " + options_.settings + " given by --settings does not exist");
  }
  eng::Log::SetVerbose(options_.verbose);
  // Nothing in the data folder is touched until the settings are known to be usable: saves written
  // under a missing or wrong key would open on no other install.
  if (!LoadSettings()) return false;
  FileLayer& files = *FileLayer::slot().current();
  if (const auto made = files.CreateFolders(options_.dataDir); !made) return Refuse(made.error);
  // The game goes on without a log file. Anything logged before this point, such as a settings
  // refusal, does not reach the file.
  if (std::string error = logFile_.Open(std::filesystem::path(options_.dataDir) / LogFile::FileName); !error.empty()) {
    eng::Log::Warning(error);
  }
  const std::string cache = options_.dataDir + "/cache";
  if (const auto made = files.CreateFolders(cache); !made) eng::Log::Warning(made.error);
  eng::Application::SetPersistentDataPath(options_.dataDir);
  eng::Application::SetTemporaryCachePath(cache);
  // Without --lang the system's language is detected; of the given values only the exact text JP
  // selects Japanese, and any other one selects English.
  eng::Application::SetSystemLanguage(!options_.lang           ? eng::Application::DetectSystemLanguage()
                                      : *options_.lang == "JP" ? eng::SystemLanguage::Japanese
                                                               : eng::SystemLanguage::English);
  eng::AssetStore::instance().SetRoot(options_.assets);
  OpeningLink::instance().SetLaunchUrl(options_.openUrl);
  // Without a fixed seed, from the system's entropy: the clock would give two starts in the same tick
  // the same draws, and the load-failure report code is drawn from this generator.
  const uint32_t seed = options_.seed ? *options_.seed : std::random_device{}();
  // The cast keeps the bits: a seed of 4294967295 becomes -1, so large seeds stay distinct.
  eng::Random::InitState(static_cast<int32_t>(seed));
  return true;
}

// Needs the asset root that Configure sets and the engine that Start builds. The system object
// comes first, and the Boot scene is asked for only once it exists.
bool GameRunner::Boot() {
  if (!SystemObject::EnsureCreated()) {
    out_ << "the assets folder " << options_.assets << " lacks the system template "
         << SystemObject::kSystemTemplatePath << '\n';
    return false;
  }
  RemoteSettings::instance().Refresh();
  // A scene named on the command line replaces the launch routing.
  *Boot::BootScene::skipRouting = options_.scene.has_value();
  eng::SceneManager::LoadScene("Boot");
  return true;
}

void GameRunner::BeforeFrame() {
  ++framesRun_;
  // A closed window becomes a queued quit, so it ends the run through the input queue like other
  // input instead of cutting the frame short.
  if (window_ != nullptr && !window_->PumpEvents()) eng::InputQueue::Quit();
}

void GameRunner::AfterFrame() {
  if (window_ != nullptr) window_->Draw();
  // The scene change waits until the system set-up is done. If SceneSystem is not there yet, the
  // request stays and the next frame tries again; the reset makes it happen once.
  if (options_.scene && *SystemObject::systemSetupDone) {
    if (SceneSystem* scenes = SceneSystem::instance()) {
      scenes->ChangeScene(*options_.scene);
      options_.scene.reset();
    }
  }
  // Once the game has said goodbye, nothing more is printed.
  if (eng::Application::quitRequested()) return;
  // A true answer clears the flag, so the next idle turn on a terminal writes a fresh prompt.
  if (front_.AfterFrame()) promptShown_ = false;
}

// Loops until there are frames to run or the stage is Done. A line that asks for 0 frames is
// followed at once by the next line, with no frame between them.
int64_t GameRunner::NextFrames() {
  for (;;) {
    if (eng::InputQueue::pending() > 0) return 1;
    if (front_.HasNextStep()) {
      front_.Continue();
      out_.flush();
      continue;
    }
    if (const int64_t frames = StageFrames(); frames > 0) return frames;
    if (stage_ == Stage::Done) return 0;
  }
}

int64_t GameRunner::StageFrames() {
  switch (stage_) {
    case Stage::Script:
    case Stage::Interactive: {
      auto line = lines_->Next();
      if (line) {
        const int64_t frames = Handle(*line);
        if (frames != kQuit) return frames;
      } else if (stage_ == Stage::Interactive && !lines_->closed()) {
        if (terminal_ && !promptShown_) {
          out_ << "> " << std::flush;
          promptShown_ = true;
        }
        return 1;
      }
      // Reached by a quit line as well as by the end of the input, so in a script with --frames
      // the remaining frames still follow a quit.
      stage_ = stage_ == Stage::Script && options_.frames ? Stage::Frames : Stage::Done;
      return 0;
    }
    // The count includes the script's frames: with --frames 100 after a script that ran 30, 70 are
    // left. After 130 the result is -30, which NextFrames takes as nothing to run. The stage is
    // already Done, so the remainder is asked for once.
    case Stage::Frames: stage_ = Stage::Done; return *options_.frames - framesRun_;
    case Stage::Window: return 1;
    case Stage::Done: return 0;
  }
  return 0;
}

int64_t GameRunner::Handle(const LineInput::Line& line) {
  if (line.tooLong) {
    out_ << "line refused: longer than " << LineInput::MaxLineBytes << " bytes\n";
    out_.flush();
    return 0;
  }
  std::string error;
  auto command = FrontEndCommand::Parse(line.text, error);
  if (!error.empty()) out_ << error << '\n';
  // An empty line or a comment gives neither an error nor a command, and asks for no frames.
  const int64_t frames = command ? Apply(*command) : 0;
  out_.flush();
  promptShown_ = false;
  return frames;
}

// Only quit and wait steer the loop from here. Other commands go to front_, and any steps they
// leave over are picked up by NextFrames.
int64_t GameRunner::Apply(const FrontEndCommand& command) {
  switch (command.kind) {
    case FrontEndCommand::Kind::Quit: return kQuit;
    case FrontEndCommand::Kind::Wait: return command.frames;
    default: front_.Execute(command); return 0;
  }
}

std::optional<int> GameRunner::Start() {
  if (!Configure()) return 1;
  if (options_.window && window_ == nullptr) {
    out_ << "this build has no window front end\n";
    return 1;
  }
  // From here on a null window_ alone means a run without a window, even if the caller passed one.
  if (!options_.window) window_ = nullptr;
  if (options_.script) {
    std::error_code ec;
    // Tested separately because opening a folder as an input stream can succeed on POSIX systems
    // and fail only on reading.
    if (std::filesystem::is_directory(*options_.script, ec)) {
      out_ << "the script " << EscapeControls(*options_.script) << " is a folder, not a file\n";
      return 1;
    }
    script_.open(*options_.script);
    if (!script_) {
      out_ << "cannot read the script " << EscapeControls(*options_.script) << '\n';
      return 1;
    }
  }
  if (window_ != nullptr) {
    if (const std::string error = window_->Open(); !error.empty()) {
      out_ << "cannot open the window: " << error << '\n';
      return 1;
    }
    eng::ScreenCapture::source().Install(std::make_shared<WindowCapture>(window_));
  }
  const bool scripted = options_.script || scriptStream_ != nullptr;
  const bool realtime = !options_.frames && !scripted;
  // On the manual clock frames run faster than sound plays: only a window on the real clock is heard.
  if (window_ != nullptr && realtime) window_->StartSound();
  std::unique_ptr<eng::FrameClock> clock;
  if (realtime) clock = std::make_unique<eng::SteadyFrameClock>();
  // On the run's own frame clock a server's reply must not arrive a different number of frames later
  // on each run: the frame that polls it waits for it.
  eng::codec::HttpTransfer::SetPollWait(realtime ? 0 : kReplyWaitMilliseconds);
  engine_ = std::make_unique<eng::Engine>(std::move(clock));
  if (!Boot()) return 1;
  // Tested before --frames, so that a run with both plays its script first. A stream from
  // UseScript wins over the --script file.
  if (scripted) {
    lines_ = std::make_unique<LineInput>(scriptStream_ != nullptr ? *scriptStream_ : script_, -1);
    stage_ = Stage::Script;
  } else if (options_.frames) {
    stage_ = Stage::Frames;
  } else if (window_ != nullptr) {
    stage_ = Stage::Window;
  } else {
    // Standard input is read by its descriptor, so lines that arrived together are all handled now.
    const bool standardInput = &in_ == &std::cin;
    // The prompt is for a person at a terminal; piped input gets replies without it.
    terminal_ = standardInput && ::isatty(STDIN_FILENO) == 1;
    lines_ = std::make_unique<LineInput>(in_, standardInput ? STDIN_FILENO : -1);
    stage_ = Stage::Interactive;
  }
  return std::nullopt;
}

int GameRunner::Run() {
  if (const auto failed = Start()) return *failed;
  // However the run ends (quit, end of script or frames, closed input, closed window), the loop ends
  // with OnApplicationQuit.
  engine_->Run(*this);
  eng::ScreenCapture::source().Install(nullptr);
  // A non-zero exit code from the game wins, and no screenshot is saved then.
  if (const int code = eng::Application::exitCode(); code != 0) return code;
  if (!options_.frames || !options_.screenshot) return 0;
  if (const auto saved = window_->SavePicture(*options_.screenshot); !saved) {
    out_ << "no screenshot: " << saved.error() << '\n';
    return 1;
  }
  return 0;
}
