/*
 * Reads store items from the description's flat tag list by nesting level (ebene) rather than by
 * path queries. TopElements finds the root modDesc elements. Children steps through the direct
 * children of a start tag. Field looks for each field first in the item's <de> children and then
 * in the item itself. MissingShopFields lists the fields left at "0".
 */
#include "mods/store_items.h"

#include "xml/xml_attributes.h"

namespace strohvik {
namespace {

constexpr char kNone[] = "0";
constexpr char kLanguage[] = "de";

// Empty-element tags count, so <image active="x"/> is found.
bool IsElement(const XMLNode& node) { return node.typ == kStartTag || node.typ == kEmptyElementTag; }

// The direct child elements named name of the start tag at parent, by their level: the
// tag list is flat, and a path query would also match a tag after the parent's end.
std::vector<size_t> Children(const XMLNodeList& nodes, size_t parent, const std::string& name) {
  std::vector<size_t> children;
  // An empty-element tag has no children.
  if (nodes[parent]->typ != kStartTag) return children;
  const int32_t level = nodes[parent]->ebene;
  // Stops at the first node not deeper than the parent, which is the parent's end. With the parent
  // at level 1, level 2 nodes are taken and level 3 nodes are skipped.
  for (size_t i = parent + 1; i < nodes.size() && nodes[i]->ebene > level; ++i) {
    if (nodes[i]->ebene == level + 1 && IsElement(*nodes[i]) && nodes[i]->name == name) children.push_back(i);
  }
  return children;
}

std::vector<size_t> TopElements(const XMLNodeList& nodes, const std::string& name) {
  std::vector<size_t> found;
  for (size_t i = 0; i < nodes.size(); ++i) {
    // Only level 0 counts, so a modDesc nested inside another element is ignored.
    if (nodes[i]->ebene == 0 && IsElement(*nodes[i]) && nodes[i]->name == name) found.push_back(i);
  }
  return found;
}

// The first child element's text, or its attribute when one is named; "0" when missing
// or empty.
std::string FieldIn(const XMLNodeList& nodes, size_t parent, const std::string& name, const std::string& attribute) {
  const std::vector<size_t> children = Children(nodes, parent, name);
  if (children.empty()) return kNone;
  const XMLNode& node = *nodes[children.front()];
  const std::string value = attribute.empty() ? node.text : ReadAttribute(node.values, attribute);
  // Empty text or an empty attribute becomes "0", so an empty field counts as missing.
  return value.empty() ? kNone : value;
}

std::string Field(const XMLNodeList& nodes, size_t item, const std::string& name, const std::string& attribute = "") {
  // Each <de> child is tried in order, and the first set value wins. For
  // <de><price/></de><price>5</price>, the empty de price gives "0", so "5" is taken.
  for (const size_t language : Children(nodes, item, kLanguage)) {
    const std::string value = FieldIn(nodes, language, name, attribute);
    if (value != kNone) return value;
  }
  return FieldIn(nodes, item, name, attribute);
}

}  // namespace

std::vector<StoreItem> ReadStoreItems(const XMLFile& description) {
  const XMLNodeList& nodes = description.taglist;
  std::vector<StoreItem> items;
  // Only storeItem elements inside storeItems inside a root modDesc are read.
  for (const size_t modDesc : TopElements(nodes, "modDesc")) {
    for (const size_t list : Children(nodes, modDesc, "storeItems")) {
      for (const size_t item : Children(nodes, list, "storeItem")) {
        items.push_back({Field(nodes, item, "name"), Field(nodes, item, "description"),
                         Field(nodes, item, "image", "active"), Field(nodes, item, "price"),
                         Field(nodes, item, "xmlFilename")});
      }
    }
  }
  return items;
}

std::vector<std::string> MissingShopFields(const StoreItem& item) {
  std::vector<std::string> missing;
  const std::pair<const std::string*, const char*> fields[] = {{&item.name, "name"},
                                                               {&item.description, "description"},
                                                               {&item.image, "image active"},
                                                               {&item.price, "price"},
                                                               {&item.xmlFilename, "xmlFilename"}};
  for (const auto& [value, spelling] : fields) {
    // A field holding "0" counts as missing, whether it was absent or written as 0.
    if (*value == kNone) missing.push_back(spelling);
  }
  return missing;
}

}  // namespace strohvik
