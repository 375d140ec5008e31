// The match-server program as scripts start it: it names its free port, keeps its state in the file it
// is given, and stops cleanly on SIGTERM.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "MatchServerFixture.h"
#include "pvp/APIGetMatchID.h"
#include "pvp/APIUpload.h"

extern char** environ;

namespace {

class MatchServerProgramTest : public MatchServerFixture {
 protected:
  // Starts the program and reads the address it prints; the port, or 0.
  int Launch(const std::string& stateFile, int askedPort) {
    int out[2];
    if (pipe(out) != 0) return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string program = MATCH_SERVER_PROGRAM;
    std::vector<std::string> args = {program, "--port", std::to_string(askedPort), "--state", stateFile};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) return 0;
    FILE* lines = fdopen(out[0], "r");
    char line[256] = {};
    const bool read = std::fgets(line, sizeof line, lines) != nullptr;
    std::fclose(lines);
    int childPort = 0;
    return read && std::sscanf(line, "match-server listening on http://127.0.0.1:%d", &childPort) == 1 ? childPort : 0;
  }
  // SIGTERM, then the exit status.
  int Terminate() {
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  pid_t child = 0;
};

TEST_F(MatchServerProgramTest, KeepsItsUsersAcrossARestartInItsStateFile) {
  const std::string stateFile = (dataDir / "match-server.json").string();
  const int first = Launch(stateFile, 0);
  ASSERT_GT(first, 0);
  UseHost("http://127.0.0.1:" + std::to_string(first), true);
  PvP::APIUpload upload;
  Run(upload);
  EXPECT_TRUE(upload.isSucceeded()) << upload.errorRepresentation();
  EXPECT_EQ(Terminate(), 0);
  ASSERT_TRUE(std::filesystem::exists(stateFile));

  // The host stays chosen for the process: the program starts again on the same port.
  ASSERT_EQ(Launch(stateFile, first), first);
  PvP::APIGetMatchID known;
  Run(known);
  EXPECT_TRUE(known.isSucceeded()) << known.errorRepresentation();  // an unknown guid would give A-2
  EXPECT_EQ(Terminate(), 0);
}

}  // namespace
