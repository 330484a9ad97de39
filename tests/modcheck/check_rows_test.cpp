// The rows the window lists: one per problem, with the hint its suggestion gives.

#include <gtest/gtest.h>

#include <map>

#include "modcheck/check_rows.h"

namespace strohvik {
namespace {

struct HintCase {
  Suggestion suggestion;
  const char* hint;
};

// Each field of a suggestion selects one hint. A duplicate shows only the other archive's file
// name, inner archives are joined with ", ", an original without a state counts as missing, and an
// empty suggestion gives an empty hint.
TEST(CheckRows, EachSuggestionBecomesTheHintAPlayerActsOn) {
  const HintCase cases[] = {
      {{.loadableName = "Mod_4x4.zip"}, "Umbenennen in Mod_4x4.zip"},
      {{.original = "Traktor.zip", .originalState = CopyOriginal::Equal}, "Kopie von Traktor.zip, gleich dem Original"},
      {{.original = "Traktor.zip", .originalState = CopyOriginal::Different},
       "Kopie von Traktor.zip, verschieden vom Original"},
      {{.original = "Traktor.zip"}, "Kopie von Traktor.zip, das Original fehlt"},
      {{.otherArchive = "/mods/Mäher | Neu.zip"}, "Siehe Mäher | Neu.zip"},
      {{.innerArchives = {"a.zip", "b.zip"}}, "Enthält a.zip, b.zip"},
      {{.nestedDescription = "Traktor/modDesc.xml"}, "modDesc.xml liegt in Traktor/modDesc.xml"},
      {{}, ""},
  };
  for (const HintCase& test : cases) EXPECT_EQ(SuggestionHint(test.suggestion), test.hint) << test.hint;
}

TEST(CheckRows, OneRowPerProblemAndNoneForAnArchiveWithoutProblems) {
  // The clean record has an empty problem list and the unchecked one has none at all; neither
  // yields a row.
  InspectionRecord clean, unchecked, two;
  clean.file = "/mods/Gut.zip";
  clean.problems = Problems{};
  unchecked.file = "/mods/Ungeprueft.zip";
  two.file = "/mods/1 Mäher | Neu.zip";
  const Problem name{"name-invalid", "Name.", {.loadableName = "Mod_1_Maeher_Neu.zip"}};
  const Problem description{"no-moddesc", "Keine modDesc.xml."};
  two.problems = Problems{name, description};
  // A row holds the path, the problem, the shown file name, "code: text" and the hint, with one
  // row per problem in the problems' order.
  const std::vector<CheckRow> expected = {
      {two.file, name, "1 Mäher | Neu.zip", "name-invalid: Name.", "Umbenennen in Mod_1_Maeher_Neu.zip"},
      {two.file, description, "1 Mäher | Neu.zip", "no-moddesc: Keine modDesc.xml.", ""},
  };
  EXPECT_EQ(CheckRows({clean, unchecked, two}), expected);
  // The texts of one file are joined with a newline under its shown name.
  EXPECT_EQ(ProblemTextsByFile(expected), (std::map<std::string, std::string>{
                                              {"1 Mäher | Neu.zip", "Name.\nKeine modDesc.xml."}}));
}

// The check finds a duplicate once for every other copy; a folder of many copies of one
// archive would otherwise list each pair.
TEST(CheckRows, ManyCopiesOfOneArchiveGiveOneRowEachNamingTheFirstOther) {
  std::vector<InspectionRecord> records(4);
  for (size_t index = 0; index < records.size(); ++index) {
    records[index].file = "/mods/Kopie" + std::to_string(index) + ".zip";
    records[index].problems = Problems{{"no-version", "Keine Version."}};
    for (size_t other = 0; other < records.size(); ++other) {
      if (other != index)
        records[index].problems->push_back({"duplicate", "Gleich " + std::to_string(other) + ".",
                                            {.otherArchive = "/mods/Kopie" + std::to_string(other) + ".zip"}});
    }
  }
  // Four records, each with one no-version problem and three duplicates, make sixteen problems in
  // all but give eight rows, because the duplicates of a record fold into one.
  const std::vector<CheckRow> rows = CheckRows(records);
  ASSERT_EQ(rows.size(), 8u);
  // Record 0's folded row keeps its first duplicate, Kopie1, with that problem's text and
  // suggestion, and counts the other two.
  EXPECT_EQ(rows[1].problem, "duplicate: Gleich 1.");
  EXPECT_EQ(rows[1].hint, "Siehe Kopie1.zip und 2 weitere");
  EXPECT_EQ(rows[1].found.suggestion.otherArchive, "/mods/Kopie1.zip");
  EXPECT_EQ(rows[7].hint, "Siehe Kopie0.zip und 2 weitere");
  // Record 3's rows sit at 6 and 7; its first other copy is Kopie0.
  EXPECT_EQ(rows[6].problem, "no-version: Keine Version.");
}

}  // namespace
}  // namespace strohvik
