// The version check: how a version reads as a number, how an answer's lines decide the
// label, and the real check against a server of the test's own, including servers that
// fail as real ones do. The failures only Linux can stage are in version_check_posix_test.cpp.
#include "settings/version_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "tests/settings/test_http_server.h"

namespace strohvik {
namespace {

using namespace std::chrono_literals;

// Label expected when the answer's last line reads as the same number as the own version "1.7.0";
// it quotes that own version.
constexpr const char* kSame = "Du besitzt bereits die Aktuelle Programm Version ! v1.7.0";
// Label expected whenever the online number is smaller than the own one, whatever the two versions
// are.
constexpr const char* kOlder = "Deine Programm Version ist Neuer als die Online Version !";
// The saturated value for more digits than int64_t holds; the minimum plays the same part after a
// leading minus.
constexpr int64_t kMost = std::numeric_limits<int64_t>::max();

// Dots are dropped before reading, so "1.10.0" gives 1100 and "2.0" gives 20, below the 170 of
// "1.7.0". Leading blanks and a sign are taken. Reading stops at the first other character or NUL,
// so "1.7beta" and "1.7\0.1" both give 17. Text without digits gives 0. "9223372036854775808", one
// past the maximum, stays at the maximum rather than wrapping.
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

// Each answer is set against the own "1.7.0" (170): an equal number gives kSame, a larger one the
// two-line label quoting the online line as sent, and a smaller one kOlder. An empty last line and
// an HTML error page both read as 0 and so count as older. No body, or headers that never end,
// give no label.
TEST(VersionVerdict, TheLastLineOfTheBodyDecides) {
  // Label for 1.7.1: the online line first, then the own version, joined by a line feed and a
  // blank.
  const std::string newer = "Online Version : v1.7.1\n Deine Version : v1.7.0";
  const struct {
    const char* name;
    std::string answer;
    std::optional<std::string> label;
  } cases[] = {
      {"same", PlainTextAnswer("1.7.0\r\n"), kSame},
      {"newer", PlainTextAnswer("1.7.1\n"), newer},
      {"two-part version", PlainTextAnswer("2.0\n"), kOlder},
      {"two digits", PlainTextAnswer("1.10.0\n"), "Online Version : v1.10.0\n Deine Version : v1.7.0"},
      {"two lines", PlainTextAnswer("1.7.1\n1.6.0\n"), kOlder},
      {"an empty line at the end counts as 0", PlainTextAnswer("1.7.0\n\n"), kOlder},
      {"no final line feed", PlainTextAnswer("1.7.1"), newer},
      {"lone line feeds throughout", "HTTP/1.0 200 OK\nServer: x\n\n1.7.0\n", kSame},
      {"an error page", "HTTP/1.0 404 Not Found\r\n\r\n<html>Not Found</html>\r\n", kOlder},
      {"no body", PlainTextAnswer(""), std::nullopt},
      {"headers that never end", "HTTP/1.0 200 OK\r\nServer: x\r\n", std::nullopt},
      {"a NUL inside the line", PlainTextAnswer(std::string("1.7.1\0x\n", 8)), "Online Version : v" + std::string("1.7.1\0x", 7) + "\n Deine Version : v1.7.0"},
      {"a number too large for any integer", PlainTextAnswer(std::string(30, '9') + "\n"),
       "Online Version : v" + std::string(30, '9') + "\n Deine Version : v1.7.0"},
  };
  // The second argument stays false here. In the NUL case the label quotes all seven bytes of the
  // line, while its number, 171, stops at the NUL.
  for (const auto& c : cases) EXPECT_EQ(VerdictOfAnswer(c.answer, false, "1.7.0"), c.label) << c.name;
}

// With the second argument true, the body is bounded by kMostVersionBodyBytes, and only lines that
// end inside the bound count.
TEST(VersionVerdict, OnlyTheBoundedBodyIsReadAndALineTheCutTearsOffDoesNotCount) {
  // One 100 KiB line has no end inside the bound, so no whole line is left and no label comes
  // back.
  const std::string longLine(100 * 1024, '9');
  EXPECT_EQ(VerdictOfAnswer(PlainTextAnswer(longLine), true, "1.7.0"), std::nullopt) << "a line longer than the bound";
  std::string many;
  while (many.size() < 2 * kMostVersionBodyBytes) many += "1.7.0\n";
  // Every line before the bound is 1.7.0, so the result is kSame; the 9.9.9 line lies past twice
  // the bound and is never read.
  EXPECT_EQ(VerdictOfAnswer(PlainTextAnswer(many + "9.9.9\n"), true, "1.7.0"), kSame) << "what lies past the bound is ignored";
}

// A value that fails in any part (port 0, a named port, an empty host, broken brackets) falls back
// to both the default host and port 80, not just the bad half. Brackets around an IPv6 host are
// dropped, and a bare "::1" is kept whole as the host on port 80.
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
  // Port 80 is left out of a page URL; any other port is appended after a colon.
  EXPECT_EQ(PageUrl(ParseServer("example.org"), kHomePagePath), "http://example.org/strohvik/");
  EXPECT_EQ(PageUrl(ParseServer("127.0.0.1:8080"), kForumPagePath), "http://127.0.0.1:8080/phpBB3/viewforum.php?f=17");
  // PageUrl puts the brackets back around an IPv6 host, so the colon before the port is
  // unambiguous.
  EXPECT_EQ(PageUrl(ParseServer("[::1]:8080"), kHomePagePath), "http://[::1]:8080/strohvik/");
  // The Host header carries the bracketed host but not the port.
  EXPECT_EQ(VersionRequest(ParseServer("[::1]:8080")), "GET /strohvik/versioncheck.php HTTP/1.0\r\nHost: [::1]\r\n\r\n");
}

// The test server records each request it receives, so the bytes the check sends can be compared
// exactly.
TEST(CheckVersionOnline, SendsTheRequestByteForByteAndReadsTheAnswer) {
  TestHttpServer server(PlainTextAnswer("1.7.1\r\n"));
  const WebServer target{"localhost", server.Port()};
  EXPECT_EQ(CheckVersionOnline(target, "1.7.0"), "Online Version : v1.7.1\n Deine Version : v1.7.0");
  // One check makes exactly one request.
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0], "GET /strohvik/versioncheck.php HTTP/1.0\r\nHost: localhost\r\n\r\n");
}

