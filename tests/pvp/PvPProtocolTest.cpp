// The client of the match server against our own server: the form of every request, what each
// successful reply changes, and what each kind of failure gives.
#include <nlohmann/json.hpp>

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
using Names = std::vector<std::string>;

// Keeps the order in which the request carried its fields, so comparing the result checks order as
// well as presence, and a field sent twice would appear twice.
Names FieldNames(const matchserver::LoggedRequest& request) {
  Names names;
  for (const auto& [name, value] : request.fields) names.push_back(name);
  return names;
}

// Gives the first field of that name. A missing field reads "(none)", which differs from a field
// sent without content and makes a failed comparison easy to read.
std::string FieldValue(const matchserver::LoggedRequest& request, const std::string& name) {
  for (const auto& [key, value] : request.fields) {
    if (key == name) return value;
  }
  return "(none)";
}

class PvPProtocolTest : public MatchServerFixture {
 protected:
  // The fatal assertion leaves only this helper and not the calling test, which goes on after a
  // failed upload.
  void Upload() {
    PvP::APIUpload upload;
    Run(upload);
    ASSERT_TRUE(upload.isSucceeded()) << upload.errorRepresentation();
  }
  // The game record as the save file holds it.
  std::shared_ptr<GameData> Saved() {
    // Loading replaces the current game data, so the pointer in game refers to the older object
    // afterwards. Tests that go on after this call fetch game again first.
    EXPECT_EQ(NewStore().LoadGameDataStep(), std::nullopt);
    return GameData::current();
  }
};

TEST_F(PvPProtocolTest, EveryRequestSendsItsFieldsInOrderWithTheIdOnceAssigned) {
  eng::Application::SetVersion("2.0");
  // The space, ampersand, plus and percent sign all have a meaning in form-encoded text. Left
  // unescaped, they would split or change the team record on its way.
  game->pvpMemberData->Get(static_cast<MasterEnum::DragonRace>(101))->data->name = "Ember & Sky + 100%";
  pvp->PrepareState();
  Upload();
  PvP::APIRankMatch rank;
  Run(rank);
  PvP::APIQuickMatch quick(0);
  Run(quick);
  PvP::APIFinishMatch finish(PvP::PvPSystem::MatchResult::Lose);
  Run(finish);
  PvP::APIGetData data;
  Run(data);
  PvP::APIGetMatchID matchId;
  Run(matchId);

  const auto log = server->requests();
  // Must stop the test on a mismatch, because the loop below uses the log's index for the table of
  // six rows.
  ASSERT_EQ(log.size(), 6u);
  // The upload is the only request without an id, since the server hands the id out in its reply.
  // Every later request puts it first.
  const struct {
    const char* endpoint;
    Names fields;
  } expected[] = {
      {"upload", {"guid", "app_ver", "player_data"}},
      {"rankmatch", {"id", "guid", "app_ver"}},
      {"quickmatch", {"id", "guid", "app_ver", "opponent"}},
      {"finishmatch", {"id", "guid", "app_ver", "result", "match_id"}},
      {"getdata", {"id", "guid", "app_ver"}},
      {"getmatchid", {"id", "guid", "app_ver"}},
  };
  for (size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i].endpoint, expected[i].endpoint);
    EXPECT_EQ(FieldNames(log[i]), expected[i].fields) << expected[i].endpoint;
    EXPECT_EQ(FieldValue(log[i], "guid"), *game->uuid);
    EXPECT_EQ(FieldValue(log[i], "app_ver"), "2000");
  }
  EXPECT_EQ(FieldValue(log[1], "id"), "1");
  EXPECT_EQ(FieldValue(log[2], "opponent"), "0");
  EXPECT_EQ(FieldValue(log[3], "result"), "2");
  // The finish names match 1, opened by the rank match, although a quick match ran in between.
  EXPECT_EQ(FieldValue(log[3], "match_id"), "1");
  // The team record arrives as sent, whatever its texts hold.
  const auto sent = nlohmann::ordered_json::parse(FieldValue(log[0], "player_data"));
  EXPECT_EQ(sent, state().CreateMyPlayerData()->ToDictionary());
  EXPECT_EQ(sent["dragons"][0]["dragon"]["name"], "Ember & Sky + 100%");
}

TEST_F(PvPProtocolTest, UploadKeepsTheFirstUserIdGivenForThePlayersOwnGuid) {
  // This reply succeeds but speaks of another guid, so its user id must not be stored and uid
  // stays 0.
  PvP::APIUpload foreign;
  server->InjectFault("upload", Fault::OtherGuid);
  Run(foreign);
  EXPECT_TRUE(foreign.isSucceeded());
  EXPECT_EQ(game->pvpData->uid, 0);

  Upload();
  EXPECT_EQ(game->pvpData->uid, 1);
  EXPECT_EQ(Saved()->pvpData->uid, 1);

  // A reply with another id for the player's guid does not replace the stored one.
  game = GameData::current();
  // The server takes the new guid for a new player and creates user 2, yet the client holds on to
  // 1. Once uid is set, an upload doesn't change it.
  game->uuid = "a-guid-the-server-has-not-seen";
  Upload();
  EXPECT_EQ(server->standings().back().id, 2);
  EXPECT_EQ(game->pvpData->uid, 1);
}

TEST_F(PvPProtocolTest, RankMatchSavesItsMatchIdAndQuickMatchSavesNothing) {
  Upload();
  PvP::APIQuickMatch quick(0);
  Run(quick);
  ASSERT_TRUE(quick.isSucceeded()) << quick.errorRepresentation();
  EXPECT_EQ(state().opponentUid, 1'000'001);  // the first bot team of the sample data
  ASSERT_NE(state().opponent, nullptr);
  EXPECT_EQ(state().opponent->dragons.size(), 3u);
  // A quick match fills only the state of the visit. Nothing is left to be finished later, so the
  // save file keeps match id 0.
  EXPECT_EQ(Saved()->pvpData->matchId, 0);
  game = GameData::current();

  PvP::APIRankMatch rank;
  Run(rank);
  ASSERT_TRUE(rank.isSucceeded()) << rank.errorRepresentation();
  EXPECT_EQ(game->pvpData->matchId, 1);
  EXPECT_EQ(state().opponentRank, PvPRank::D);
  EXPECT_EQ(state().opponent->dragons[0]->data->name, "Ember");
  // The id has to reach the file and not just memory, so that the open match is still known after
  // a restart.
  EXPECT_EQ(Saved()->pvpData->matchId, 1);
}
}  // namespace
