#pragma once
// The real program with the "Mods Prüfen" window at hand: what its tests do and look at.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "tests/app/shell_fixture.h"

namespace strohvik {

class ModsCheckWindow : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    shell_->Start();
    shell_->HandlePending();
  }

  // A folder with one archive for each of a few problems, and a stray file.
  void WriteProblemFolder() {
    WriteArchive("mods/1Traktor.zip", {{"modDesc.xml", modtest::ModDescription("store.png")}});
    WriteArchive("mods/Leer.zip", {{"liesmich.txt", "nur Text"}});
    Write("mods/Notiz.txt", "kein Mod");
  }

  // Handles events until the check has reported its result.
  bool WaitForResult() {
    return HandleUntil([&] { return !G("ModsPruefenZusammenfassung").GetText().empty(); });
  }

  // Handles events until done answers true. The guard only keeps a broken check from
  // hanging the run.
  bool HandleUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (!shell_->HandlePending() || std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  bool OpenAndWait() {
    SimulateMenuChoice(G("Window1#ModsPruefen"));
    return shell_->HandlePending() && WaitForResult();
  }

  // The shown row of the first problem of the file with this code; -1 when none.
  int RowOf(const std::string& file, const std::string& code = "") {
    TGadget& table = G("ModsPruefenTabelle");
    for (int row = 0; row < table.RowCount(); ++row) {
      if (table.CellText(row, 0) == file && table.CellText(row, 1).starts_with(code)) return row;
    }
    return -1;
  }

  // The warning marks of the folder tree, by node text.
  std::map<std::string, std::string> TreeMarks() {
    std::map<std::string, std::string> marks;
    TGadget& tree = G("TreeView3");
    for (TTreeNode* node : tree.ChildNodes(tree.RootNode())) {
      if (!node->WarningMark().empty()) marks[node->Text()] = node->WarningMark();
    }
    return marks;
  }

  // A person's left click in the middle of a push button or check box; false once the
  // program ends.
  bool Click(const std::string& name) {
    TGadget& button = G(name);
    const int x = button.Shape().width / 2, y = button.Shape().height / 2;
    SimulateMouseButton(button, true, kMouseLeft, x, y);
    SimulateMouseButton(button, false, kMouseLeft, x, y);
    return shell_->HandlePending();
  }

  // Every file below a folder of the test folder with its bytes, by its path below it.
  std::map<std::string, std::string> FilesBelow(const std::string& relative) const {
    std::map<std::string, std::string> files;
    const std::filesystem::path root = At(relative);
    if (!std::filesystem::is_directory(root)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file()) continue;
      const std::u8string below = entry.path().lexically_relative(root).generic_u8string();
      const std::string name(below.begin(), below.end());
      files[name] = Read(relative + "/" + name);
    }
    return files;
  }

  std::set<std::string> ModsFolder() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "mods"))
      names.insert(Utf8(entry.path().filename()));
    return names;
  }

  std::set<std::string> ShownCodes() {
    std::set<std::string> codes;
    TGadget& table = G("ModsPruefenTabelle");
    for (int row = 0; row < table.RowCount(); ++row) {
      const std::string problem = table.CellText(row, 1);
      codes.insert(problem.substr(0, problem.find(':')));
    }
    return codes;
  }
};

}  // namespace strohvik
