#pragma once
// Decoding a JPEG picture, for the window's store picture and for the check's question
// whether one decodes to the end: both use this one decoder, so that they agree.

#include <optional>
#include <string_view>

#include "texture/dds_decoder.h"

namespace strohvik {

// The picture's pixels as RGBA rows; nothing when it is damaged, cut short or larger
// than a picture may be.
std::optional<RgbaImage> DecodeJpeg(std::string_view bytes);

}  // namespace strohvik
