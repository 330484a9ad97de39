#pragma once
// Texts from mod descriptions are bytes in whatever encoding their author used, often
// whatever a German Windows editor saved, under any declaration. The window and the
// report show UTF-8, so bytes that do not form UTF-8 are read as Windows-1252, which is
// Latin-1 but for its quotes, dashes and euro sign in 0x80 to 0x9F. The bytes themselves
// are never changed: only what is shown of them.

#include <string>

namespace strohvik {

// Valid UTF-8 sequences as they are, every other byte as its Windows-1252 character.
std::string AsUtf8(const std::string& bytes);
// The length of the well-formed UTF-8 sequence starting at bytes[at], or 0.
size_t Utf8SequenceLength(const std::string& bytes, size_t at);

}  // namespace strohvik
