#pragma once
// A web server of the test's own on 127.0.0.1, at a port the system picks: it records
// every request it receives and answers each with the given bytes, or holds the
// connection open without a word, as a hung server does.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/tcp_socket.h"
#include "settings/web_server.h"

namespace strohvik {

// A web server's whole answer with the given body.
inline std::string PlainTextAnswer(const std::string& body) {
  return "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + body;
}
inline WebServer Local(int port) { return WebServer{"127.0.0.1", port}; }

class TestHttpServer {
 public:
  enum class Behaviour { Answer, NeverAnswer };

  explicit TestHttpServer(std::string response, Behaviour behaviour = Behaviour::Answer);
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  int Port() const { return port_; }
  std::vector<std::string> Requests() const;
  void SetResponse(std::string response);

  // A port on 127.0.0.1 where nothing listens: connecting is refused.
  static int RefusingPort();

 private:
  void Serve();
  void Handle(std::unique_ptr<TcpSocket> connection);

  Behaviour behaviour_;
  std::unique_ptr<TcpSocket> listener_;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  mutable std::mutex mutex_;
  std::string response_;
  std::vector<std::string> requests_;
  std::vector<std::unique_ptr<TcpSocket>> heldOpen_;
  std::thread thread_;
};

}  // namespace strohvik
