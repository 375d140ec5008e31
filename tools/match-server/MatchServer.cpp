/*
 * Answers a game client's player-versus-player requests over HTTP, keeps users in memory with an
 * optional JSON state file, and can spoil replies on demand. Start loads bots and saved users,
 * binds the port and runs the listener on its own thread. A POST under /api/ reaches Impl::Handle,
 * which parses and logs the form, takes the next queued fault for that endpoint, has Apply call
 * the endpoint's method, and then alters the reply if the fault asks. One mutex guards the users,
 * the log and the faults, and the endpoint methods run with it held. Loading takes no lock because
 * it ends before the thread starts.
 */
#include "MatchServer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

namespace matchserver {

namespace {

using Json = nlohmann::ordered_json;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Ranks run from 0 to this, and kRankupStarTable needs one entry for each of them.
constexpr int32_t kMaxRank = 7;  // GC
// Stars that take a rank to the next one; the top rank has none.
const std::vector<int32_t> kRankupStarTable = {3, 3, 4, 4, 5, 5, 6, 0};
// Bot users have ids of their own, apart from the players'.
constexpr int32_t kFirstBotId = 1'000'000;
// An ultimate rod of the sample data, for the fault that sends one without its effects.
constexpr int32_t kSampleUltimateRod = 9998;
// A longer player_data is refused by Upload as if it were no team at all.
constexpr size_t kMaxTeamBytes = 64 * 1024;

// Sent as a number in the reply's "code". The HTTP status stays 200 for these, which sets them
// apart from the HTTP faults.
enum Code {
  OK = 0,
  InvalidRequestParam = 1,
  InvalidGuid = 2,
  InvalidUserId = 3,
  Banned = 5,
  RankMatchRequireAppUpdate = 3002,
  QuickMatchOpponentNotFound = 3500,
  QuickMatchRequireAppUpdate = 3502,
  FinishInvalidResult = 4002,
  FinishMatchIdIsZero = 4004,
};

// One player's saved standing. RankMatch sets matchId and FinishMatch clears it; 0 means no match
// is open.
struct User {
  int32_t id = 0;
  std::string guid;
  Json team;  // null until uploaded
  int32_t rank = 0;
  int32_t star = 0;
  int32_t conWin = 0;
  int64_t bp = 0;
  int32_t matchId = 0;
};

struct Bot {
  int32_t id = 0;
  int32_t rank = 0;
  Json team;
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Turns '+' into a space and "%41" into 4 * 16 + 1 = 65, 'A'. A broken escape spoils the whole
// text, so the result is empty rather than partly decoded.
std::optional<std::string> UrlDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%') {
      // Both digits must lie inside the text: in "a%4" the escape is at 1 and 1 + 2 reaches the
      // size 3, so it is refused.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The form fields in the order sent; none for a body that is not form-encoded.
std::optional<Fields> ParseForm(const std::string& body) {
  Fields fields;
  // An empty body is a valid form without fields, unlike one that cannot be parsed.
  if (body.empty()) return fields;
  std::stringstream stream(body);
  for (std::string pair; std::getline(stream, pair, '&');) {
    const auto equals = pair.find('=');
    // An empty piece, as in "a=1&&b=2", has no '=' and fails the form; a single trailing '&'
    // yields no piece and is accepted.
    if (equals == std::string::npos) return std::nullopt;
    auto name = UrlDecode(std::string_view(pair).substr(0, equals));
    auto value = UrlDecode(std::string_view(pair).substr(equals + 1));
    if (!name || !value) return std::nullopt;
    fields.emplace_back(std::move(*name), std::move(*value));
  }
  return fields;
}

// The first of several fields with one name wins. The pointer is into `fields` and lasts only as
// long as that list is unchanged.
const std::string* Field(const Fields& fields, std::string_view name) {
  for (const auto& [key, value] : fields) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::optional<int32_t> IntField(const Fields& fields, std::string_view name) {
  const std::string* text = Field(fields, name);
  // Ten characters hold the largest int32, 2147483647, and keep strtoll far from overflow; the
  // range check below then refuses values such as 9999999999.
  if (!text || text->empty() || text->size() > 10) return std::nullopt;
  char* end = nullptr;
  const long long value = std::strtoll(text->c_str(), &end, 10);
  if (*end != '\0' || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

bool IsNumberList(const Json& value) {
  return value.is_array() && std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); });
}

// The shape every client reads: scalars, a rod, accessories and a list of team entries with dragons.
bool IsTeamRecord(const Json& team) {
  // The order matters: operator[] on a const object needs the key to exist, so contains is asked
  // first. A null or discarded value fails at is_object, which Upload relies on.
  if (!team.is_object() || !team.contains("rod") || !team["rod"].is_object()) return false;
  if (!team.contains("accessories") || !IsNumberList(team["accessories"])) return false;
  if (!team.contains("dragons") || !team["dragons"].is_array() || team["dragons"].size() > 3) return false;
  return std::all_of(team["dragons"].begin(), team["dragons"].end(), [](const Json& entry) {
    return entry.is_object() && entry.contains("dragon") && entry["dragon"].is_object();
  });
}

// A team record as another client receives it, spoilt as a fault asks.
Json Spoilt(Json team, Fault fault) {
  auto& dragons = team["dragons"];
  // Copied before the list is replaced, as filler for missing places; an empty list gets an empty
  // dragon record instead.
  const Json first = dragons.empty() ? Json::object({{"dragon", Json::object()}}) : dragons[0];
  auto resize = [&](size_t count) {
    // Built apart because the old list is still being read. Two dragons resized to six become the
    // first, the second, then four copies of the first.
    Json list = Json::array();
    for (size_t i = 0; i < count; ++i) list.push_back(i < dragons.size() ? dragons[i] : first);
    dragons = list;
  };
  switch (fault) {
    case Fault::TeamOfNone: resize(0); break;
    case Fault::TeamOfTwo: resize(2); break;
    case Fault::TeamOfSix: resize(6); break;
    case Fault::UnknownPerson: team["person"] = 99; break;
    case Fault::UnknownRod: team["rod"] = {{"id", 4321}}; break;
    case Fault::UltimateRodWithoutEffects: team["rod"] = {{"id", kSampleUltimateRod}}; break;
    default: break;
  }
  return team;
}

// Handle calls Spoilt only for these, so a new team fault has to be added both here and in
// Spoilt's switch.
bool IsTeamFault(Fault fault) {
  return fault == Fault::TeamOfNone || fault == Fault::TeamOfTwo || fault == Fault::TeamOfSix ||
         fault == Fault::UnknownPerson || fault == Fault::UnknownRod || fault == Fault::UltimateRodWithoutEffects;
}

// Ticks of 100 ns since 0001-01-01 of a "yyyy/MM/dd HH:mm:ss" text, as decimal text; "" when unreadable.
std::string TicksText(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
  if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &y, &mo, &d, &h, &mi, &sec) != 6 || y < 1 || mo < 1 || mo > 12)
    return "";
  // Days from civil (proleptic Gregorian), counted from 0001-01-01.
  const int yy = mo <= 2 ? y - 1 : y;
  // Years are counted from March, which puts the leap day last and gives January and February to
  // the year before. Since y is at least 1, yy is never negative and plain division finds the
  // 400-year block.
  const int era = yy / 400;
  const int yoe = yy - era * 400;
  // Day within the March-based year: 0 for 1 March and 306 for 1 January.
  const int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  // A 400-year block has 146097 days. For 0001-01-01, yy is 0 and doy is 306, so the 306 taken off
  // makes it day 0.
  const int64_t days = int64_t{era} * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 306;
  const int64_t seconds = ((days * 24 + h) * 60 + mi) * 60 + sec;
  return std::to_string(seconds * 10'000'000);
}

// A bot's team record from the sample tables, in the form every client reads.
Json BotTeam(const Json& row, const std::map<int32_t, Json>& dragons, const std::map<int32_t, Json>& rods) {
  // at() throws when a column or a named dragon is missing; LoadBots catches that and fails the
  // load.
  const int32_t rodId = row.at("rod_").get<int32_t>();
  Json rod = {{"id", rodId}};
  // Only an ultimate rod carries its effects; any other rod, or one not in the table, is sent as
  // its id alone.
  if (auto it = rods.find(rodId); it != rods.end() && it->second.value("ultimateRod_", false)) {
    rod["effects"] = it->second.at("effects_");
  }
  // Short lists are filled with 0 up to three accessories.
  Json accessories = row.at("accessories_");
  while (accessories.size() < 3) accessories.push_back(0);
  Json entries = Json::array();
  for (const Json& idValue : row.at("dragons_")) {
    const Json& d = dragons.at(idValue.get<int32_t>());
    Json dragon = {{"id", d.at("race_")},  // a dragon record's id is its race, as the game writes it
                   {"rank", d.at("rank_")},
                   {"name", d.at("name_")},
                   {"contractTurn", 0},
                   {"race", d.at("race_")},
                   {"personality", d.at("personality_")},
                   {"battleResult", {{"totalBattle", 0}, {"totalWin", 0}}},
                   {"prize", 0}};
    for (const char* status : {"HP", "POW", "HIT", "DEF", "AVO", "SPD"})
      dragon[status] = d.at(std::string(status) + "_");
    // The four ability keys are present whatever the row holds: with two abilities, abi2 and abi3
    // are 0. The three specials below work the same way.
    for (size_t i = 0; i < 4; ++i) {
      const Json& ids = d.at("abilities_");
      dragon["abi" + std::to_string(i)] = i < ids.size() ? ids[i] : Json(0);
    }
    for (size_t i = 0; i < 3; ++i) {
      const Json& ids = d.at("specials_");
      dragon["sp" + std::to_string(i)] = i < ids.size() ? ids[i] : Json(0);
    }
    dragon["ai"] = d.at("aiSetID_");
    dragon["contractPeriod"] = 30;
    dragon["recontractNum"] = 0;
    dragon["treasureNum"] = d.at("treasureNum_");
    dragon["contractDate"] = TicksText(d.at("contractDate_").get<std::string>());
    // Remembered after the last of the sample contracts began.
    entries.push_back({{"date", "2025-01-01T00:00:00.000+00:00"},
                       {"battleResult", {{"totalBattle", 0}, {"totalWin", 0}}},
                       {"dragon", std::move(dragon)}});
  }
  return {
      {"app_ver", 0}, {"person", row.at("chara_")}, {"rod", rod}, {"accessories", accessories}, {"dragons", entries}};
}

std::optional<Json> ReadJsonFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return std::nullopt;
  }
  // The false turns exceptions off, so bad text comes back as a discarded value.
  Json json = Json::parse(in, nullptr, false);
  if (json.is_discarded()) {
    error = path + " is not JSON";
    return std::nullopt;
  }
  return json;
}

}  // namespace

