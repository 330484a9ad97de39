/*
 * Implements the flat creation calls by forwarding their arguments to each type's Create and
 * hooking the result into the button. Region makers go through AddRegion, which stores on the
 * region the number that AppendRegion returns. Action makers go through Attach, which appends the
 * action to the end of the region's list. Makers of picture and sound actions check their resource
 * first and make nothing without it.
 */
#include "smartbutton/creation_api.h"

#include "smartbutton/animation_action.h"
#include "smartbutton/filter_actions.h"
#include "smartbutton/general_actions.h"
#include "smartbutton/sound_action.h"
#include "smartbutton/strip_actions.h"
#include "smartbutton/timer_actions.h"
#include "smartbutton/tip_action.h"

namespace strohvik {
namespace {

// Returns the same pointer it appended, so each maker hands the caller the action the region now
// holds.
ActionPtr Attach(ActionPtr action, TSmartRegion& region) {
  region.Actions().Append(action);
  return action;
}

// The number comes from the button as it appends, so a region gets its number only once it belongs
// to a button.
RegionPtr AddRegion(RegionPtr region, TSmartButton& button) {
  region->SetNumber(button.AppendRegion(region));
  return region;
}

}  // namespace

// Forwards every argument unchanged, with panelName defaulting to empty.
ButtonPtr CreateSmartButton(int x, int y, PixmapPtr pixmap, TGadget& parent, int style, const std::string& panelName) {
  return TSmartButton::Create(x, y, std::move(pixmap), parent, style, panelName);
}

RegionPtr AddSmartRectangle(int x, int y, int w, int h, TSmartButton& button) {
  return AddRegion(TSmartRectangle::Create(x, y, w, h), button);
}
RegionPtr AddSmartCircle(int x, int y, int r, TSmartButton& button) {
  return AddRegion(TSmartCircle::Create(x, y, r), button);
}
RegionPtr AddSmartOval(int x, int y, int w, int h, TSmartButton& button) {
  return AddRegion(TSmartOval::Create(x, y, w, h), button);
}
RegionPtr AddSmartPoly(std::vector<int> ppx, std::vector<int> ppy, TSmartButton& button) {
  return AddRegion(TSmartPoly::Create(std::move(ppx), std::move(ppy)), button);
}
RegionPtr AddSmartLine(std::vector<int> ppx, std::vector<int> ppy, int r, TSmartButton& button) {
  return AddRegion(TSmartLine::Create(std::move(ppx), std::move(ppy), r), button);
}

int RunSmartActions(int trigger, TSmartButton* button, TSmartRegion* region) {
  // A missing button or region makes this a no-op; the result is 0 either way, so callers cannot
  // tell the two cases apart.
  if (button == nullptr || region == nullptr) return 0;
  button->RunActions(trigger, *region);
  return 0;
}

ActionPtr AddActionDefault(uint32_t trigger, int once, TSmartRegion& region) {
  return Attach(TActionDefault::Create(trigger, once), region);
}
ActionPtr AddActionShowGrey(uint32_t trigger, int once, TSmartRegion& region) {
  return Attach(TActionShowGrey::Create(trigger, once), region);
}
ActionPtr AddActionSetPicture(uint32_t trigger, int once, PixmapPtr pixmap, int flags, TSmartRegion& region) {
  // A null pixmap returns nullptr before Create, so no action is made or attached; the same check
  // guards each picture maker below.
  if (!pixmap) return nullptr;
  return Attach(TActionSetPicture::Create(trigger, once, std::move(pixmap), flags), region);
}
ActionPtr AddActionTogglePicture(uint32_t trigger, int once, PixmapPtr pixmap, int flags, TSmartRegion& region) {
  if (!pixmap) return nullptr;
  return Attach(TActionTogglePicture::Create(trigger, once, std::move(pixmap), flags), region);
}
ActionPtr AddActionSetNextPicture(uint32_t trigger, int once, PixmapPtr pixmap, int flags, int height,
                                  TSmartRegion& region) {
  if (!pixmap) return nullptr;
  return Attach(TActionSetNextPicture::Create(trigger, once, std::move(pixmap), flags, height), region);
}
ActionPtr AddActionSetRandomPicture(uint32_t trigger, int once, PixmapPtr pixmap, int flags, int height,
                                    TSmartRegion& region) {
  if (!pixmap) return nullptr;
  return Attach(TActionSetRandomPicture::Create(trigger, once, std::move(pixmap), flags, height), region);
}
ActionPtr AddActionAnimation(uint32_t trigger, int once, PixmapPtr pixmap, int flags, int height, int speed,
                             TSmartRegion& region) {
  if (!pixmap) return nullptr;
  return Attach(TActionAnimation::Create(trigger, once, std::move(pixmap), flags, height, speed), region);
}
ActionPtr AddActionSound(uint32_t trigger, int once, std::shared_ptr<TSound> sound, double volume, double depth,
                         double pan, double rate, TSmartRegion& region) {
  // Without a sound nothing is made; volume, depth, pan and rate pass to Create unchecked.
  if (!sound) return nullptr;
  return Attach(TActionSound::Create(trigger, once, std::move(sound), volume, depth, pan, rate), region);
}
ActionPtr AddActionShowTip(TGui& gui, uint32_t trigger, int once, const std::string& tip, int delay, int timeout,
                           int xOffset, int yOffset, int width, int height, TSmartRegion& region) {
  // This is the only maker that takes the gui, which the tip needs from creation on; it checks
  // nothing, because it needs no resource.
  return Attach(TActionShowTip::Create(gui, trigger, once, tip, delay, timeout, xOffset, yOffset, width, height),
                region);
}
ActionPtr AddActionStartTimer(uint32_t trigger, int once, double hertz, TSmartRegion& region) {
  return Attach(TActionStartTimer::Create(trigger, once, hertz), region);
}
ActionPtr AddActionStopTimer(uint32_t trigger, int once, TSmartRegion& region) {
  return Attach(TActionStopTimer::Create(trigger, once), region);
}
ActionPtr AddActionExecuteFunction(uint32_t trigger, int once, std::function<int()> function, TSmartRegion& region) {
  return Attach(TActionExecuteFunction::Create(trigger, once, std::move(function)), region);
}
ActionPtr AddActionBlur(uint32_t trigger, int once, double blur, TSmartRegion& region) {
  return Attach(TActionBlur::Create(trigger, once, blur), region);
}
ActionPtr AddActionInvert(uint32_t trigger, int once, TSmartRegion& region) {
  return Attach(TActionInvert::Create(trigger, once), region);
}
ActionPtr AddActionHighLight(uint32_t trigger, int once, int light, TSmartRegion& region) {
  return Attach(TActionHighLight::Create(trigger, once, light), region);
}
// The colour values reach Create as given, with no range check here.
ActionPtr AddActionColor(uint32_t trigger, int once, int red, int green, int blue, TSmartRegion& region) {
  return Attach(TActionColor::Create(trigger, once, red, green, blue), region);
}
ActionPtr AddActionSetSpinnerPicture(uint32_t trigger, int once, PixmapPtr pixmap, int flags, int height,
                                     TSmartRegion& region) {
  if (!pixmap) return nullptr;
  return Attach(TActionSetSpinnerPicture::Create(trigger, once, std::move(pixmap), flags, height), region);
}
// loop passes to the spinner actions unchanged, as it does for the backward maker.
ActionPtr AddActionSpinnerForward(uint32_t trigger, int once, int loop, TSmartRegion& region) {
  return Attach(TActionSpinnerForward::Create(trigger, once, loop), region);
}
ActionPtr AddActionSpinnerBackward(uint32_t trigger, int once, int loop, TSmartRegion& region) {
  return Attach(TActionSpinnerBackward::Create(trigger, once, loop), region);
}

// Unlike every maker above, this one attaches nothing: the caller appends the result, and action
// and region become what the new action appends on each of its runs.
ActionPtr CreateActionAddAction(uint32_t trigger, int once, ActionPtr action, RegionPtr region) {
  return TActionAddAction::Create(trigger, once, std::move(action), std::move(region));
}

}  // namespace strohvik
