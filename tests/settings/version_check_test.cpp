// The version check: how a version reads as a number, how an answer's lines decide the
// label, and the real check against a server of the test's own, including servers that
// fail as real ones do.
#include "settings/version_check.h"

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
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "tests/settings/test_http_server.h"

namespace strohvik {
namespace {

using namespace std::chrono_literals;

constexpr const char* kSame = "Du besitzt bereits die Aktuelle Programm Version ! v1.7.0";
constexpr const char* kOlder = "Deine Programm Version ist Neuer als die Online Version !";
constexpr int64_t kMost = std::numeric_limits<int64_t>::max();

TEST(VersionNumber, DotsGoAndTheRestReadsAsADecimalIntegerThatNeverOverflows) {
  const struct {
    std::string text;
    int64_t number;
  } cases[] = {
      {"1.7.0", 170},
      {"1.10.0", 1100},
      {"2.0", 20},
      {"  \t1.7.1", 171},
      {"+1.7", 17},
      {"-1.2", -12},
      {"1.7beta", 17},
      {"", 0},
      {"Not Found", 0},
      {std::string("1.7\0.1", 6), 17},
      {std::string(30, '9'), kMost},
      {"99999999999.9.9", 9999999999999},
      {"9223372036854775807", kMost},
      {"9223372036854775808", kMost},
      {"-" + std::string(30, '9'), std::numeric_limits<int64_t>::min()},
  };
  for (const auto& c : cases) EXPECT_EQ(VersionNumber(c.text), c.number) << c.text;
}

std::string Answer(const std::string& body) { return "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + body; }

TEST(VersionVerdict, TheLastLineOfTheBodyDecides) {
  const std::string newer = "Online Version : v1.7.1\n Deine Version : v1.7.0";
  const struct {
    const char* name;
    std::string answer;
    std::optional<std::string> label;
  } cases[] = {
      {"same", Answer("1.7.0\r\n"), kSame},
      {"newer", Answer("1.7.1\n"), newer},
      {"two-part version", Answer("2.0\n"), kOlder},
      {"two digits", Answer("1.10.0\n"), "Online Version : v1.10.0\n Deine Version : v1.7.0"},
      {"two lines", Answer("1.7.1\n1.6.0\n"), kOlder},
      {"an empty line at the end counts as 0", Answer("1.7.0\n\n"), kOlder},
      {"no final line feed", Answer("1.7.1"), newer},
      {"lone line feeds throughout", "HTTP/1.0 200 OK\nServer: x\n\n1.7.0\n", kSame},
      {"an error page", "HTTP/1.0 404 Not Found\r\n\r\n<html>Not Found</html>\r\n", kOlder},
      {"no body", Answer(""), std::nullopt},
      {"headers that never end", "HTTP/1.0 200 OK\r\nServer: x\r\n", std::nullopt},
      {"a NUL inside the line", Answer(std::string("1.7.1\0x\n", 8)), "Online Version : v" + std::string("1.7.1\0x", 7) + "\n Deine Version : v1.7.0"},
      {"a number too large for any integer", Answer(std::string(30, '9') + "\n"),
       "Online Version : v" + std::string(30, '9') + "\n Deine Version : v1.7.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(VerdictOfAnswer(c.answer, false, "1.7.0"), c.label) << c.name;
}

TEST(VersionVerdict, OnlyTheBoundedBodyIsReadAndALineTheCutTearsOffDoesNotCount) {
  const std::string longLine(100 * 1024, '9');
  EXPECT_EQ(VerdictOfAnswer(Answer(longLine), true, "1.7.0"), std::nullopt) << "a line longer than the bound";
  std::string many;
  while (many.size() < 2 * kMostVersionBodyBytes) many += "1.7.0\n";
  EXPECT_EQ(VerdictOfAnswer(Answer(many + "9.9.9\n"), true, "1.7.0"), kSame) << "what lies past the bound is ignored";
}

TEST(WebServer, TheEnvironmentNamesHostAndPortAndPagesOpenThere) {
  const struct {
    std::string value;
    std::string host;
    int port;
  } cases[] = {
      {"", kDefaultServerHost, 80},
      {"example.org", "example.org", 80},
      {"127.0.0.1:8080", "127.0.0.1", 8080},
      {"example.org:0", kDefaultServerHost, 80},
      {"example.org:http", kDefaultServerHost, 80},
      {":8080", kDefaultServerHost, 80},
      {"[::1]:8080", "::1", 8080},
      {"[::1]", "::1", 80},
      {"::1", "::1", 80},
      {"[::1]8080", kDefaultServerHost, 80},
      {"[::1", kDefaultServerHost, 80},
      {"[]:8080", kDefaultServerHost, 80},
  };
  for (const auto& c : cases) {
    const WebServer server = ParseServer(c.value);
    EXPECT_EQ(server.host, c.host) << c.value;
    EXPECT_EQ(server.port, c.port) << c.value;
  }
  EXPECT_EQ(PageUrl(ParseServer("example.org"), kHomePagePath), "http://example.org/strohvik/");
  EXPECT_EQ(PageUrl(ParseServer("127.0.0.1:8080"), kForumPagePath), "http://127.0.0.1:8080/phpBB3/viewforum.php?f=17");
  EXPECT_EQ(PageUrl(ParseServer("[::1]:8080"), kHomePagePath), "http://[::1]:8080/strohvik/");
  EXPECT_EQ(VersionRequest(ParseServer("[::1]:8080")), "GET /strohvik/versioncheck.php HTTP/1.0\r\nHost: [::1]\r\n\r\n");
}

WebServer Local(int port) { return WebServer{"127.0.0.1", port}; }

TEST(CheckVersionOnline, SendsTheRequestByteForByteAndReadsTheAnswer) {
  TestHttpServer server(Answer("1.7.1\r\n"));
  const WebServer target{"localhost", server.Port()};
  EXPECT_EQ(CheckVersionOnline(target, "1.7.0"), "Online Version : v1.7.1\n Deine Version : v1.7.0");
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0], "GET /strohvik/versioncheck.php HTTP/1.0\r\nHost: localhost\r\n\r\n");
}

TEST(CheckVersionOnline, AServerThatCannotBeReachedOrNeverAnswersMeansNoOnlineVersionWithinTheDeadline) {
  using Clock = std::chrono::steady_clock;
  const auto timed = [](const WebServer& target, std::chrono::milliseconds deadline) {
    const auto start = Clock::now();
    const std::optional<std::string> label = CheckVersionOnline(target, "1.7.0", deadline);
    return std::make_pair(label, Clock::now() - start);
  };
  const auto [refused, refusedTime] = timed(Local(TestHttpServer::RefusingPort()), 2000ms);
  EXPECT_EQ(refused, kNoOnlineVersion);
  EXPECT_LT(refusedTime, 1000ms) << "a refusal is known at once";

  const auto [unset, unsetTime] = timed(WebServer{}, 2000ms);
  EXPECT_EQ(unset, kNoOnlineVersion);
  EXPECT_LT(unsetTime, 100ms) << "the reserved default name is never looked up";

  TestHttpServer hung("", TestHttpServer::Behaviour::NeverAnswer);
  const auto [silent, silentTime] = timed(Local(hung.Port()), 800ms);
  EXPECT_EQ(silent, kNoOnlineVersion);
  EXPECT_GE(silentTime, 800ms);
  EXPECT_LT(silentTime, 2000ms) << "the deadline holds";
}

TEST(CheckVersionOnline, TenMegabytesOfAnswerAreCutAtTheBoundAndTheLinesReadSoFarCount) {
  std::string huge = Answer("");
  while (huge.size() < (10u << 20)) huge += "1.7.0\n";
  TestHttpServer server(huge);
  EXPECT_EQ(CheckVersionOnline(Local(server.Port()), "1.7.0"), kSame);
}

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
    TestHttpServer server(Answer("1.7.1\r\n"));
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