TEST(CheckVersionOnline, AServerThatCannotBeReachedOrNeverAnswersMeansNoOnlineVersionWithinTheDeadline) {
  using Clock = std::chrono::steady_clock;
  // Returns the label together with the time the check took, so each case can bound it.
  const auto timed = [](const WebServer& target, std::chrono::milliseconds deadline) {
    const auto start = Clock::now();
    const std::optional<std::string> label = CheckVersionOnline(target, "1.7.0", deadline);
    return std::make_pair(label, Clock::now() - start);
  };
  const auto [refused, refusedTime] = timed(Local(TestHttpServer::RefusingPort()), 2000ms);
  EXPECT_EQ(refused, kNoOnlineVersion);
  // A refused connection ends the check well before its 2000 ms deadline.
  EXPECT_LT(refusedTime, 1000ms) << "a refusal is known at once";

  const auto [unset, unsetTime] = timed(WebServer{}, 2000ms);
  EXPECT_EQ(unset, kNoOnlineVersion);
  EXPECT_LT(unsetTime, 100ms) << "the reserved default name is never looked up";

  // This server accepts the connection and never sends anything, so only the deadline ends the
  // check: at least 800 ms, and under 2000 ms.
  TestHttpServer hung("", TestHttpServer::Behaviour::NeverAnswer);
  const auto [silent, silentTime] = timed(Local(hung.Port()), 800ms);
  EXPECT_EQ(silent, kNoOnlineVersion);
  EXPECT_GE(silentTime, 800ms);
  EXPECT_LT(silentTime, 2000ms) << "the deadline holds";
}

// Ten MiB of "1.7.0" lines: the check reads only up to the bound, and since every whole line
// before the cut is 1.7.0, the verdict is kSame.
TEST(CheckVersionOnline, TenMegabytesOfAnswerAreCutAtTheBoundAndTheLinesReadSoFarCount) {
  std::string huge = PlainTextAnswer("");
  while (huge.size() < (10u << 20)) huge += "1.7.0\n";
  TestHttpServer server(huge);
  EXPECT_EQ(CheckVersionOnline(Local(server.Port()), "1.7.0"), kSame);
}

}  // namespace
}  // namespace strohvik
