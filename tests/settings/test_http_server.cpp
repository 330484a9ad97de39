/*
 * Runs a loopback HTTP server for tests. The constructor binds a port chosen by the system and
 * starts one thread running Serve, which accepts connections one at a time. Each request is read
 * up to its blank line and recorded, then the connection is either answered with response_ or held
 * open. The test thread reads the records through Requests and changes the answer through
 * SetResponse, both under mutex_. The destructor sets stopping_ and joins the thread.
 */
#include "tests/settings/test_http_server.h"

#include <stdexcept>

namespace strohvik {
namespace {

// sin_port stays 0, so bind takes any free port; getsockname then reads back the port actually
// given. Any failed step throws.
std::unique_ptr<TcpSocket> ListenOnLoopback(int& port) {
  auto listener = std::make_unique<TcpSocket>(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (!listener->Valid() || ::bind(listener->Get(), reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::listen(listener->Get(), 64) != 0 || ::getsockname(listener->Get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("test server cannot listen");
  }
  port = ntohs(address.sin_port);
  return listener;
}

// The request up to its empty line, or what came within a second.
std::string ReadRequest(NativeSocket connection) {
  std::string request;
  char chunk[4096];
  // Stops at the header's blank line, after a second with no data, or when the peer closes or
  // errors; a body is read only if it arrives in the same chunks.
  while (request.find("\r\n\r\n") == std::string::npos) {
    if (PollSocket(connection, POLLIN, 1000) <= 0) break;
    const long got = ReceiveSome(connection, chunk, sizeof chunk);
    if (got <= 0) break;
    request.append(chunk, static_cast<size_t>(got));
  }
  return request;
}

}  // namespace

TestHttpServer::TestHttpServer(std::string response, Behaviour behaviour)
    : behaviour_(behaviour), response_(std::move(response)) {
  // listener_ and port_ are set before the thread starts, since Serve reads listener_ at once.
  listener_ = ListenOnLoopback(port_);
  thread_ = std::thread([this] { Serve(); });
}

TestHttpServer::~TestHttpServer() {
  // Serve checks stopping_ after each poll of at most 100 ms, so join waits about that long.
  stopping_ = true;
  thread_.join();
}

std::vector<std::string> TestHttpServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void TestHttpServer::SetResponse(std::string response) {
  const std::lock_guard lock(mutex_);
  response_ = std::move(response);
}

int TestHttpServer::RefusingPort() {
  int port = 0;
  // The returned listener is dropped at once, so the server keeps nothing on the port it was just
  // given.
  ListenOnLoopback(port);
  return port;
}

// Looks for the end every tenth of a second: a wait both systems can end alike.
void TestHttpServer::Serve() {
  while (!stopping_) {
    // A timeout or poll error loops back, so stopping_ is checked again.
    if (PollSocket(listener_->Get(), POLLIN, 100) <= 0) continue;
    auto connection = std::make_unique<TcpSocket>(::accept(listener_->Get(), nullptr, nullptr));
    if (connection->Valid()) Handle(std::move(connection));
  }
}

void TestHttpServer::Handle(std::unique_ptr<TcpSocket> connection) {
  const std::string request = ReadRequest(connection->Get());
  std::string response;
  {
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    response = response_;
  }
  if (behaviour_ == Behaviour::NeverAnswer) {
    // The connection is kept in heldOpen_ until the server is destroyed, so the client waits
    // without an answer; only the serve thread touches this vector.
    heldOpen_.push_back(std::move(connection));
    return;
  }
  // A client that has read enough closes early; the rest is not its business.
  for (size_t sent = 0; sent < response.size();) {
    const long put = SendSome(connection->Get(), response.data() + sent, response.size() - sent);
    // When a send would block, it waits up to a second for the socket to become writable and
    // retries the same bytes; any other error, or zero sent, ends the answer.
    if (put < 0 && TryAgainLater() && PollSocket(connection->Get(), POLLOUT, 1000) > 0) continue;
    if (put <= 0) break;
    sent += static_cast<size_t>(put);
  }
}

}  // namespace strohvik
