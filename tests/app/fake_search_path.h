#pragma once
// The program search path of one test: a folder of its own, holding an executable
// "wine" or not, so the game start finds wine (or misses it) whatever the machine has.
// The scripted system driver only records the start, so the file is never run.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/platform/environment_variable.h"

namespace strohvik {

class FakeSearchPath {
 public:
  FakeSearchPath(const std::filesystem::path& folder, bool withWine) : wine_(folder / "wine") {
    if (const char* path = std::getenv("PATH")) saved_ = path;
    std::filesystem::create_directories(folder);
    if (withWine) {
      std::ofstream(wine_) << "#!/bin/sh\n";
      std::filesystem::permissions(wine_, std::filesystem::perms::owner_all);
    }
    testenv::Set("PATH", folder.string());
  }
  ~FakeSearchPath() {
    if (saved_) testenv::Set("PATH", *saved_);
    else testenv::Unset("PATH");
  }
  FakeSearchPath(const FakeSearchPath&) = delete;
  FakeSearchPath& operator=(const FakeSearchPath&) = delete;

  std::string Wine() const { return wine_.string(); }

 private:
  std::filesystem::path wine_;
  std::optional<std::string> saved_;
};

}  // namespace strohvik
