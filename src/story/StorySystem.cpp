/*
 * Plays a story episode as one coroutine: an opening, the script's rows in turn, then an ending
 * that records progress and gives the scene back. The Try calls check the episode flags first;
 * PlayEpisode then stores the episode and its parameters in members, which the coroutine copies
 * when it starts. Rows steer the loop through a jump number, an exit flag and a callback record
 * that lives for the whole episode. Characters put on stage are tracked by position so that the
 * ending can remove them. Instant plays share the message display and the playing flag but run no
 * script.
 */
#include "story/StorySystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "foundation/MasterEnum/EventKind.h"
#include "foundation/MasterEnum/SetCharaAnim.h"
#include "foundation/Utility.h"
#include "masterdata/Episode.h"
#include "masterdata/Event.h"
#include "masterdata/Item.h"
#include "masterdata/SetCharaAnim.h"
#include "masterdata/Story.h"
#include "savedata/AlbumData.h"
#include "savedata/EventData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/SystemFlagData.h"
#include "savedata/UtilityPlayer.h"
#include "story/EventContext.h"
#include "story/EventUtility.h"
#include "story/IStoryStage.h"
#include "story/StoryColor.h"

namespace {

using Cmd = MasterEnum::StoryCmd;
using Layer = Utility::EventSystemSetEnableLayer;

// The number behind an enum value, for the log, for the episode flags and for comparing episodes
// by order.
int32_t Num(auto id) {
  return static_cast<int32_t>(id);
}

const char* Bool(bool b) {
  return b ? "True" : "False";
}

float Seconds(int32_t milliseconds) {
  return static_cast<float>(milliseconds) / 1000.f;
}

// A fade duration of the script: 0 is the fader's default.
float FadeSeconds(int32_t milliseconds) {
  return milliseconds == 0 ? -1.f : Seconds(milliseconds);
}

// Only main and sub stories have their episode order enforced before playing and their progress
// recorded after it.
bool IsStoryKind(MasterEnum::EventKind kind) {
  return kind == MasterEnum::EventKind::EventKind_MainStory || kind == MasterEnum::EventKind::EventKind_SubStory;
}

// Rows without a speaker, and calls with no current game or album, add nothing.
void AddAlbumPerson(MasterEnum::Person speaker) {
  if (speaker == MasterEnum::Person::None) return;
  if (const auto game = GameData::current(); game && game->albumData) game->albumData->AddPerson(speaker);
}

}  // namespace

std::string StorySystem::EpisodePlayParam::ToString() const {
  return eng::sys::Format("screenReopen:{0}, screenFade:{1}, elapseTurn:{2}, turnNum:{3}, removePlacedChara:{4}",
                          Bool(withSceneReopen), Bool(withScreenFade), Bool(withElapseTurn), elapseTurnNum,
                          Bool(removeEventChara));
}

// Replaces an earlier reservation. The turn count keeps its old value, which has no effect on play
// while the turn flag is off.
void StorySystem::PlayableEpisode::Set(MasterEnum::Episode episode, SceneName sceneName) {
  _episode = episode;
  _sceneName = sceneName;
  _elapseTurn = false;
  eng::Log::Info("Set PlayableEpisode: " + ToString());
}

void StorySystem::PlayableEpisode::Set(MasterEnum::Episode episode, SceneName sceneName, bool elapseTurn,
                                       int32_t elapseTurnNum) {
  _episode = episode;
  _sceneName = sceneName;
  _elapseTurn = elapseTurn;
  _elapseTurnNum = elapseTurnNum;
  eng::Log::Info("Set PlayableEpisode: " + ToString());
}

void StorySystem::PlayableEpisode::Clear() {
  _elapseTurn = false;
  _episode = MasterEnum::Episode::None;
  _sceneName = SceneName::None;
}

std::string StorySystem::PlayableEpisode::ToString() const {
  return eng::sys::Format("Epi:{0}, Scene:{1}, isTurn:{2}, addTurn:{3}", Num(_episode), SceneNameText(_sceneName),
                          Bool(_elapseTurn), _elapseTurnNum);
}

