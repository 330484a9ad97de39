// The version check where the process itself is made to fail, as only Linux lets a test
// do: a name server that never answers, no thread to be had, descriptors counted.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "settings/version_check.h"
#include "tests/settings/test_http_server.h"

namespace strohvik {
namespace {

using namespace std::chrono_literals;

// Runs the steps in a process of its own, where they may change what the whole process
// sees; its exit code, 0 when every step held.
int InOwnProcess(const std::function<int()>& steps) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(steps());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int Threads() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

bool LoopbackUp() {
  const int probe = ::socket(AF_INET, SOCK_DGRAM, 0);
  ifreq request{};
  std::strcpy(request.ifr_name, "lo");
  request.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;
  const bool up = ::ioctl(probe, SIOCSIFFLAGS, &request) == 0;
  ::close(probe);
  return up;
}

// A name server on 127.0.0.1 that takes every question and never answers, as the only
// one the process knows (in mount and network namespaces of its own, so that no one
// else's test meets it); false when this run may not set one up.
bool SilentNameServer() {
  const std::string config = testing::TempDir() + "/resolv.conf";
  std::ofstream(config) << "nameserver 127.0.0.1\noptions timeout:30 attempts:1\n";
  const bool mounted = ::unshare(CLONE_NEWNS | CLONE_NEWNET) == 0 && LoopbackUp() &&
                       ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                       ::mount(config.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) == 0;
  std::filesystem::remove(config);
  if (!mounted) return false;
  const int server = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(53);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

TEST(CheckVersionOnline, ALookupThatNeverReturnsIsWaitedOnByLaterChecksAndNeverJoinedByMore) {
  constexpr int kSkipped = 77;
  const int code = InOwnProcess([] {
    if (!SilentNameServer()) return kSkipped;
    const WebServer stuck{"version.strohvik.test", 80};
    const int before = Threads();
    for (int check = 0; check < 20; ++check) {
      const auto start = std::chrono::steady_clock::now();
      if (CheckVersionOnline(stuck, "1.7.0", 50ms) != kNoOnlineVersion) return 1;
      if (std::chrono::steady_clock::now() - start > 1000ms) return 2;  // each within its own deadline
    }
    return Threads() == before + 1 ? 0 : 3;  // the one lookup still waiting for its answer
  });
  if (code == kSkipped) GTEST_SKIP() << "no mount namespace of our own here";
  EXPECT_EQ(code, 0) << "1: an answer, 2: past the deadline, 3: lookups piled up";
}

TEST(CheckVersionOnline, NoThreadForTheLookupMeansNoOnlineVersion) {
  constexpr int kSkipped = 77;
  const int code = InOwnProcess([] {
    // A server that answers: only a check that cannot look its name up says nothing.
    TestHttpServer server(PlainTextAnswer("1.7.1\r\n"));
    // Another user than root, allowed no process beside this one: no thread can be made.
    const rlimit none{1, 1};
    if (::setrlimit(RLIMIT_NPROC, &none) != 0 || ::setresuid(65534, 65534, 65534) != 0) return kSkipped;
    return CheckVersionOnline(WebServer{"localhost", server.Port()}, "1.7.0") == kNoOnlineVersion ? 0 : 1;
  });
  if (code == kSkipped) GTEST_SKIP() << "cannot take the right to make threads away here";
  EXPECT_EQ(code, 0);
}

int OpenDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

TEST(CheckVersionOnline, AThousandRefusedChecksLeaveNoDescriptorOpen) {
  const WebServer refusing = Local(TestHttpServer::RefusingPort());
  const int before = OpenDescriptors();
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(CheckVersionOnline(refusing, "1.7.0"), kNoOnlineVersion);
  EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace strohvik
