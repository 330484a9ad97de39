/*
 * Reads a server setting into a host and a port and writes them back as URL parts. ParseServer
 * splits the text with SplitHostAndPort, checks the port, and returns the default server on any
 * failure; UrlHost and PageUrl put brackets around IPv6 hosts and leave out port 80.
 */
#include "settings/web_server.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace strohvik {
namespace {

// The host and port texts of "host", "host:port", "[address]" or "[address]:port"; an
// IPv6 address without brackets is a host alone. False for a broken form.
bool SplitHostAndPort(std::string_view value, std::string_view& host, std::optional<std::string_view>& port) {
  if (value.starts_with('[')) {
    const size_t close = value.find(']');
    if (close == std::string_view::npos) return false;
    // For "[::1]:8080" the host is "::1" and the port is "8080"; "[]" gives an empty host, which
    // ParseServer rejects.
    host = value.substr(1, close - 1);
    if (close + 1 == value.size()) return true;
    if (value[close + 1] != ':') return false;
    port = value.substr(close + 2);
    return true;
  }
  const size_t colon = value.find(':');
  // Only a single colon separates a port: "example.org:81" gives port "81", while "::1" has
  // several colons and stays a host.
  const bool withPort = colon != std::string_view::npos && value.find(':', colon + 1) == std::string_view::npos;
  host = withPort ? value.substr(0, colon) : value;
  if (withPort) port = value.substr(colon + 1);
  return true;
}

}  // namespace

WebServer ParseServer(const std::string& value) {
  WebServer server;
  std::string_view host;
  std::optional<std::string_view> portText;
  if (!SplitHostAndPort(value, host, portText) || host.empty()) return server;
  int port = kDefaultServerPort;
  if (portText) {
    const char* end = portText->data() + portText->size();
    const auto [stop, error] = std::from_chars(portText->data(), end, port);
    // The whole text must be digits in 1 to 65535, so "" from "host:" or "81x" leaves the default
    // server.
    if (error != std::errc() || stop != end || port <= 0 || port > 65535) return server;
  }
  server.host = host;
  server.port = port;
  return server;
}

WebServer ServerFromEnvironment() {
  const char* value = std::getenv("STROHVIK_SERVER");
  return ParseServer(value != nullptr ? value : "");
}

std::string UrlHost(const WebServer& server) {
  // A colon in a host can only be an IPv6 address, because ParseServer splits a port off any host
  // with a single colon.
  return server.host.find(':') == std::string::npos ? server.host : "[" + server.host + "]";
}

std::string PageUrl(const WebServer& server, const std::string& path) {
  const std::string port = server.port == kDefaultServerPort ? "" : ":" + std::to_string(server.port);
  return "http://" + UrlHost(server) + port + path;
}

}  // namespace strohvik
