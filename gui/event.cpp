/*
 * Turns an event id into a readable name for log lines, with a hex fallback for ids outside the
 * table.
 */
#include "gui/event.h"

#include <cstdio>

namespace strohvik {

std::string EventName(int id) {
  struct Name {
    int id;
    const char* text;
  };
  static constexpr Name kNames[] = {
      {kEventKeyDown, "KeyDown"},           {kEventMouseDown, "MouseDown"},
      {kEventMouseUp, "MouseUp"},           {kEventMouseMove, "MouseMove"},
      {kEventMouseWheel, "MouseWheel"},     {kEventMouseEnter, "MouseEnter"},
      {kEventMouseLeave, "MouseLeave"},     {kEventTimerTick, "TimerTick"},
      {kEventGadgetAction, "GadgetAction"}, {kEventGadgetPaint, "GadgetPaint"},
      {kEventGadgetSelect, "GadgetSelect"}, {kEventGadgetMenu, "GadgetMenu"},
      {kEventGadgetOpen, "GadgetOpen"},     {kEventGadgetClose, "GadgetClose"},
      {kEventGadgetDone, "GadgetDone"},     {kEventWindowMove, "WindowMove"},
      {kEventWindowSize, "WindowSize"},     {kEventWindowClose, "WindowClose"},
      {kEventWindowActivate, "WindowActivate"}, {kEventMenuAction, "MenuAction"},
      {kEventWorkerProgress, "WorkerProgress"}, {kEventWorkerDone, "WorkerDone"},
  };
  // A linear scan is enough for the 22 entries; an unlisted id falls through to the hex form.
  for (const Name& name : kNames) {
    if (name.id == id) return name.text;
  }
  char hex[16];
  // 0x12345 prints as "0x12345"; a negative id prints as its unsigned bit pattern, and 16 bytes
  // hold "0x", eight digits and the terminator.
  std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(id));
  return hex;
}

}  // namespace strohvik