// An episode plays once: its flag refuses a second run. The order check refuses only when all of
// these hold: the previous episode is Episode_Contract1 or later, the event is a main or sub
// story, and that previous episode's flag is still off. An episode without a master row passes,
// since it has no order to check.
bool StorySystem::CanPlayEpisode(MasterEnum::Episode episode) {
  if (episode == MasterEnum::Episode::None) return false;
  if (SystemFlagData::GetEpisodeFlag(Num(episode))) {
    eng::Log::Info(eng::sys::Format("CanPlayEpisode: Episode({0}) has already played", Num(episode)));
    return false;
  }
  const MasterData::Episode* row = MasterData::Episode::Select(episode);
  if (row == nullptr) return true;
  const MasterEnum::Episode prev = row->prevEpisode();
  const MasterData::Event* event = MasterData::Event::Select(row->event());
  if (Num(prev) < Num(MasterEnum::Episode::Episode_Contract1) || event == nullptr || !IsStoryKind(event->kind()) ||
      SystemFlagData::GetEpisodeFlag(Num(prev)))
    return true;
  eng::Log::Warning(eng::sys::Format("CanPlayEpisode: Prev episode({0}) has not played", Num(prev)));
  return false;
}

bool StorySystem::TryPlayEpisode(MasterEnum::Episode episode) {
  return TryPlayEpisode(episode, EpisodePlayParam());
}

bool StorySystem::TryPlayEpisode(MasterEnum::Episode episode, EpisodePlayParam param) {
  if (!CanPlayEpisode(episode)) return false;
  PlayEpisode(episode, param);
  return true;
}

// The playing flag is set here, before the coroutine starts, so isPlayingEpisode() is already true
// when this returns.
void StorySystem::PlayEpisode(MasterEnum::Episode episode, EpisodePlayParam param) {
  eng::Log::Info("PlayEpisode: " + std::to_string(Num(episode)) + ", " + param.ToString());
  _playingEpisode = episode;
  _episodePlayParam = param;
  _isPlayingEpisode = true;
  StartCoroutine(CoUpdateEpisode());
}

// The reservation is used up only when the episode really starts. With another scene on, or when
// CanPlayEpisode refuses, it stays as it was and false is returned.
bool StorySystem::TryPlayableEpisode() {
  if (_playableEpisode._episode == MasterEnum::Episode::None ||
      _playableEpisode._sceneName != IStoryStage::slot().current()->sceneName())
    return false;
  EpisodePlayParam param(true, true);
  param.withElapseTurn = _playableEpisode._elapseTurn;
  param.elapseTurnNum = _playableEpisode._elapseTurnNum;
  if (!TryPlayEpisode(_playableEpisode._episode, param)) return false;
  // Episode None is enough to void the reservation, because the test at the top looks at it first;
  // the scene name may stay.
  _playableEpisode._episode = MasterEnum::Episode::None;
  _playableEpisode._elapseTurn = false;
  return true;
}

