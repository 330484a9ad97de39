#pragma once
// The game writes names into its XML files with the characters that XML reserves, and
// some editors every character beyond ASCII, as entities ("&amp;", "&#228;").

#include <string>

namespace strohvik {

// The text with the five named entities and every numeric one ("&#228;", "&#xE4;")
// replaced by its character, in UTF-8; anything else that starts with "&" stays as it is.
std::string WithoutEntities(const std::string& text);

}  // namespace strohvik
