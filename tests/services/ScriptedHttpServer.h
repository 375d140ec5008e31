/*
 * Runs an accept loop on its own thread, which the constructor starts and the destructor joins.
 * For each connection in turn it reads one request, stores it under the mutex and only then sends
 * the reply and closes, so a client that holds its reply can already find its request in
 * requests().
 */
#pragma once
// A loopback HTTP server that answers each connection with the next scripted raw reply (any bytes,
// so it can send what no real server would) and records the requests it got.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class ScriptedHttpServer {
 public:
  explicit ScriptedHttpServer(std::vector<std::string> replies) : replies_(std::move(replies)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The port stays 0 here, so bind picks a free one and getsockname below reads it back for
    // endpoint().
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // Shutting down the listener makes the waiting accept fail, which ends Serve and lets join
  // return.
  ~ScriptedHttpServer() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }

  std::string endpoint() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void Serve() {
    for (size_t i = 0;; ++i) {
      const int fd = ::accept(listener_, nullptr, nullptr);
      if (fd < 0) return;
      std::string request = ReadRequest(fd);
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
      }
      // The last reply repeats once the script runs out: with two replies the third connection
      // gets index 1 again. The list must hold at least one reply.
      const std::string& reply = replies_[std::min(i, replies_.size() - 1)];
      ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::shutdown(fd, SHUT_RDWR);
      ::close(fd);
    }
  }

  static std::string ReadRequest(int fd) {
    std::string data;
    char buffer[4096];
    size_t need = std::string::npos;
    while (need == std::string::npos || data.size() < need) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      data.append(buffer, static_cast<size_t>(n));
      const auto end = data.find("\r\n\r\n");
      if (need == std::string::npos && end != std::string::npos) {
        size_t length = 0;
        const auto at = data.find("Content-Length: ");
        if (at != std::string::npos && at < end) length = std::stoul(data.substr(at + 16));
        // A blank line found at 96 and a Content-Length of 20 make 96 + 4 + 20 = 120 bytes to wait
        // for; without that header the request ends at the blank line.
        need = end + 4 + length;
      }
    }
    return data;
  }

  std::vector<std::string> replies_;
  int listener_ = -1;
  uint16_t port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
};

}  // namespace test
