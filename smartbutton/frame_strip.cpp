/*
 * Counts the whole frames of a vertical strip and cuts one out as a sub-picture at y = height ×
 * index; for example, height 32 on a 100-pixel strip gives 3 frames.
 */
#include "smartbutton/frame_strip.h"

namespace strohvik {

int FrameCount(const TPixmap& strip, int height) {
  if (height < 1 || height > strip.Height() || strip.Width() < 1) return 0;
  return strip.Height() / height;
}

PixmapPtr Frame(const TPixmap& strip, int height, int index) {
  return strip.Window(0, height * index, strip.Width(), height);
}

}  // namespace strohvik