// Runs the whole episode. Input is off during the opening and on for the commands. The ending's
// order matters: progress is recorded before the event checks, the stage is cleared while the
// screen is still covered if a fade was asked for, and the playing state is reset before the scene
// is changed or restarted.
eng::Routine StorySystem::CoUpdateEpisode() {
  IStoryStage& screen = *IStoryStage::slot().current();
  // Local copies, so a later write to the members can't change the parameters or the episode
  // halfway through this run.
  const EpisodePlayParam param = _episodePlayParam;
  const MasterEnum::Episode episode = _playingEpisode;

  // The opening, with the player's input off until the bands are open and the title was shown.
  Utility::SetEventSystemEanble(false, Layer::StorySystem);
  if (param.withScreenFade) co_await screen.CoColorOUT(eng::Color::black(), -1.f);
  _setupCharaPositionList.clear();
  const std::vector<const MasterData::Story*> rows = MasterData::Story::Select(episode);
  const MasterData::Episode* mstEpisode = MasterData::Episode::Select(episode);
  const MasterEnum::Event eventID = mstEpisode ? mstEpisode->event() : MasterEnum::Event::None;
  const MasterData::Event* mstEvent = MasterData::Event::Select(eventID);
  screen.CloseHeaderFooter();
  const bool withScene = screen.HasScene();
  size_t index = 0;
  if (withScene) {
    co_await screen.CoCloseCurrentLayer();
    if (param.removeEventChara) screen.RemoveHappenEventChara(eventID);
    // The SetChara rows at the head of the script run before the fade-in, so the characters are in
    // place when the picture appears. The index is kept, and the command loop goes on from the
    // first other row. Without a scene it stays 0, and those rows go through CoExecute instead.
    for (; index < rows.size(); ++index) {
      AddAlbumPerson(rows[index]->speaker());
      if (rows[index]->command() != Cmd::StoryCmd_SetChara) break;
      SetupChara(*rows[index]);
    }
    screen.HideAllCharaExclamation();
  }
  co_await eng::WaitForSeconds(0.5f);
  screen.FadeIN(-1.f);
  if (param.cinemaScope) screen.OpenBlackBand();
  if (mstEpisode != nullptr && mstEpisode->dispTitle() && mstEvent != nullptr)
    co_await screen.CoShowEventTitle(*mstEvent);
  while (screen.blackBandAnimating()) co_await eng::NextFrame();
  Utility::SetEventSystemEanble(true, Layer::StorySystem);

  // The commands.
  Cmd prevCmd = Cmd::None;
  // Shared by all rows of the episode, because a scene change asked for by a callback row is
  // carried out only at the end.
  EventCallbackContext callback;
  while (index < rows.size()) {
    const MasterData::Story& row = *rows[index];
    eng::Log::Info(eng::sys::Format("UpdateEpisode({0}): {1}", Num(episode), row.ToString()));
    // Message rows in a row keep the window open between them; the first row of another kind
    // closes it before it runs.
    if (prevCmd == Cmd::StoryCmd_Msg && row.command() != Cmd::StoryCmd_Msg) screen.HideMessage();
    int32_t jump = -1;
    bool exit = false;
    AddAlbumPerson(row.speaker());
    co_await CoExecute(row, callback, jump, exit);
    prevCmd = row.command();
    // Moved on before the jump is looked at, so a jump that finds no target goes on with the
    // following row.
    ++index;
    // Sequence numbers are searched from the start, so a script can jump backwards too. With rows
    // numbered 10, 20 and 30, a jump to 30 from the first row replaces index 1 with 2. Zero and
    // negative numbers mean no jump.
    if (jump > 0) {
      const auto target =
          std::find_if(rows.begin(), rows.end(), [jump](const MasterData::Story* r) { return r->seqNumber() == jump; });
      if (target != rows.end()) {
        index = static_cast<size_t>(target - rows.begin());
        eng::Log::Info("Jump seqNum:" + std::to_string(jump) + ", jumpIndex:" + std::to_string(index));
      } else {
        eng::Log::Error("Jump target seqNumber is not found: " + std::to_string(Num(row.id())) +
                        ", target:" + std::to_string(row.numParam()));
      }
    }
    // Tested after the jump, so a row that asks for both ends the episode.
    if (exit) break;
  }

  // The ending.
  bool eventDone = false;
  const auto game = GameData::current();
  const auto openData = game && game->eventData ? game->eventData->GetOpenData(eventID) : nullptr;
  // Without an open record the episode is neither marked as played nor moved forward here, but the
  // rest of the ending still runs.
  if (openData == nullptr) {
    eng::Log::Warning(eng::sys::Format("EventOpenData not exists. Epi:{0}, Event:{1}", Num(episode), Num(eventID)));
  } else if (mstEvent != nullptr && IsStoryKind(mstEvent->kind())) {
    // Marked itself too: a story episode played before its record reached it (the garden's contract
    // episode on a game that skipped the prologue) would otherwise play again at every scene restart.
    SystemFlagData::SetEpisodeFlag(Num(episode), true);
    // The result decides whether the EventDone check runs after the EpisodeDone one below.
    eventDone = openData->ForwardEpisode(mstEpisode->nextEpisode());
  }
  if (const auto context = EventUtility::currentContext()) co_await context->CoOnStoryCmdAllFinished();
  co_await EventUtility::CoCheckEventOpen(EventUtility::OpenTimming::EpisodeDone, MasterEnum::Event::None);
  if (eventDone) co_await EventUtility::CoCheckEventOpen(EventUtility::OpenTimming::EventDone, MasterEnum::Event::None);
  // The loop hides a message only when another row follows it, so a script that ends on a message
  // needs this.
  if (prevCmd == Cmd::StoryCmd_Msg) {
    screen.HideMessage();
    co_await eng::WaitForSeconds(0.5f);
  }
  if (param.withScreenFade) {
    co_await screen.CoColorOUT(eng::Color::black(), 1.f);
    co_await eng::WaitForSeconds(0.5f);
  }
  // Matches the opening: characters were cleared and exclamations hidden only with a scene.
  if (withScene) {
    RemoveSetChara();
    screen.UnhideAllCharaExclamation();
  }
  EventUtility::FinishEventStory();
  screen.CloseBlackBand(0.f);
  // Comes before the save below, so that the new tutorial progress is written with it.
  ProgressTutorial(episode);
  _playingEpisode = MasterEnum::Episode::None;
  _isPlayingEpisode = false;
  // With a turn to elapse, the turn indicator is started and this coroutine does not save.
  if (param.withElapseTurn)
    screen.AppearTurnIndicator(param.elapseTurnNum);
  else
    GameData::Save();
  // The new scene takes over, so the menu marks, the restart and the fade-in are all skipped.
  if (callback.changeSceneName != SceneName::None) {
    screen.ChangeScene(callback.changeSceneName);
    co_return;
  }
  if (game && game->eventData) game->eventData->UpdateHappeningEventMenuExlamation();
  if (param.withSceneReopen) {
    screen.RestartScene();
    // If the restart leads to a scene change, the header and footer stay closed and no fade-in is
    // started over it.
    if (screen.nowChangingScene()) co_return;
    screen.OpenHeaderFooter();
  }
  screen.FadeIN(-1.f);
}

