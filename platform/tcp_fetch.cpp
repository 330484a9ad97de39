#include "platform/tcp_fetch.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/posix_descriptor.h"

namespace strohvik {
namespace {

using Clock = std::chrono::steady_clock;

// Shared: several checks may wait on one lookup, and a late answer is freed by whoever
// lets go of it last.
using Addresses = std::shared_ptr<const addrinfo>;
using PendingLookup = std::shared_future<Addresses>;

// Names under ".invalid" are reserved never to resolve: no need to ask anyone.
bool NeverResolves(const std::string& host) {
  return host.ends_with(".invalid") || host == "invalid";
}

bool Finished(const PendingLookup& lookup) { return lookup.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

// The lookup runs on a thread of its own, which the caller stops waiting for at its
// deadline. Invalid when no thread can be made.
PendingLookup StartLookup(const std::string& host, int port) {
  auto answer = std::make_shared<std::promise<Addresses>>();
  PendingLookup lookup = answer->get_future().share();
  try {
    std::thread([answer, host, port] {
      addrinfo hints{};
      hints.ai_family = AF_UNSPEC;
      hints.ai_socktype = SOCK_STREAM;
      addrinfo* list = nullptr;
      const std::string service = std::to_string(port);
      if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &list) != 0) list = nullptr;
      answer->set_value(list != nullptr ? Addresses(list, ::freeaddrinfo) : nullptr);
    }).detach();
  } catch (const std::system_error&) {
    return {};
  }
  return lookup;
}

// A lookup cannot be stopped, and one that never returns keeps its thread for good: so
// at most one is in flight. A check for the same name waits on it; one for another
// name waits for its end, each within its own deadline. Invalid when none can be had.
PendingLookup LookupFor(const std::string& host, int port, Clock::time_point deadline) {
  struct InFlight {
    std::mutex guard;
    std::string host;
    int port = 0;
    PendingLookup lookup;
  };
  static InFlight last;
  std::unique_lock lock(last.guard);
  while (last.lookup.valid() && !Finished(last.lookup)) {
    if (last.host == host && last.port == port) return last.lookup;
    const PendingLookup other = last.lookup;
    lock.unlock();
    if (other.wait_until(deadline) != std::future_status::ready) return {};
    lock.lock();
  }
  last.host = host;
  last.port = port;
  last.lookup = StartLookup(host, port);
  return last.lookup;
}

Addresses Resolve(const std::string& host, int port, Clock::time_point deadline) {
  if (NeverResolves(host)) return nullptr;
  const PendingLookup lookup = LookupFor(host, port, deadline);
  if (!lookup.valid() || lookup.wait_until(deadline) != std::future_status::ready) return nullptr;
  return lookup.get();
}

// Rounded up: a wait cut to whole milliseconds downwards would end before the deadline.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for the events on the socket; false at the deadline.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    pollfd watched{fd, events, 0};
    const int ready = ::poll(&watched, 1, MillisecondsLeft(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0 && Clock::now() < deadline) continue;
    return ready > 0;
  }
}

std::unique_ptr<PosixDescriptor> Connect(const addrinfo& address, Clock::time_point deadline) {
  auto socket = std::make_unique<PosixDescriptor>(
      ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol));
  if (socket->Get() < 0) return nullptr;
  if (::connect(socket->Get(), address.ai_addr, address.ai_addrlen) == 0) return socket;
  if (errno != EINPROGRESS || !WaitFor(socket->Get(), POLLOUT, deadline)) return nullptr;
  int error = 0;
  socklen_t size = sizeof error;
  if (::getsockopt(socket->Get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return nullptr;
  return socket;
}

bool SendAll(int fd, std::string_view bytes, Clock::time_point deadline) {
  while (!bytes.empty()) {
    if (!WaitFor(fd, POLLOUT, deadline)) return false;
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

void ReceiveAll(int fd, Clock::time_point deadline, const EnoughReceived& enough, TcpAnswer& answer) {
  char chunk[1 << 14];
  while (WaitFor(fd, POLLIN, deadline)) {
    const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) {
      answer.complete = got == 0;
      return;
    }
    answer.bytes.append(chunk, static_cast<size_t>(got));
    if (enough(answer.bytes)) {
      answer.complete = true;
      return;
    }
  }
}

}  // namespace

std::optional<TcpAnswer> FetchOverTcp(const std::string& host, int port, std::string_view request,
                                      std::chrono::milliseconds deadline, const EnoughReceived& enough) {
  const Clock::time_point end = Clock::now() + deadline;
  const Addresses addresses = Resolve(host, port, end);
  for (const addrinfo* address = addresses.get(); address != nullptr; address = address->ai_next) {
    const std::unique_ptr<PosixDescriptor> socket = Connect(*address, end);
    if (!socket) continue;
    TcpAnswer answer;
    if (SendAll(socket->Get(), request, end)) ReceiveAll(socket->Get(), end, enough, answer);
    return answer;
  }
  return std::nullopt;
}

}  // namespace strohvik