struct MatchServer::Impl {
  Options options;
  httplib::Server server;
  std::thread thread;
  // Set when the listen loop returns, so the wait in Start also ends if listening fails at once.
  std::atomic<bool> listenEnded{false};

  // Guards the members below. Handle holds it for the whole request, so requests are applied one
  // at a time; only a delayed one gives it up while it waits.
  mutable std::mutex mutex;
  std::condition_variable released;
  // Nothing sets this back to false: after one ReleaseDelayed, later Delay faults no longer hold a
  // request.
  bool releaseDelayed = false;
  bool stopping = false;
  std::vector<LoggedRequest> log;
  // Per endpoint, first in, first out; a request uses up at most one.
  std::map<std::string, std::deque<Fault>> faults;
  std::vector<User> users;
  std::vector<Bot> bots;
  // Starts at 1 because 0 stands for no open match.
  int32_t nextMatchId = 1;

  explicit Impl(Options o) : options(std::move(o)) {}

  bool Load(std::string& error) {
    if (!options.masterDataDir.empty() && !LoadBots(error)) return false;
    // No state file yet is a fresh start, not an error; a file that exists but cannot be read
    // stops the server from starting.
    if (options.stateFile.empty() || !std::filesystem::exists(options.stateFile)) return true;
    const auto state = ReadJsonFile(options.stateFile, error);
    if (!state) return false;
    try {
      nextMatchId = state->at("nextMatchId").get<int32_t>();
      for (const Json& u : state->at("users")) {
        users.push_back({u.at("id").get<int32_t>(), u.at("guid").get<std::string>(), u.at("team"),
                         u.at("rank").get<int32_t>(), u.at("star").get<int32_t>(), u.at("conWin").get<int32_t>(),
                         u.at("bp").get<int64_t>(), u.at("matchId").get<int32_t>()});
      }
    } catch (const Json::exception& e) {
      error = options.stateFile + " is not a match-server state: " + e.what();
      return false;
    }
    return true;
  }