// Carries out one row and returns when the script may go on. `jump` and `exit` come in as -1 and
// false and are set only by the rows that steer the script. An unknown command is logged and
// passed over.
eng::Routine StorySystem::CoExecute(const MasterData::Story& row, EventCallbackContext& callback, int32_t& jump,
                                    bool& exit) {
  IStoryStage& screen = *IStoryStage::slot().current();
  const auto game = GameData::current();
  switch (row.command()) {
    case Cmd::StoryCmd_Msg:
      co_await eng::WaitForEndOfFrame();
      co_await CoShowMessage(row.message().current, row.speaker());
      break;
    case Cmd::StoryCmd_Picture:
      // 1 and up open the picture of that number, anything lower closes the current one; both wait
      // until the movement is complete.
      if (row.numParam() >= 1) {
        screen.OpenPicture(row.numParam());
        while (!screen.isPictOpenCompletely()) co_await eng::NextFrame();
      } else {
        screen.ClosePicture();
        while (!screen.isPictCloseCompletely()) co_await eng::NextFrame();
      }
      break;
    case Cmd::StoryCmd_Tutorial:
      // Waits only if the tutorial was really shown; one that was seen before lets the script go
      // on at once.
      if (screen.ShowTutorialIfNeverShow(static_cast<MasterEnum::Tutorial>(row.numParam()), nullptr)) {
        while (screen.showingTutorial()) co_await eng::NextFrame();
      }
      break;
    case Cmd::StoryCmd_GetMoney:
      co_await screen.CoOpenYes(row.message().current);
      // The money is added after the dialog's wait ends, and GetItem below follows the same order.
      if (game) game->AddMoney(row.numParam(), true);
      break;
    case Cmd::StoryCmd_GetItem: {
      const MasterData::Item* item = MasterData::Item::Select(static_cast<MasterEnum::Item>(row.numParam()));
      if (item == nullptr) {
        eng::Log::Warning("StoryCmd_GetItem: itemID:" + std::to_string(row.numParam()) +
                          "がItemマスターに存在しません");
        break;
      }
      // A count of 0 or 1 in the row means one item; 3 gives three.
      const int32_t count = row.numParam2() >= 2 ? row.numParam2() : 1;
      co_await screen.CoOpenItemGet(*item, count);
      if (game && game->inventory) game->inventory->AddItem(item->id(), count);
      break;
    }
    case Cmd::StoryCmd_MsgMakeRuntime: {
      const auto context = EventUtility::currentContext();
      // The event context makes the text from the row; with no context the row's own text is
      // shown.
      std::string text = context ? context->OnStoryCmd_MsgMakeRuntime(row) : row.message().current;
      co_await eng::WaitForEndOfFrame();
      co_await CoShowMessage(std::move(text), row.speaker());
      break;
    }
    case Cmd::StoryCmd_EventCallback:
      if (const auto context = EventUtility::currentContext()) {
        // Reset for each row, or the jump of an earlier callback row would be made again.
        callback.jumpSeqNum = -1;
        co_await context->StoryCmd_EventCallback(row, callback);
        if (callback.jumpSeqNum > 0) jump = callback.jumpSeqNum;
        // The scene itself is changed by CoUpdateEpisode, after the ending has run.
        if (callback.changeSceneName != SceneName::None) exit = true;
      }
      break;
    case Cmd::StoryCmd_JumpSeqNum: jump = row.numParam(); break;
    case Cmd::StoryCmd_ExitEpisode: exit = true; break;
    case Cmd::StoryCmd_SetChara: SetupChara(row); break;
    case Cmd::StoryCmd_UnSetChara: UnsetChara(row); break;
    case Cmd::StoryCmd_MsgDialog:
      screen.PlaySE(MasterEnum::SoundEffect::JingleStoryDialog);
      co_await screen.CoOpenYes(row.message().current);
      break;
    case Cmd::StoryCmd_FadeIN: co_await screen.CoFadeIN(FadeSeconds(row.numParam())); break;
    case Cmd::StoryCmd_FadeOUT:
      co_await screen.CoColorOUT(StoryColor::ParseHtml(row.message().current), FadeSeconds(row.numParam()));
      break;
    case Cmd::StoryCmd_WaitSeconds:
      // 2000 waits two seconds; 0 or less still gives up one frame.
      if (row.numParam() > 0)
        co_await eng::WaitForSeconds(Seconds(row.numParam()));
      else
        co_await eng::NextFrame();
      break;
    case Cmd::StoryCmd_PlayEffects:
      if (row.effectID() != MasterEnum::Effect::None) screen.PlayEffect(row.effectID());
      if (row.seID() != MasterEnum::SoundEffect::None) screen.PlaySE(row.seID());
      // The time holds the script, not the effect: 500 delays the next row by half a second, and 0
      // lets it run at once.
      if (row.numParam() >= 1) co_await eng::WaitForSeconds(Seconds(row.numParam()));
      break;
    case Cmd::StoryCmd_StopEffects:
      if (row.effectID() != MasterEnum::Effect::None) screen.StopEffect(row.effectID());
      if (row.seID() != MasterEnum::SoundEffect::None) screen.StopSE(row.seID());
      break;
    default: eng::Log::Warning("This StoryCommand is not implemented: " + std::to_string(Num(row.command()))); break;
  }
}

