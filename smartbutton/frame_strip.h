#pragma once
// A frame strip: one picture holding equal frames stacked from the top, each as wide
// as the strip and `height` pixels high. Frames are sub-pictures sharing its pixels.

#include "gui/pixmap.h"

namespace strohvik {

// Whole frames only; 0 for a height below 1 or above the strip's, and for a strip of no
// width, so that no caller divides by zero or cuts a frame the strip cannot hold.
int FrameCount(const TPixmap& strip, int height);
// Frame `index`, counted from 0; the caller keeps index below FrameCount.
PixmapPtr Frame(const TPixmap& strip, int height, int index);

}  // namespace strohvik
