// The matching screen's texts for the match server's failures, each from a real reply.
#include <limits>

#include "MatchServerFixture.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "pvp/APIQuickMatch.h"
#include "pvp/APIRankMatch.h"
#include "pvp/APIUpload.h"
#include "pvp/MatchingMessage.h"

namespace {

using matchserver::Fault;
using PvP::MatchingMessage;

// Puts the match server into one failing state at a time, runs a real request against it and hands
// the finished request object to MatchingMessage, which picks the text from the outcome it holds.
// A fault has to be injected before Run, which both sends the request and waits for its end.
// Uploads and matches have separate functions, and the same HTTP 503 gives a different text in
// each.
class MatchingMessageTest : public MatchServerFixture {};

TEST_F(MatchingMessageTest, UploadFailures) {
  server->InjectFault("upload", Fault::Http503);
  PvP::APIUpload maintenance;
  Run(maintenance);
  EXPECT_EQ(MatchingMessage::ForUpload(maintenance), LTX::Areana_PvP_Matching_Maintenance());

  server->InjectFault("upload", Fault::Banned);
  PvP::APIUpload banned;
  Run(banned);
  EXPECT_EQ(MatchingMessage::ForUpload(banned), LTX::Areana_PvP_Matching_BanUser());

  server->InjectFault("upload", Fault::Http500);
  PvP::APIUpload other;
  Run(other);
  EXPECT_EQ(MatchingMessage::ForUpload(other),
            eng::sys::Format(LTX::Areana_PvP_Matching_FailedUpload(), other.errorRepresentation()));
  // The expected text above is built from this same representation, so an empty one would still
  // compare equal; this check rules that out.
  EXPECT_NE(other.errorRepresentation(), "");
}

TEST_F(MatchingMessageTest, MatchFailures) {
  // The upload has to succeed first, so that the quick match fails over its opponent id and not
  // over a user the server does not know.
  PvP::APIUpload upload;
  Run(upload);
  ASSERT_TRUE(upload.isSucceeded());
  state().matchType = PvP::PvPSystem::MatchType::QuickMatch;
  PvP::APIQuickMatch unknown(999'999'999);
  Run(unknown);
  EXPECT_EQ(MatchingMessage::ForMatch(unknown), LTX::Areana_PvP_Matching_OpponentNotFound());

  server->InjectFault("rankmatch", Fault::Http503);  // maintenance is a plain failure here
  PvP::APIRankMatch down;
  Run(down);
  EXPECT_EQ(MatchingMessage::ForMatch(down),
            eng::sys::Format(LTX::Areana_PvP_Matching_FailedMatchingOpponent(), down.errorRepresentation()));
}

class OutdatedAppTest : public MatchServerFixture {
  matchserver::Options ServerOptions() const override {
    auto options = MatchServerFixture::ServerOptions();
    // Any app version below 2147483647 is now too old. SetUp gets the options through the virtual
    // call, so the value is in place before the server starts.
    options.minAppVer = std::numeric_limits<int32_t>::max();
    return options;
  }
};

TEST_F(OutdatedAppTest, BothMatchKindsAskForAnUpdate) {
  PvP::APIUpload upload;
  Run(upload);
  ASSERT_TRUE(upload.isSucceeded());
  PvP::APIRankMatch rank;
  Run(rank);
  EXPECT_EQ(MatchingMessage::ForMatch(rank), LTX::Areana_PvP_Matching_RequireUpdateApp());
  PvP::APIQuickMatch quick(0);
  Run(quick);
  EXPECT_EQ(MatchingMessage::ForMatch(quick), LTX::Areana_PvP_Matching_RequireUpdateApp());
}

}  // namespace
