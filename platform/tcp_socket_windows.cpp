#include "platform/tcp_socket.h"

#include <climits>

namespace strohvik {
namespace {

// A single send or receive moves at most what an int counts.
int Clamped(size_t count) { return count > INT_MAX ? INT_MAX : static_cast<int>(count); }

}  // namespace

// Started once and never cleaned up: a name lookup that never returned may still be
// inside Winsock when the program ends.
bool SocketsReady() {
  static const bool started = [] {
    WSADATA data;
    return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  return started;
}

TcpSocket::TcpSocket(int family, int type, int protocol) : socket_(INVALID_SOCKET) {
  if (!SocketsReady()) return;
  socket_ = ::WSASocketW(family, type, protocol, nullptr, 0, WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
  u_long nonBlocking = 1;
  if (Valid() && ::ioctlsocket(socket_, FIONBIO, &nonBlocking) != 0) {
    ::closesocket(socket_);
    socket_ = INVALID_SOCKET;
  }
}

TcpSocket::TcpSocket(NativeSocket adopted) : socket_(adopted) {}

TcpSocket::~TcpSocket() {
  if (Valid()) ::closesocket(socket_);
}

bool TcpSocket::Valid() const { return socket_ != INVALID_SOCKET; }

int PollSocket(NativeSocket socket, short events, int milliseconds) {
  WSAPOLLFD watched{socket, events, 0};
  return ::WSAPoll(&watched, 1, milliseconds);
}

bool ConnectionPending() { return ::WSAGetLastError() == WSAEWOULDBLOCK; }

bool ConnectionMade(NativeSocket socket) {
  int error = 0;
  int size = sizeof error;
  return ::getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) == 0 && error == 0;
}

long SendSome(NativeSocket socket, const char* bytes, size_t count) { return ::send(socket, bytes, Clamped(count), 0); }

long ReceiveSome(NativeSocket socket, char* bytes, size_t count) { return ::recv(socket, bytes, Clamped(count), 0); }

bool TryAgainLater() {
  const int error = ::WSAGetLastError();
  return error == WSAEWOULDBLOCK || error == WSAEINTR;
}

}  // namespace strohvik