  // Each PvPTeam row is a bot of its rank, its dragons the PvPDragonData rows it names.
  bool LoadBots(std::string& error) {
    // Each file is read only if the one before it loaded, so `error` keeps the first failure and
    // testing rods alone covers the three.
    const auto teams = ReadJsonFile(options.masterDataDir + "/PvPTeam.json", error);
    const auto dragons = teams ? ReadJsonFile(options.masterDataDir + "/PvPDragonData.json", error) : std::nullopt;
    const auto rods = dragons ? ReadJsonFile(options.masterDataDir + "/Rod.json", error) : std::nullopt;
    if (!rods) return false;
    try {
      std::map<int32_t, Json> dragonById;
      for (const Json& row : dragons->at("recoards")) dragonById[row.at("id_").get<int32_t>()] = row;
      std::map<int32_t, Json> rodById;
      for (const Json& row : rods->at("recoards")) rodById[row.at("id_").get<int32_t>()] = row;
      for (const Json& row : teams->at("recoards")) {
        Json team = BotTeam(row, dragonById, rodById);
        // Row 12 becomes bot 1000012, so its id stays apart from the players' small ones; a rank
        // outside 0 to 7 is brought to the nearer end.
        bots.push_back({kFirstBotId + row.at("id_").get<int32_t>(),
                        std::clamp(row.at("rank_").get<int32_t>(), 0, kMaxRank), std::move(team)});
      }
    } catch (const Json::exception& e) {
      error = options.masterDataDir + " does not hold the PvP team tables: " + e.what();
      return false;
    }
    return true;
  }

