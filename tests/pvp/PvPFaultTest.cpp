// The client facing a faulty match server: every failure ends the request with its code and a log
// line, fires its events at most once, and leaves the saved record as it was.
#include <chrono>

#include "MatchServerFixture.h"
#include "pvp/APIFinishMatch.h"
#include "pvp/APIGetData.h"
#include "pvp/APIGetMatchID.h"
#include "pvp/APIQuickMatch.h"
#include "pvp/APIRankMatch.h"
#include "pvp/APIUpload.h"
#include "savedata/GameData.h"

namespace {

using matchserver::Fault;
using Network::ResponseCode;

// Counts how often each of the three events fires on one watched request. The handlers hold a
// pointer to this object, so it must stay in place and alive for as long as that request can still
// fire.
struct Events {
  int success = 0, error = 0, finish = 0;
  void Watch(PvP::APIBase& api) {
    api.onSuccess.Add([this] { ++success; });
    api.onError.Add([this] { ++error; });
    api.onFinish.Add([this](const PvP::IAPIResponseHandler&) { ++finish; });
  }
};

// Each test here starts with the player already known to the server, because SetUp uploads the
// team first. If that upload fails, the fatal assertion in SetUp makes the test framework skip the
// test body, so no test reports failures that only follow from the missing upload.
class PvPFaultTest : public MatchServerFixture {
 protected:
  void SetUp() override {
    MatchServerFixture::SetUp();
    PvP::APIUpload upload;
    Run(upload);
    ASSERT_TRUE(upload.isSucceeded()) << upload.errorRepresentation();
  }
};

// Runs the same getmatchid request once per kind of faulty reply. The table rows are positional,
// so a row that stops early, as the one for Banned does, takes the defaults of the remaining
// members.
TEST_F(PvPFaultTest, EachKindOfReplyGivesItsCode) {
  const struct {
    Fault fault;
    ResponseCode code;
    // Compared with starts_with, so the "N-" row leaves the number after the dash open, while
    // "H-503" pins the HTTP status.
    std::string representation;  // a prefix
    bool maintenance = false;
    const char* logged = "";
  } cases[] = {
      {Fault::Http503, ResponseCode::Unknown, "H-503", true, "HttpError: 503, under maintenance"},
      {Fault::Http500, ResponseCode::Unknown, "H-500", false, "HttpError: 500"},
      {Fault::Http302, ResponseCode::Unknown, "A--1", false, "HttpError: 302"},
      {Fault::DropConnection, ResponseCode::Unknown, "N-", false, "NetworkError: "},
      {Fault::NotJson, ResponseCode::ResponseParseError, "A--2", false, "API response perse error"},
      {Fault::NoBody, ResponseCode::ResponseParseError, "A--2", false, "Failed GetDict: body is not found"},
      {Fault::BodyList, ResponseCode::ResponseParseError, "A--2", false, "Failed GetDict: body is not dict: array"},
      {Fault::Banned, ResponseCode::RESP_ERR_BAN_USER, "A-5"},
      // A reply without a readable code counts as success.
      {Fault::NoCode, ResponseCode::OK, "A-0", false, "Failed GetInt: code is not found"},
      {Fault::TextCode, ResponseCode::OK, "A-0", false, "Failed GetInt: code is not double: string"},
      {Fault::BodyEmptyList, ResponseCode::OK, "A-0", false, "Failed GetInt: match_id is not found"},
  };
  for (const auto& c : cases) {
    // A fresh capture, request and counter for every row keep one case's log lines and events from
    // counting for the next.
    eng::LogCapture log;
    server->InjectFault("getmatchid", c.fault);
    PvP::APIGetMatchID api;
    Events events;
    events.Watch(api);
    Run(api);
    const std::string what = c.representation + " " + c.logged;
    EXPECT_EQ(api.responseCode(), c.code) << what;
    EXPECT_EQ(api.isSucceeded(), c.code == ResponseCode::OK) << what;
    EXPECT_EQ(api.isMaintenance(), c.maintenance) << what;
    EXPECT_TRUE(api.errorRepresentation().starts_with(c.representation)) << api.errorRepresentation();
    // Exactly one of onSuccess and onError fires, and onFinish follows in both cases. The three
    // rows that end in OK must count under success even though their replies lacked something.
    EXPECT_EQ(events.success + events.error, 1) << what;
    EXPECT_EQ(events.success, c.code == ResponseCode::OK ? 1 : 0) << what;
    EXPECT_EQ(events.finish, 1) << what;
    // The id stays 0 in the rows that count as success too, so a caller can't take isSucceeded
    // alone as proof that a usable match id came back.
    EXPECT_EQ(api.responseMatchId(), 0) << what;
    EXPECT_TRUE(log.Contains(c.logged)) << what;
  }
}

TEST_F(PvPFaultTest, ServerCodesOfTheMatchRequests) {
  // No rank match has been requested yet, so even a valid result is refused: there is no open
  // match to finish.
  PvP::APIFinishMatch noMatch(PvP::PvPSystem::MatchResult::Win);
  Run(noMatch);
  EXPECT_EQ(noMatch.responseCode(), ResponseCode::RESP_ERR_FINISHMATCH_MATCH_ID_IS_ZERO);
  EXPECT_EQ(noMatch.GetResponse().rankupStarTable, std::vector<int32_t>());

  // Opens a match first, so that the result None is what the server has left to refuse in the next
  // request.
  PvP::APIRankMatch rank;
  Run(rank);
  ASSERT_TRUE(rank.isSucceeded());
  PvP::APIFinishMatch badResult(PvP::PvPSystem::MatchResult::None);
  Run(badResult);
  EXPECT_EQ(badResult.responseCode(), ResponseCode::RESP_ERR_FINISHMATCH_INVALID_RESULT);
}

// The client takes over the opponent's team without forcing it to three dragons: no dragons, two
// and six all arrive as sent. Code that uses the opponent must therefore go by the size of the
// list and not by a fixed team size.
TEST_F(PvPFaultTest, ATeamRecordOfAnotherShapeIsReadAsItCame) {
  const struct {
    Fault fault;
    size_t dragons;
    int32_t person;
    int32_t rod;
  } cases[] = {
      {Fault::TeamOfNone, 0, 20, 1},    {Fault::TeamOfTwo, 2, 20, 1},  {Fault::TeamOfSix, 6, 20, 1},
      {Fault::UnknownPerson, 3, 99, 1}, {Fault::UnknownRod, 3, 20, 1},  // an unknown rod reads as the first rod
  };
  for (const auto& c : cases) {
    server->InjectFault("rankmatch", c.fault);
    // No finish is sent between the cases, so every request after the first follows a rank match
    // that was never closed from this side.
    PvP::APIRankMatch rank;
    Run(rank);
    ASSERT_TRUE(rank.isSucceeded()) << rank.errorRepresentation();
    // Stops the test before the lines below would read through a null opponent.
    ASSERT_NE(state().opponent, nullptr);
    EXPECT_EQ(state().opponent->dragons.size(), c.dragons);
    // Compared as a number because 99 is kept as it came. A switch over the person must be ready
    // for such a value.
    EXPECT_EQ(static_cast<int32_t>(state().opponent->person), c.person);
    EXPECT_EQ(static_cast<int32_t>(state().opponent->rod->ID), c.rod);
  }
}

// The reply can't be turned into a team, which raises an exception inside the client. That path
// differs from an error code sent by the server: none of the three events fires, and only
// responseCode and the log tell of the failure.
TEST_F(PvPFaultTest, AnUnreadableTeamRecordFailsTheRequestWithoutEventsOrChanges) {
  eng::LogCapture log;
  // Gives the state an opponent beforehand, so that the null found below proves the request
  // cleared it. Without this, null could just mean that none was ever set.
  state().opponent = std::make_shared<NetBattlePlayerData>();
  server->InjectFault("rankmatch", Fault::UltimateRodWithoutEffects);
  PvP::APIRankMatch rank;
  Events events;
  events.Watch(rank);
  // Adds to the same counter as Watch does, so the expected 0 covers both success handlers.
  rank.onSuccess.Add([&] { ++events.success; });
  Run(rank);
  EXPECT_EQ(rank.responseCode(), ResponseCode::ClientException);
  EXPECT_EQ(events.finish + events.error, 0);
  EXPECT_EQ(events.success, 0);
  EXPECT_TRUE(log.Contains("Got exception with PvP::APIRankMatch"));
  EXPECT_EQ(state().opponent, nullptr);  // cleared when the request started
  EXPECT_EQ(game->pvpData->matchId, 0);
  // The two sides now disagree: the server holds match 1 as open, while the saved record still
  // says 0.
  EXPECT_EQ(server->standings().front().matchId, 1);  // the server did open it

  // A throwing handler ends the request the same way, before onFinish.
  PvP::APIGetData data;
  // The reply itself is fine here; the failure comes from a handler of the caller. An exception
  // thrown in a handler doesn't escape from Run but turns the result into ClientException, and
  // onFinish is skipped.
  data.onSuccess.Add([] { throw std::runtime_error("a screen failed"); });
  Events after;
  after.Watch(data);
  Run(data);
  EXPECT_EQ(data.responseCode(), ResponseCode::ClientException);
  EXPECT_EQ(after.finish, 0);
  // The representation still shows the code of the good reply, so after a throwing handler it
  // doesn't reveal the failure. Only responseCode does.
  EXPECT_EQ(data.errorRepresentation(), "A-0");
}

// Follows a finish that the server carried out but whose answer never arrived. To the client this
// looks like any network error, so sending the finish again has to be harmless: the match must
// count once.
TEST_F(PvPFaultTest, AFinishWhoseReplyIsLostWasStillApplied) {
  PvP::APIRankMatch rank;
  Run(rank);
  ASSERT_EQ(game->pvpData->matchId, 1);
  server->InjectFault("finishmatch", Fault::LostReplyAfterApply);
  PvP::APIFinishMatch lost(PvP::PvPSystem::MatchResult::Win);
  Run(lost);
  EXPECT_EQ(lost.responseCode(), ResponseCode::Unknown);
  EXPECT_TRUE(lost.errorRepresentation().starts_with("N-"));
  // The client keeps its match id because it got no answer, and that is what lets it send the
  // finish again.
  EXPECT_EQ(game->pvpData->matchId, 1);

  // The injected fault hit only the request before, so this one gets a real answer. The server
  // closed the match the first time and refuses the second finish.
  PvP::APIFinishMatch again(PvP::PvPSystem::MatchResult::Win);
  Run(again);
  EXPECT_EQ(again.responseCode(), ResponseCode::RESP_ERR_FINISHMATCH_MATCH_ID_IS_ZERO);
  PvP::APIGetData data;
  Run(data);
  ASSERT_TRUE(data.isSucceeded());
  EXPECT_EQ(data.matchId(), 0);
  // Two finishes were sent, but one star and a streak of one show that only the first was counted.
  EXPECT_EQ(data.star(), 1);
  EXPECT_EQ(data.conWin(), 1);
  EXPECT_EQ(data.GetRankupStar(0), 3);
  // Asking for rank 8 gives 0 instead of failing, so a caller must not divide by the result
  // unchecked.
  EXPECT_EQ(data.GetRankupStar(8), 0);
}

TEST_F(PvPFaultTest, AFinishedMatchGivesTheNewStanding) {
  // Each finish needs a match opened before it, hence the pair of requests per win. The two wins
  // here build the streak that the third one completes.
  for (int win = 0; win < 2; ++win) {
    PvP::APIRankMatch rank;
    Run(rank);
    PvP::APIFinishMatch finish(PvP::PvPSystem::MatchResult::Win);
    Run(finish);
    ASSERT_TRUE(finish.isSucceeded()) << finish.errorRepresentation();
  }
  PvP::APIRankMatch rank;
  Run(rank);
  PvP::APIFinishMatch third(PvP::PvPSystem::MatchResult::Win);
  Run(third);
  const auto& standing = third.GetResponse();
  EXPECT_EQ(standing.conWin, 3);
  EXPECT_EQ(standing.starGet, 2);  // a streak of three counts double
  // One star came from the first win, as the test before shows, and two come from the third. That
  // reaches the three stars which rank 0 asks for, so the player moves up to rank 1.
  EXPECT_EQ(standing.rank, 1);
  EXPECT_TRUE(standing.starAchieved);
  EXPECT_EQ(standing.GetRankupStar(standing.rank), 3);
  EXPECT_GT(standing.bpGet, 0);
}

// Without an upload first: each test names its host before its first request.
class PvPClientTest : public MatchServerFixture {};

// Start only marks the request as running; sending is left to a later frame. Disposing it in
// between must cancel it completely.
TEST_F(PvPClientTest, ARequestDisposedBeforeTheNextFrameSendsNothing) {
  PvP::APIGetMatchID api;
  api.Start();
  EXPECT_TRUE(api.isRunning());
  api.Dispose();
  // Several frames are run so that a request sent late would still show up in the server's log.
  Step(3);
  EXPECT_FALSE(api.isRunning());
  EXPECT_TRUE(server->requests().empty());
}

TEST_F(PvPClientTest, WithoutAProductionHostEveryRequestFailsInTheClient) {
  // The address is that of the running server, but the last argument is false, so the failure
  // comes from the client's own host check and not from the network.
  UseHost("http://127.0.0.1:" + std::to_string(port), false);
  eng::LogCapture log;
  PvP::APIGetMatchID api;
  Events events;
  events.Watch(api);
  Run(api);
  EXPECT_EQ(api.responseCode(), ResponseCode::ClientException);
  // No event fires on this path, not even onError. A caller that only waits for events would wait
  // for good, so it has to look at responseCode as well.
  EXPECT_EQ(events.success + events.error + events.finish, 0);
  EXPECT_EQ(api.errorRepresentation(), "");
  EXPECT_TRUE(log.Contains("Got exception with PvP::APIGetMatchID"));
  EXPECT_TRUE(server->requests().empty());
}

// In contrast to a missing production host, a refused connection gives Unknown with the "N-"
// prefix, and it isn't mistaken for maintenance.
TEST_F(PvPClientTest, ARefusedConnectionIsANetworkError) {
  server->Stop();  // nothing listens on its port any more
  PvP::APIGetMatchID api;
  Run(api);
  EXPECT_EQ(api.responseCode(), ResponseCode::Unknown);
  EXPECT_TRUE(api.errorRepresentation().starts_with("N-")) << api.errorRepresentation();
  EXPECT_FALSE(api.isMaintenance());
}

TEST_F(PvPClientTest, AServerThatNeverAnswersLeavesTheFramesAsFastAsBefore) {
  server->InjectFault("getmatchid", Fault::Delay);
  PvP::APIGetMatchID api;
  api.Start();
  // Long enough for the request to be sent and to sit unanswered on the server.
  while (server->requests().empty()) {
    Step();
    // Waits between frames instead of spinning. This happens before the measured loop, so it
    // doesn't count towards the frame times.
    eng::codec::HttpTransfer::WaitForActivity(10);
  }
  // Keeps the slowest of the 120 frames rather than the average, since a single blocked frame
  // would vanish in an average.
  auto slowest = std::chrono::steady_clock::duration::zero();
  for (int i = 0; i < 120; ++i) {
    const auto before = std::chrono::steady_clock::now();
    Step();
    slowest = std::max(slowest, std::chrono::steady_clock::now() - before);
  }
  // Shows that the request was still open during all measured frames. Had it ended early, the
  // times would prove nothing.
  EXPECT_TRUE(api.isRunning());
  // A frame that waited on the server would never have come back.
  EXPECT_LT(slowest, std::chrono::milliseconds(250));
  api.Dispose();
  EXPECT_FALSE(api.isRunning());
}

TEST_F(PvPClientTest, WithAPollWaitTheReplyLandsInTheFrameThatPollsItAndASilentServerOnlySlowsFrames) {
  // The poll wait is a static setting and not part of a request, so it applies to every transfer
  // that follows until it is set again.
  eng::codec::HttpTransfer::SetPollWait(5000);
  PvP::APIGetMatchID answered;
  answered.Start();
  int frames = 0;
  // The limit of ten frames makes the test fail rather than hang if the request never ends.
  while (answered.isRunning() && frames < 10) {
    Step();
    ++frames;
  }
  EXPECT_EQ(answered.responseCode(), ResponseCode::RESP_ERR_INVALID_GUID);  // the server's answer to a stranger
  EXPECT_LE(frames, 3);                                                     // sent, polled until answered, handled

  // The wait is cut to 50 for the silent server. At 5000 each polling frame could hold on a
  // hundred times as long, and the time limit below would no longer fit.
  eng::codec::HttpTransfer::SetPollWait(50);
  server->InjectFault("getmatchid", Fault::Delay);
  PvP::APIGetMatchID silent;
  silent.Start();
  const auto before = std::chrono::steady_clock::now();
  Step(4);
  EXPECT_TRUE(silent.isRunning());
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
  silent.Dispose();
}

// The server asks for at least version 3000. The client's "2.0" is sent as 2000 and so falls below
// it.
class PvPOldVersionTest : public MatchServerFixture {
 protected:
  matchserver::Options ServerOptions() const override {
    matchserver::Options options;
    options.minAppVer = 3000;
    return options;
  }
};

// An old version can still upload its team; only the match requests are refused. Rank and quick
// match answer with different codes, so code that shows the update message must handle both.
TEST_F(PvPOldVersionTest, MatchRequestsOfAnOlderVersionAreToldToUpdate) {
  eng::Application::SetVersion("2.0");
  PvP::APIUpload upload;
  Run(upload);
  ASSERT_TRUE(upload.isSucceeded());
  PvP::APIRankMatch rank;
  Run(rank);
  EXPECT_EQ(rank.responseCode(), ResponseCode::RESP_ERR_RANKMATCH_MATCHING_REQUIRE_APP_UPDATE);
  PvP::APIQuickMatch quick(5);
  Run(quick);
  EXPECT_EQ(quick.responseCode(), ResponseCode::RESP_ERR_QUICK_MATCHING_RQUIRE_APP_UPDATE);
}

}  // namespace