// Returns when the stage no longer shows the message as running. It does not hide the window; that
// is left to the caller.
eng::Routine StorySystem::CoShowMessage(std::string text, MasterEnum::Person speaker) {
  IStoryStage& screen = *IStoryStage::slot().current();
  screen.ShowMessage(text, speaker);
  while (screen.showingMessage()) co_await eng::NextFrame();
}

void StorySystem::InstantPlay(MasterEnum::Person speaker, std::string message) {
  StartCoroutine(CoInstantPlay(speaker, std::move(message)));
}

eng::Routine StorySystem::CoInstantPlay(MasterEnum::Person speaker, std::string message) {
  co_await CoInstancePlayBegin();
  co_await CoShowMessage(std::move(message), speaker);
  co_await CoInstancePlayEnd();
}

// Needs CoInstancePlayEnd after it, which resets the playing flag and brings the header and footer
// back. The flag is set without an episode, so playingEpisode() doesn't tell an instant play.
eng::Routine StorySystem::CoInstancePlayBegin() {
  IStoryStage& screen = *IStoryStage::slot().current();
  _isPlayingEpisode = true;
  Utility::SetEventSystemEanble(false, Layer::StorySystem);
  screen.CloseHeaderFooter();
  if (screen.HasScene()) co_await screen.CoCloseCurrentLayer();
  screen.OpenBlackBand();
  while (screen.blackBandAnimating()) co_await eng::NextFrame();
  // Input comes back only once the bands have stopped moving, so a tap during the opening can't
  // reach the first message.
  Utility::SetEventSystemEanble(true, Layer::StorySystem);
  co_await eng::WaitForEndOfFrame();
}