  // Written whole to a new file that then takes the old one's place.
  void Save() const {
    // Without a state file the standings live only in memory. The caller must hold the mutex, as
    // the users are read here.
    if (options.stateFile.empty()) return;
    Json list = Json::array();
    for (const User& u : users) {
      list.push_back({{"id", u.id},
                      {"guid", u.guid},
                      {"team", u.team},
                      {"rank", u.rank},
                      {"star", u.star},
                      {"conWin", u.conWin},
                      {"bp", u.bp},
                      {"matchId", u.matchId}});
    }
    const std::string temp = options.stateFile + ".tmp";
    {
      // The inner block closes the file before the rename. A write error seen here returns early,
      // leaving the old state file as it was.
      std::ofstream out(temp, std::ios::trunc);
      out << Json{{"nextMatchId", nextMatchId}, {"users", list}}.dump(2);
      if (!out) return;
    }
    // With an error code the rename does not throw; if it fails, the server carries on with the
    // state in memory.
    std::error_code ignored;
    std::filesystem::rename(temp, options.stateFile, ignored);
  }

  // The pointer is into `users` and is no longer valid once a user is added.
  User* FindUser(std::string_view guid) {
    for (User& u : users) {
      if (u.guid == guid) return &u;
    }
    return nullptr;
  }

  // The caller's user: code 2 for an unknown guid, 3 for an id that is not the guid's.
  std::pair<User*, Code> Caller(const Fields& fields) {
    const std::string* guid = Field(fields, "guid");
    User* user = guid ? FindUser(*guid) : nullptr;
    if (!user) return {nullptr, InvalidGuid};
    // The id may be left out, but one that is sent must match. An unreadable id gives an empty
    // result, which equals no id and is refused too.
    if (Field(fields, "id") && IntField(fields, "id") != user->id) return {nullptr, InvalidUserId};
    return {user, OK};
  }

  // A missing or unreadable app_ver counts as version 0.
  bool OldVersion(const Fields& fields) const { return IntField(fields, "app_ver").value_or(0) < options.minAppVer; }

  // Errors leave the body at its default, an empty list, for example {"code":2,"body":[]}.
  static Json Reply(Code code, Json body = Json::array()) { return {{"code", code}, {"body", std::move(body)}}; }

  Json Upload(const Fields& fields) {
    const std::string* guid = Field(fields, "guid");
    if (!guid || guid->empty()) return Reply(InvalidGuid);
    const std::string* text = Field(fields, "player_data");
    // Missing or oversized text becomes null and bad JSON becomes a discarded value, so the one
    // shape check below refuses them all.
    Json team = text && text->size() <= kMaxTeamBytes ? Json::parse(*text, nullptr, false) : Json();
    if (!IsTeamRecord(team)) return Reply(InvalidRequestParam);
    User* user = FindUser(*guid);
    if (user && Field(fields, "id") && IntField(fields, "id") != user->id) return Reply(InvalidUserId);
    if (!user) {
      User created;
      // Users are not removed while running, so the count plus one is unused: after two users the
      // next gets 3.
      created.id = static_cast<int32_t>(users.size()) + 1;
      created.guid = *guid;
      users.push_back(std::move(created));
      // Taken after the push_back, which may move the whole vector.
      user = &users.back();
    }
    // A repeated upload replaces only the team; rank, stars and an open match stay.
    user->team = std::move(team);
    Save();
    return Reply(OK, {{"guid", user->guid}, {"id", user->id}});
  }

