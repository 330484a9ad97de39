// The desktop's own file requester, as the player meets it: in German, and a cancel
// leaves the loaded mod as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/input_simulation.h"
#include "shell_fixture.h"

namespace strohvik {
namespace {

using testing::Contains;
using testing::Not;

class DesktopRequester : public ShellFixture {
 protected:
  // Swaps the fixture's system driver for the desktop one, so the requester and the context menu
  // under test are the desktop's own widgets.
  std::shared_ptr<TSystemDriver> SystemDriver() override { return CreateDesktopSystemDriver(); }
};

TEST_F(DesktopRequester, SpeaksGermanAndACancelKeepsTheLoadedMod) {
  WriteArchive("mods/Traktor.zip", {{"modDesc.xml", "<modDesc><author>Hofmann</author></modDesc>\n"}});
  shell_->HandlePending();
  Press("SmartButton33");
  SimulateNodeDoubleClick(G("TreeView3"), *G("TreeView3").ChildNodes(nullptr).at(0));
  shell_->HandlePending();
  ASSERT_EQ(G("TextField1").GetText(), "Hofmann");
  const std::string status = G("Label41").GetText();

  std::vector<std::string> seen;
  // The next requester's visible texts are collected into seen before it is cancelled.
  CancelNextRequester(seen);
  Press("SmartButton25");
  EXPECT_THAT(seen, Contains("Abbrechen"));
  // UTF-8 for "Größe"; the literal is split so that "e" is not read as one more hex digit of \x9F.
  EXPECT_THAT(seen, Contains("Gr\xC3\xB6\xC3\x9F" "e"));
  EXPECT_THAT(seen, Contains("\xC3\x84nderungsdatum"));
  EXPECT_THAT(seen, Not(Contains("Cancel")));
  EXPECT_EQ(G("TextField1").GetText(), "Hofmann");
  EXPECT_EQ(G("TextField7").GetText(), "Traktor.zip");
  EXPECT_EQ(G("Label41").GetText(), status);
  // After the cancel, the mod path still has its backslash form.
  EXPECT_EQ(App().state.mod.modPath, Sys("mods") + "\\Traktor.zip");
}

TEST_F(DesktopRequester, TheStandardContextMenuOfAFieldSpeaksGerman) {
  shell_->HandlePending();
  std::vector<std::string> seen;
  CancelNextRequester(seen);
  // A right click on the text field opens its standard menu, whose entries go into seen.
  SimulateContextClick(G("TextField1"), 5, 5);
  shell_->HandlePending();
  EXPECT_THAT(seen, Contains("Alles ausw\xC3\xA4hlen"));
  EXPECT_THAT(seen, Not(Contains("Select All")));
}

}  // namespace
}  // namespace strohvik
