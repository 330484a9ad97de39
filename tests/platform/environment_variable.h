#pragma once
// Setting and removing a variable of the test's own environment, on either system.

#include <cstdlib>
#include <string>

namespace strohvik::testenv {

// overwrite false keeps a value that is set already.
inline void Set(const std::string& name, const std::string& value, bool overwrite = true) {
  if (!overwrite && std::getenv(name.c_str()) != nullptr) return;
#ifdef _WIN32
  _putenv_s(name.c_str(), value.c_str());
#else
  ::setenv(name.c_str(), value.c_str(), 1);
#endif
}

inline void Unset(const std::string& name) {
#ifdef _WIN32
  _putenv_s(name.c_str(), "");
#else
  ::unsetenv(name.c_str());
#endif
}

}  // namespace strohvik::testenv