  // The team goes out as JSON text inside a JSON string, which is why Handle parses it again
  // before spoiling it.
  static Json Opponent(int32_t id, int32_t rank, const Json& team) {
    return {{"id", id}, {"rank", rank}, {"player_data", team.dump()}};
  }

  Json RankMatch(const Fields& fields) {
    auto [user, code] = Caller(fields);
    if (!user) return Reply(code);
    if (OldVersion(fields)) return Reply(RankMatchRequireAppUpdate);
    // A player needs an uploaded team before asking for an opponent.
    if (user->team.is_null()) return Reply(InvalidRequestParam);
    // The nearest rank wins; the lowest id among equals. Bots stand in when nobody else plays.
    const User* best = nullptr;
    for (const User& other : users) {
      if (&other == user || other.team.is_null()) continue;
      // Strictly nearer, so an earlier user keeps the place on a tie: for a caller of rank 3,
      // ranks 2 and 4 are both one away and the first in the list stays.
      if (!best || std::abs(other.rank - user->rank) < std::abs(best->rank - user->rank)) best = &other;
    }
    Json body;
    if (best) {
      body = Opponent(best->id, best->rank, best->team);
    } else {
      const Bot* bot = nullptr;
      for (const Bot& b : bots) {
        if (!bot || std::abs(b.rank - user->rank) < std::abs(bot->rank - user->rank)) bot = &b;
      }
      if (!bot) return Reply(InvalidRequestParam);
      body = Opponent(bot->id, bot->rank, bot->team);
    }
    // Replaces any match still open, whose id can then no longer be finished.
    user->matchId = nextMatchId++;
    body["match_id"] = user->matchId;
    Save();
    return Reply(OK, body);
  }

  // Opens no match and saves nothing, so a quick match cannot change the standings.
  Json QuickMatch(const Fields& fields) {
    auto [user, code] = Caller(fields);
    if (!user) return Reply(code);
    if (OldVersion(fields)) return Reply(QuickMatchRequireAppUpdate);
    const auto target = IntField(fields, "opponent");
    if (!target) return Reply(InvalidRequestParam);
    // Any opponent: the latest other player with a team, else the first bot.
    for (auto it = users.rbegin(); it != users.rend(); ++it) {
      // A target of 0 accepts anyone. Naming the caller's own id finds nobody, since the caller is
      // skipped and bot ids are separate.
      if (&*it == user || it->team.is_null() || (*target != 0 && it->id != *target)) continue;
      return Reply(OK, Opponent(it->id, it->rank, it->team));
    }
    for (const Bot& bot : bots) {
      if (*target == 0 || bot.id == *target) return Reply(OK, Opponent(bot.id, bot.rank, bot.team));
    }
    return Reply(QuickMatchOpponentNotFound);
  }

