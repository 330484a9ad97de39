/*
 * Gives the socket helpers their POSIX form. Sockets need no start and are made non-blocking and
 * close-on-exec in the one socket call. Failures are read from errno, so ConnectionPending and
 * TryAgainLater must be asked right after the call that failed.
 */
#include "platform/tcp_socket.h"

#include <unistd.h>

#include <cerrno>

namespace strohvik {

bool SocketsReady() { return true; }

TcpSocket::TcpSocket(int family, int type, int protocol)
    : socket_(::socket(family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol)) {}

TcpSocket::TcpSocket(NativeSocket adopted) : socket_(adopted) {}

TcpSocket::~TcpSocket() {
  if (Valid()) ::close(socket_);
}

bool TcpSocket::Valid() const { return socket_ >= 0; }

int PollSocket(NativeSocket socket, short events, int milliseconds) {
  pollfd watched{socket, events, 0};
  const int ready = ::poll(&watched, 1, milliseconds);
  // A poll cut short by a signal counts as time run out, so the caller's loop polls again with the
  // time that is left.
  return ready < 0 && errno == EINTR ? 0 : ready;
}

bool ConnectionPending() { return errno == EINPROGRESS; }

bool ConnectionMade(NativeSocket socket) {
  int error = 0;
  socklen_t size = sizeof error;
  return ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

long SendSome(NativeSocket socket, const char* bytes, size_t count) { return ::send(socket, bytes, count, MSG_NOSIGNAL); }

long ReceiveSome(NativeSocket socket, char* bytes, size_t count) { return ::recv(socket, bytes, count, 0); }

bool TryAgainLater() { return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK; }

}  // namespace strohvik
