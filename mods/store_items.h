#pragma once
// The store items of a mod description as the game reads them: each field first in the
// player's language element (the German one, as everything the window shows), then
// directly in the store item. The picture is the attribute active of the element image;
// the game never reads an element <active>.

#include <string>
#include <vector>

#include "xml/xml_file.h"

namespace strohvik {

// Each field "0" when neither place holds it.
struct StoreItem {
  std::string name;
  std::string description;
  std::string image;
  std::string price;
  std::string xmlFilename;
};

// The store items of modDesc/storeItems in document order; only elements inside those
// elements count.
std::vector<StoreItem> ReadStoreItems(const XMLFile& description);

// The fields without which the game leaves the item out of its shop, as the description
// spells them ("name", "description", "image active", "price", "xmlFilename").
std::vector<std::string> MissingShopFields(const StoreItem& item);

}  // namespace strohvik
