// The marks a check leaves in the folder tree: a warning icon beside each archive with a
// problem, its problem texts as tooltip, for as long as the tree lists the folder checked.
#include "app/commands.h"
#include "platform/host_path.h"
#include "settings/folder_value.h"

namespace strohvik {
namespace {

// A folder the settings name, in the form the tree folder has, so that the two compare.
std::string AsTreeFolder(const std::string& folder) {
  return IsFolderSet(folder) ? SystemPath(WithoutTrailingBackslash(folder)) + "\\" : "";
}

bool SameFolder(const std::string& a, const std::string& b) { return AbsoluteHostPath(a) == AbsoluteHostPath(b); }

void ForgetMarks(ModsCheckState& check) {
  check.checkedFolder.clear();
  check.marks.clear();
}

}  // namespace

void MarkCheckedFolder(TAppContext& app, const std::string& folder, std::map<std::string, std::string> marks) {
  app.state.modsCheck.checkedFolder = AsTreeFolder(folder);
  app.state.modsCheck.marks = std::move(marks);
  ShowFolderTreeMarks(app);
}

void ForgetFolderTreeMarks(TAppContext& app) {
  app.state.modsCheck.marks.clear();
  ShowFolderTreeMarks(app);
  ForgetMarks(app.state.modsCheck);
}

// Marks wait while the tree lists nothing yet; a tree refilled for another folder takes
// them away for good, as what it lists now was not checked.
void ShowFolderTreeMarks(TAppContext& app) {
  ModsCheckState& check = app.state.modsCheck;
  if (check.checkedFolder.empty() || app.state.treeFolder.empty()) return;
  if (!SameFolder(check.checkedFolder, app.state.treeFolder)) return ForgetMarks(check);
  TGadget& tree = app.Gadget("TreeView3");
  for (TTreeNode* node : tree.ChildNodes(tree.RootNode())) {
    const auto mark = check.marks.find(node->Text());
    node->SetWarningMark(mark != check.marks.end() ? mark->second : "");
  }
}

}  // namespace strohvik