eng::Routine StorySystem::CoInstancePlayEnd() {
  IStoryStage& screen = *IStoryStage::slot().current();
  screen.HideMessage();
  screen.CloseBlackBand(-1.f);
  _isPlayingEpisode = false;
  screen.RestartScene();
  // A restart that turns into a scene change leaves the header and footer closed.
  if (!screen.nowChangingScene()) screen.OpenHeaderFooter();
  co_return;
}

// Moves the tutorial on only if both the stored progress and the played episode match a step, so
// an episode played at another point changes nothing. Episode_Areana1 at GotoAreana gives
// SelectEnemy, for example. The caller has to save.
void StorySystem::ProgressTutorial(MasterEnum::Episode played) {
  const auto game = GameData::current();
  if (!game) return;
  using E = MasterEnum::Episode;
  using P = StoryProgress;
  struct Step {
    P before;
    E episode;
    P after;
  };
  // The steps don't join up: nothing here leads from GotoAdvScene to PlayAdv or from SelectEnemy
  // to PlayBattle, so those moves must not be expected from an episode's end.
  static constexpr Step kSteps[] = {{P::Initial, E::Episode_Contract2, P::GotoAdvScene},
                                    {P::PlayAdv, E::Episode_Adventure2, P::GotoAreana},
                                    {P::GotoAreana, E::Episode_Areana1, P::SelectEnemy},
                                    {P::PlayBattle, E::Episode_Areana2, P::DoneTutorial}};
  for (const Step& step : kSteps) {
    if (game->storyProgress == step.before && played == step.episode) {
      game->storyProgress = step.after;
      return;
    }
  }
}

// Puts the row's speaker on stage. Person_001 and Person_002 are not taken literally: they are
// replaced by the active and the waiting player's person, and the stage is told that it is a
// breeder.
void StorySystem::SetupChara(const MasterData::Story& row) {
  MasterEnum::Person person = row.speaker();
  bool breeder = false;
  if (person == MasterEnum::Person::Person_001) {
    person = Utility::GetActivePlayerPerson();
    breeder = true;
  } else if (person == MasterEnum::Person::Person_002) {
    person = Utility::GetWaitPlayerPerson();
    breeder = true;
  }
  IStoryStage& screen = *IStoryStage::slot().current();
  // The script counts places from 1, the stage from 0.
  const int32_t position = row.numParam() - 1;
  // Only the garden's places 3 and 4, positions 2 and 3 on the stage, go without a shadow.
  const bool shadow = !(screen.sceneName() == SceneName::Garden && (row.numParam() == 3 || row.numParam() == 4));
  const auto anim = MasterData::SetCharaAnim::GetAnimationName(static_cast<MasterEnum::SetCharaAnim>(row.numParam2()));
  screen.SetupChara(position, person, breeder, anim, shadow);
  // Remembered so that RemoveSetChara can clear the place when the episode ends.
  _setupCharaPositionList.push_back(position);
}

void StorySystem::UnsetChara(const MasterData::Story& row) {
  const int32_t position = row.numParam() - 1;
  IStoryStage::slot().current()->RemoveChara(position);
  // Dropping the record keeps the ending from removing this placement again. A place the script
  // never filled has no record, and the list is left alone.
  const auto it = std::find(_setupCharaPositionList.begin(), _setupCharaPositionList.end(), position);
  if (it != _setupCharaPositionList.end()) _setupCharaPositionList.erase(it);
}

void StorySystem::RemoveSetChara() {
  for (int32_t position : _setupCharaPositionList) IStoryStage::slot().current()->RemoveChara(position);
  _setupCharaPositionList.clear();
}