  Json FinishMatch(const Fields& fields) {
    auto [user, code] = Caller(fields);
    if (!user) return Reply(code);
    const auto result = IntField(fields, "result");
    const auto matchId = IntField(fields, "match_id");
    if (!result || !matchId) return Reply(InvalidRequestParam);
    // The first finish clears the open match, so sending the same result again ends here and is
    // not counted twice.
    if (*matchId == 0 || user->matchId == 0) return Reply(FinishMatchIdIsZero);
    // Result 1 is a win and 2 a loss; the id must be that of the caller's open match.
    if (*matchId != user->matchId || (*result != 1 && *result != 2)) return Reply(FinishInvalidResult);
    const bool won = *result == 1;
    int32_t starGet = 0;
    int32_t bpGet = 0;
    bool starAchieved = false;
    if (won) {
      ++user->conWin;
      // The streak already includes this win, so the third win in a row is the first to give two
      // stars.
      starGet = user->conWin >= 3 ? 2 : 1;
      // At rank 2 with a streak of 3 this is 10 + 4 + 3 = 17; the streak part stops growing at 5.
      bpGet = 10 + 2 * user->rank + std::min(user->conWin, 5);
      user->star += starGet;
      // The top rank is left out because its table entry is 0, which any star count would reach;
      // its stars simply add up.
      if (user->rank < kMaxRank && user->star >= kRankupStarTable[static_cast<size_t>(user->rank)]) {
        ++user->rank;
        // Surplus stars are lost: at rank 0, 2 stars plus 2 make 4, over the 3 needed, and rank 1
        // starts from 0.
        user->star = 0;
        starAchieved = true;
      }
    } else {
      user->conWin = 0;
      bpGet = 3;
      // A loss costs a star if there is one. Without stars it costs a rank, and star_get stays 0;
      // at rank 0 with no stars nothing is taken.
      if (user->star > 0) {
        starGet = -1;
        --user->star;
      } else if (user->rank > 0) {
        --user->rank;
        // Uses the rank already lowered, leaving the player one star short of rising again: from
        // rank 2 with no stars to rank 1 with 3 - 1 = 2.
        user->star = kRankupStarTable[static_cast<size_t>(user->rank)] - 1;
      }
    }
    user->bp += bpGet;
    user->matchId = 0;
    Save();
    return Reply(OK, {{"star", user->star},
                      {"star_get", starGet},
                      {"rank", user->rank},
                      {"bp_get", bpGet},
                      {"star_achieved", starAchieved},
                      {"rankup_star_table", kRankupStarTable},
                      {"con_win", user->conWin}});
  }

  Json GetData(const Fields& fields) {
    auto [user, code] = Caller(fields);
    if (!user) return Reply(code);
    return Reply(OK, {{"rank", user->rank},
                      {"star", user->star},
                      {"con_win", user->conWin},
                      {"bp", user->bp},
                      {"match_id", user->matchId},
                      {"rankup_star_table", kRankupStarTable}});
  }

  Json GetMatchId(const Fields& fields) {
    auto [user, code] = Caller(fields);
    if (!user) return Reply(code);
    // 0 tells the client that no match is open.
    return Reply(OK, {{"match_id", user->matchId}});
  }

  // Looks the guid up directly instead of through Caller, so an id sent along is not checked.
  Json GetUid(const Fields& fields) {
    const std::string* guid = Field(fields, "guid");
    const User* user = guid ? FindUser(*guid) : nullptr;
    return user ? Reply(OK, {{"id", user->id}}) : Reply(InvalidGuid);
  }

  // An empty result means an unknown endpoint, which Handle answers with 404.
  std::optional<Json> Apply(const std::string& endpoint, const Fields& fields) {
    if (endpoint == "upload") return Upload(fields);
    if (endpoint == "rankmatch") return RankMatch(fields);
    if (endpoint == "quickmatch") return QuickMatch(fields);
    if (endpoint == "finishmatch") return FinishMatch(fields);
    if (endpoint == "getdata") return GetData(fields);
    if (endpoint == "getmatchid") return GetMatchId(fields);
    if (endpoint == "debug/getuid") return GetUid(fields);
    return std::nullopt;
  }

