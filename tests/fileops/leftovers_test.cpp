// What a killed run left in the folders it writes in goes at the next start, the
// categories the folder check's repairs move into included.

#include "mods/leftovers.h"

#include <gtest/gtest.h>

#include "tests/fileops/fileops_test_support.h"

namespace strohvik::fileops {
namespace {

using LeftoversTest = FileOpsTest;

TEST_F(LeftoversTest, TheRepairCategoriesAreClearedOfAKilledRunsCopies) {
  // Above the largest process id Linux hands out: a process that has ended.
  const std::string mark = ".~strohvik-99999999-0";
  for (const std::string category : {"Doppelt", "Pakete", "Verschachtelt", "Weggeräumt"}) {
    Write("backup/" + category + "/Traktor.zip", "kept");
    Write("backup/" + category + "/Pflug.zip" + mark, "half");
  }
  RemoveLeftoversOfKilledRuns(folders_, {"", Sys("mods\\"), Sys("backup\\"), "NEIN", ""});
  for (const std::string category : {"Doppelt", "Pakete", "Verschachtelt", "Weggeräumt"}) {
    EXPECT_EQ(Listing("backup/" + category), std::vector<std::string>{"Traktor.zip"}) << category;
  }
}

}  // namespace
}  // namespace strohvik::fileops
