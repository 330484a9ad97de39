// The rows the window lists: one per problem, with the hint its suggestion gives.

#include <gtest/gtest.h>

#include "modcheck/check_rows.h"

namespace strohvik {
namespace {

struct HintCase {
  Suggestion suggestion;
  const char* hint;
};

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
  InspectionRecord clean, unchecked, two;
  clean.file = "/mods/Gut.zip";
  clean.problems = Problems{};
  unchecked.file = "/mods/Ungeprueft.zip";
  two.file = "/mods/1 Mäher.zip";
  two.problems = Problems{{"name-invalid", "Name.", {.loadableName = "Mod_1_Maeher.zip"}},
                          {"no-moddesc", "Keine modDesc.xml."}};
  const std::vector<CheckRow> expected = {
      {"1 Mäher.zip", "name-invalid: Name.", "Umbenennen in Mod_1_Maeher.zip"},
      {"1 Mäher.zip", "no-moddesc: Keine modDesc.xml.", ""},
  };
  EXPECT_EQ(CheckRows({clean, unchecked, two}), expected);
}

}  // namespace
}  // namespace strohvik
