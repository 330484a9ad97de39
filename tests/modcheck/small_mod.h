#pragma once
// The description of a small mod that passes the check: one store item with its picture
// and vehicle file, for the tests of suggestions and repairs.

#include <string>

namespace strohvik::checktest {

inline std::string Description(const std::string& title, const std::string& version) {
  return "<modDesc descVersion=\"4\"><author>Hofmann</author><version>" + version + "</version><title><de>" + title +
         "</de></title><storeItems><storeItem><name>x</name><description>x</description><image active=\"a.png\"/>"
         "<price>1</price><xmlFilename>v.xml</xmlFilename></storeItem></storeItems></modDesc>";
}

}  // namespace strohvik::checktest
