#pragma once
// A match server of our own for playing and testing PvP on one machine: users by guid with ids from 1
// upward, their uploaded teams, rank matches against another user or a bot team, quick matches,
// finished matches with stars, ranks, battle points and the win streak. It logs every request and
// lets a test choose a fault for the next request to an endpoint.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace matchserver {

enum class Fault {
  Http503,
  Http500,
  Http302,
  DropConnection,
  Delay,  // the reply waits for ReleaseDelayed (or the server's stop)
  BodyEmptyList,
  BodyList,
  NoBody,
  NoCode,
  TextCode,
  NotJson,
  Banned,
  TeamOfNone,
  TeamOfTwo,
  TeamOfSix,
  UnknownPerson,
  UnknownRod,
  UltimateRodWithoutEffects,
  LostReplyAfterApply,  // the request is applied, then the connection drops
  OtherGuid,            // the reply's "guid" names another player
};

struct LoggedRequest {
  std::string endpoint;                                     // "upload", "rankmatch", …
  std::vector<std::pair<std::string, std::string>> fields;  // decoded, in the order sent
};

struct Options {
  int32_t minAppVer = 0;  // match requests from older versions are told to update
  std::string stateFile;  // empty: the state lives in memory only
  // The sample master-data folder whose PvPTeam and PvPDragonData tables give the bot teams;
  // empty: no bots.
  std::string masterDataDir;
};

// The stored standing of one user, for tests.
struct Standing {
  int32_t id = 0;
  int32_t rank = 0;
  int32_t star = 0;
  int32_t conWin = 0;
  int64_t bp = 0;
  int32_t matchId = 0;
};

class MatchServer {
 public:
  explicit MatchServer(Options options);
  ~MatchServer();
  MatchServer(const MatchServer&) = delete;
  MatchServer& operator=(const MatchServer&) = delete;

  // Listens on a thread of its own; port 0 takes a free one. The port, or -1 when it cannot bind
  // or a state or bots file cannot be read (the reason is in `error`).
  int Start(const std::string& host, int port, std::string& error);
  void Stop();

  void InjectFault(const std::string& endpoint, Fault fault);
  void ReleaseDelayed();
  std::vector<LoggedRequest> requests() const;
  std::vector<Standing> standings() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace matchserver
