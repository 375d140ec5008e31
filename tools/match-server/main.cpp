// match-server [--host 127.0.0.1] [--port N] [--state FILE] [--master-data DIR] [--min-app-ver N]
// Serves the PvP protocol until it is interrupted; port 0 (the default) takes a free port. The first
// line on standard output names the address.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "MatchServer.h"

int main(int argc, char** argv) {
  std::string host = "127.0.0.1";
  int port = 0;
  matchserver::Options options;
  // Options come in pairs: a name and its value.
  for (int i = 1; i < argc; i += 2) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!value) {
      std::fprintf(stderr, "match-server: %s needs a value\n", arg.c_str());
      return 2;
    }
    if (arg == "--host") {
      host = value;
    } else if (arg == "--port") {
      port = std::atoi(value);
    } else if (arg == "--state") {
      options.stateFile = value;
    } else if (arg == "--master-data") {
      options.masterDataDir = value;
    } else if (arg == "--min-app-ver") {
      options.minAppVer = std::atoi(value);
    } else {
      std::fprintf(stderr, "match-server: unknown option %s\n", arg.c_str());
      return 2;
    }
  }
  // The signals are taken by sigwait below, not by a handler.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  matchserver::MatchServer server(options);
  std::string error;
  const int bound = server.Start(host, port, error);
  if (bound < 0) {
    std::fprintf(stderr, "match-server: %s\n", error.c_str());
    return 1;
  }
  std::printf("match-server listening on http://%s:%d\n", host.c_str(), bound);
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
  server.Stop();
  return 0;
}