  static void Drop(httplib::Response& res) {
    // Headers promise a body that never comes: the client sees the connection cut.
    res.set_content_provider(16, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
  }

  void Handle(const std::string& endpoint, const httplib::Request& req, httplib::Response& res) {
    std::unique_lock lock(mutex);
    const auto fields = ParseForm(req.body);
    // Logged before any fault or check, so refused and dropped requests appear too; an unreadable
    // form is logged without fields.
    log.push_back({endpoint, fields.value_or(Fields())});
    std::optional<Fault> fault;
    if (auto it = faults.find(endpoint); it != faults.end() && !it->second.empty()) {
      fault = it->second.front();
      it->second.pop_front();
    }
    if (fault == Fault::Delay) {
      // The wait gives up the mutex, so other requests are served meanwhile. Stopping also wakes
      // it, or the server could not shut down.
      released.wait(lock, [this] { return releaseDelayed || stopping; });
      // Once released, the request is answered as if it had no fault.
      fault.reset();
    }
    // These faults answer before Apply runs, so users and matches stay untouched; the others fall
    // through and change the real reply.
    if (fault) switch (*fault) {
        case Fault::Http503:
          res.status = 503;
          res.set_content("under maintenance", "text/plain");
          return;
        case Fault::Http500:
          res.status = 500;
          res.set_content("internal error", "text/plain");
          return;
        case Fault::Http302: res.set_redirect("/elsewhere", 302); return;
        case Fault::DropConnection: Drop(res); return;
        case Fault::NotJson: res.set_content("<html>not json</html>", "text/html"); return;
        case Fault::Banned: res.set_content(Reply(Banned).dump(), "application/json"); return;
        case Fault::BodyEmptyList: res.set_content(R"({"code":0,"body":[]})", "application/json"); return;
        case Fault::BodyList: res.set_content(R"({"code":0,"body":[1]})", "application/json"); return;
        case Fault::NoBody: res.set_content(R"({"code":0})", "application/json"); return;
        default: break;
      }
    if (!fields) {
      res.set_content(Reply(InvalidRequestParam).dump(), "application/json");
      return;
    }
    std::optional<Json> reply = Apply(endpoint, *fields);
    if (!reply) {
      res.status = 404;
      return;
    }
    // Only a reply that names an opponent has player_data; error bodies are lists, for which
    // contains is false. The stored team is not altered, as Spoilt works on a parsed copy.
    if (fault && IsTeamFault(*fault) && (*reply)["body"].contains("player_data")) {
      auto& text = (*reply)["body"]["player_data"];
      text = Spoilt(Json::parse(text.get<std::string>()), *fault).dump();
    }
    if (fault == Fault::OtherGuid && (*reply)["body"].contains("guid")) (*reply)["body"]["guid"] = "another-player";
    if (fault == Fault::NoCode) reply->erase("code");
    if (fault == Fault::TextCode) (*reply)["code"] = std::to_string((*reply)["code"].get<int32_t>());
    // By now the request has been applied and saved, so the client sees a cut connection although,
    // for example, its match is finished.
    if (fault == Fault::LostReplyAfterApply) {
      Drop(res);
      return;
    }
    res.set_content(reply->dump(), "application/json");
  }
};

MatchServer::MatchServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Joins the listener before impl_ is destroyed, since its thread and handlers use it.
MatchServer::~MatchServer() {
  Stop();
}

// Returns the port in use, or -1 with `error` set.
int MatchServer::Start(const std::string& host, int port, std::string& error) {
  if (!impl_->Load(error)) return -1;
  auto& server = impl_->server;
  // One request per connection: a stop never waits on an idle client.
  server.set_keep_alive_max_count(1);
  // 1 MiB for the whole encoded body, which leaves room for a team of kMaxTeamBytes grown by
  // percent-escapes.
  server.set_payload_max_length(1 << 20);
  // The group takes everything after /api/, slashes included, so "debug/getuid" arrives whole.
  server.Post(R"(/api/(.+))",
              [this](const httplib::Request& req, httplib::Response& res) { impl_->Handle(req.matches[1], req, res); });
  // Port 0 asks the system for a free one. Binding here, not on the thread, lets a failure be
  // reported to the caller.
  const int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
  if (bound < 0) {
    error = "cannot listen on " + host + ":" + std::to_string(port);
    return -1;
  }
  impl_->thread = std::thread([this] {
    impl_->server.listen_after_bind();
    impl_->listenEnded = true;
  });
  // A stop before the loop runs would be lost: wait until it accepts.
  while (!impl_->server.is_running() && !impl_->listenEnded) std::this_thread::yield();
  return bound;
}

void MatchServer::Stop() {
  {
    // Set under the mutex, so a delayed request cannot miss it between testing the flags and going
    // to sleep.
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  // Delayed requests are woken before the join, because the listener waits for running handlers to
  // finish.
  impl_->released.notify_all();
  impl_->server.stop();
  // The joinable test allows a second Stop, or one without a successful Start.
  if (impl_->thread.joinable()) impl_->thread.join();
}

// Queues the fault for one later request to that endpoint; repeated calls are used in the order
// made.
void MatchServer::InjectFault(const std::string& endpoint, Fault fault) {
  std::lock_guard lock(impl_->mutex);
  impl_->faults[endpoint].push_back(fault);
}

void MatchServer::ReleaseDelayed() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->releaseDelayed = true;
  }
  impl_->released.notify_all();
}

// A copy in order of arrival, so the caller can read it while requests go on.
std::vector<LoggedRequest> MatchServer::requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->log;
}

// Covers players only, in the order they were added; bots have no standing.
std::vector<Standing> MatchServer::standings() const {
  std::lock_guard lock(impl_->mutex);
  std::vector<Standing> list;
  for (const User& u : impl_->users) list.push_back({u.id, u.rank, u.star, u.conWin, u.bp, u.matchId});
  return list;
}

}  // namespace matchserver
