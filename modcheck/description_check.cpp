/*
 * Turns a mod's read description into problems. An unreadable description gives that single
 * problem; otherwise the version, the store picture, each store item's shop fields and each named
 * file missing from the archive are checked, in that order. The description is reopened from the
 * in-memory copies, so the caller must pass the copies that the reading filled. Each problem
 * carries a code and a German text for the player.
 */
#include "modcheck/description_check.h"

#include <map>
#include <optional>

#include "mods/mod_texts.h"
#include "mods/named_entries.h"
#include "mods/store_items.h"

namespace strohvik {
namespace {

// "a", "a und b", "a, b und c".
std::string Listed(const std::vector<std::string>& parts) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    // The last part is joined with " und " and earlier ones with ", ". For three parts, i=1 adds
    // ", " and i=2 adds " und ".
    if (i > 0) text += i + 1 == parts.size() ? " und " : ", ";
    text += parts[i];
  }
  return text;
}

std::string FieldInWords(const std::string& field) {
  static const std::map<std::string, std::string> kWords = {
      {"name", "der Name (<name>)"},
      {"description", "die Beschreibung (<description>)"},
      {"image active", "das Bild (active in <image>)"},
      {"price", "der Preis (<price>)"},
      {"xmlFilename", "die Fahrzeugdatei (<xmlFilename>)"},
  };
  // at throws for any field outside these five, so MissingShopFields must report only these names.
  return kWords.at(field);
}

// A store item without one of its fields is left out of the shop without a word.
std::optional<Problem> ShopProblem(const StoreItem& item, size_t number, size_t count) {
  const std::vector<std::string> fields = MissingShopFields(item);
  if (fields.empty()) return std::nullopt;
  std::vector<std::string> words;
  for (const std::string& field : fields) words.push_back(FieldInWords(field));
  // With a single store item the text speaks of the mod's entry; with several it numbers them from
  // one. For example, the second of three items is "Der 2. Shop-Eintrag".
  const std::string subject = count == 1 ? "Der Mod erscheint nicht im Shop: Seinem Shop-Eintrag"
                                         : "Der " + std::to_string(number) + ". Shop-Eintrag des Mods erscheint "
                                                                             "nicht im Shop: Ihm";
  return Problem{"not-in-shop", subject + (fields.size() == 1 ? " fehlt " : " fehlen ") + Listed(words) +
                                    "; das Spiel lässt ihn deshalb ohne Meldung weg. Bitte in der modDesc.xml im "
                                    "<storeItem> oder in dessen <de> ergänzen."};
}

Problem MissingEntryProblem(const NamedFile& file) {
  static const std::map<NamedFileRole, std::pair<std::string, std::string>> kRoles = {
      {NamedFileRole::StorePicture, {"das Store-Bild", "Im Shop fehlt dann sein Bild."}},
      {NamedFileRole::VehicleFile, {"die Fahrzeugdatei", "Das Spiel kann das Fahrzeug dann nicht laden."}},
      {NamedFileRole::Icon, {"das Symbol (iconFilename)", "In der Mod-Liste fehlt dann sein Symbol."}},
  };
  // at throws for a role outside the three listed.
  const auto& [what, effect] = kRoles.at(file.role);
  return {"missing-entry", "Die modDesc.xml nennt " + what + " „" + file.name +
                               "“, aber im Archiv fehlt diese Datei. " + effect +
                               " Bitte die Datei ins Archiv packen oder den Namen in der modDesc.xml berichtigen."};
}

// No picture at all, or one that cannot be shown; a picture named in vain is a missing
// entry, and a store item without one is not in the shop at all.
std::optional<Problem> PictureProblem(const InspectionRecord& record, bool hasStoreItems) {
  // An unreadable picture is reported even when the record holds no picture name; the quotes are
  // then left empty.
  if (record.status == kStorePictureUnreadable || record.status == kConverterMissing) {
    return Problem{"store-picture-unreadable", "Das Store-Bild „" + record.storePicture.value_or("") +
                                                   "“ ist beschädigt oder in einem Format, das nicht lesbar ist."};
  }
  if (!record.storePicture && !hasStoreItems) {
    return Problem{"no-store-picture", "Der Mod hat kein Store-Bild: Im Shop erscheint er ohne Bild."};
  }
  return std::nullopt;
}

}  // namespace

Problem UnreadableDescriptionProblem(const std::string& status) {
  return {"moddesc-unreadable", "Die modDesc.xml kann nicht gelesen werden: " + status};
}

Problems DescriptionProblems(const InspectionRecord& record, const EntryCopies& copies, const ZipReader& reader) {
  // Without a readable description nothing else is checked; the single problem carries the
  // reading's status.
  if (!record.descriptionRead) return {UnreadableDescriptionProblem(record.status)};
  const auto description = XMLFile::New();
  copies.OpenDocument(*description, "modDesc.xml");
  const std::vector<StoreItem> items = ReadStoreItems(*description);
  Problems problems;
  // An empty version and "0" both count as none.
  if (record.version.empty() || record.version == "0") {
    problems.push_back({"no-version", "In der modDesc.xml steht keine Version. Ohne sie lässt sich nicht "
                                      "erkennen, ob der Mod aktuell ist."});
  }
  if (auto picture = PictureProblem(record, !items.empty())) problems.push_back(std::move(*picture));
  // index + 1 is the number shown in the text, and items.size() decides between the single wording
  // and the numbered one.
  for (size_t index = 0; index < items.size(); ++index) {
    if (auto shop = ShopProblem(items[index], index + 1, items.size())) problems.push_back(std::move(*shop));
  }
  for (const NamedFile& file : MissingNamedFiles(*description, reader)) problems.push_back(MissingEntryProblem(file));
  return problems;
}

}  // namespace strohvik
