#include "platform/tcp_fetch.h"

#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/tcp_socket.h"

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
bool WaitFor(NativeSocket socket, short events, Clock::time_point deadline) {
  for (;;) {
    const int ready = PollSocket(socket, events, MillisecondsLeft(deadline));
    if (ready == 0 && Clock::now() < deadline) continue;
    return ready > 0;
  }
}

std::unique_ptr<TcpSocket> Connect(const addrinfo& address, Clock::time_point deadline) {
  auto socket = std::make_unique<TcpSocket>(address.ai_family, address.ai_socktype, address.ai_protocol);
  if (!socket->Valid()) return nullptr;
  if (::connect(socket->Get(), address.ai_addr, static_cast<socklen_t>(address.ai_addrlen)) == 0) return socket;
  if (!ConnectionPending() || !WaitFor(socket->Get(), POLLOUT, deadline) || !ConnectionMade(socket->Get())) {
    return nullptr;
  }
  return socket;
}

bool SendAll(NativeSocket socket, std::string_view bytes, Clock::time_point deadline) {
  while (!bytes.empty()) {
    if (!WaitFor(socket, POLLOUT, deadline)) return false;
    const long sent = SendSome(socket, bytes.data(), bytes.size());
    if (sent < 0 && TryAgainLater()) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

void ReceiveAll(NativeSocket socket, Clock::time_point deadline, const EnoughReceived& enough, TcpAnswer& answer) {
  char chunk[1 << 14];
  while (WaitFor(socket, POLLIN, deadline)) {
    const long got = ReceiveSome(socket, chunk, sizeof chunk);
    if (got < 0 && TryAgainLater()) continue;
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
  if (!SocketsReady()) return std::nullopt;
  const Addresses addresses = Resolve(host, port, end);
  for (const addrinfo* address = addresses.get(); address != nullptr; address = address->ai_next) {
    const std::unique_ptr<TcpSocket> socket = Connect(*address, end);
    if (!socket) continue;
    TcpAnswer answer;
    if (SendAll(socket->Get(), request, end)) ReceiveAll(socket->Get(), end, enough, answer);
    return answer;
  }
  return std::nullopt;
}

}  // namespace strohvik
