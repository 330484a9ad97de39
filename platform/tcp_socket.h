#pragma once
// The few calls in which the systems' sockets differ, so that whatever talks TCP is
// written once: Winsock must be started before its first use, names its sockets by
// SOCKET rather than a descriptor, closes them with closesocket, polls with WSAPoll and
// reports failures through WSAGetLastError instead of errno.

#ifdef _WIN32
#include "platform/windows_api.h"  // before Winsock, which pulls in <windows.h> too
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#endif

#include <cstddef>

namespace strohvik {

#ifdef _WIN32
using NativeSocket = SOCKET;
#else
using NativeSocket = int;
#endif

// False when the system's sockets cannot be used at all (Winsock would not start).
// Name lookups need it as much as sockets do.
bool SocketsReady();

// Owns a socket and closes it when it goes. Sockets made here do not block and are not
// inherited by the programs we start.
class TcpSocket {
 public:
  TcpSocket(int family, int type, int protocol);
  explicit TcpSocket(NativeSocket adopted);
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // False when the call that made it failed.
  bool Valid() const;
  NativeSocket Get() const { return socket_; }

 private:
  NativeSocket socket_;
};

// Waits up to the given time for the events; the number of sockets ready, 0 when the
// time ran out or a signal came between, below 0 on failure.
int PollSocket(NativeSocket socket, short events, int milliseconds);
// True when the connect just made failed only because the connection is still being made.
bool ConnectionPending();
// True when the connection, once the socket turned writable, was made.
bool ConnectionMade(NativeSocket socket);
// The bytes moved, 0 when the other side closed, below 0 on failure. A closed peer
// raises no signal.
long SendSome(NativeSocket socket, const char* bytes, size_t count);
long ReceiveSome(NativeSocket socket, char* bytes, size_t count);
// True when the send or receive that just failed may succeed when tried again.
bool TryAgainLater();

}  // namespace strohvik
