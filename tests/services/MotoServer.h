#pragma once
// Starts the machine's moto_server (an S3 stand-in) on a free loopback port for one test and stops
// it afterwards; also runs the machine's python3 with boto3 for cross-checks.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/codec/Http.h"
#include "services/AwsSigV4.h"
#include "services/ObjectStorage.h"
#include "services/Settings.h"

extern char** environ;

namespace test {

inline bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (!dir.empty() && ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Spawns argv in its own process group with extra environment entries; output goes to /dev/null.
inline pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  return pid;
}

inline int Run(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
  const pid_t pid = Spawn(args, extraEnv);
  if (pid < 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline uint16_t FreeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// Points the storage settings at an S3 endpoint, as a deployment's settings file would.
inline void UseS3Endpoint(const std::string& endpoint, const std::string& bucket) {
  Settings& settings = Settings::instance();
  settings.Set("S3Endpoint", endpoint);
  settings.Set("S3BucketName", bucket);
  settings.Set("S3Region", "us-east-1");
  settings.Set("S3AccessKeyId", "AKIDSCALEGROVETEST");
  settings.Set("S3SecretAccessKey", "test-secret-not-a-real-one");
}

class MotoServer {
 public:
  static constexpr const char* kBucket = "scalegrove-test";
  static constexpr const char* kRegion = "us-east-1";

  static bool available() { return OnPath("moto_server"); }

  // Starts the server and waits (a bounded time) until it answers; false when it never did.
  bool Start() {
    for (int attempt = 0; attempt < 3 && pid_ < 0; ++attempt) {
      port_ = FreeLoopbackPort();
      pid_ = Spawn({"moto_server", "-H", "127.0.0.1", "-p", std::to_string(port_)});
      if (pid_ < 0) return false;
      if (!WaitUntilAnswering()) Stop();
    }
    return pid_ >= 0;
  }

  void Stop() {
    if (pid_ < 0) return;
    ::kill(-pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  ~MotoServer() { Stop(); }

  std::string endpoint() const { return "http://127.0.0.1:" + std::to_string(port_); }
  static AwsCredentials credentials() { return {"AKIDSCALEGROVETEST", "test-secret-not-a-real-one", ""}; }

  void UseInSettings() const { UseS3Endpoint(endpoint(), kBucket); }

  ObjectStorageConfig config(const std::string& bucket = kBucket) const {
    return ObjectStorageConfig{endpoint(), bucket, kRegion, credentials(), {}};
  }

  // A signed bucket creation, as a deployment would have made it.
  bool CreateBucket(const std::string& bucket = kBucket) const {
    eng::codec::HttpRequest request;
    request.method = "PUT";
    request.url = endpoint() + "/" + bucket;
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char date[17];
    std::strftime(date, sizeof date, "%Y%m%dT%H%M%SZ", &tm);
    AwsSigV4::Sign(request, credentials(), kRegion, "s3", date);
    return eng::codec::Http::Send(request).status == 200;
  }

  // Runs a python3 script with boto3 pointed at this server; gives its exit code.
  int Python(const std::string& script, const std::vector<std::string>& args) const {
    std::vector<std::string> argv = {"python3", "-c", script};
    argv.insert(argv.end(), args.begin(), args.end());
    return Run(argv, {"AWS_ACCESS_KEY_ID=" + credentials().accessKeyId,
                      "AWS_SECRET_ACCESS_KEY=" + credentials().secretAccessKey,
                      std::string("AWS_DEFAULT_REGION=") + kRegion, "MOTO_ENDPOINT=" + endpoint()});
  }

 private:
  bool WaitUntilAnswering() {
    // Starting the Python server takes about a second of real time.
    for (int i = 0; i < 300; ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;  // it exited: the port was taken
        return false;
      }
      eng::codec::HttpRequest request;
      request.url = endpoint() + "/";
      request.connectTimeoutSeconds = 1;
      request.timeoutSeconds = 2;
      if (eng::codec::Http::Send(request).status == 200) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  pid_t pid_ = -1;
  uint16_t port_ = 0;
};

}  // namespace test
