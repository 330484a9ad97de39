/*
 * Turns the panel's mouse and timer events into dispatches. The hook subscription hands every
 * emitted event to OnEvent, which keeps only events from this panel (or with no source) and picks
 * a trigger bit, a region and a dispatch kind. DoAction then emits a gadget event with the panel
 * as source and runs the region's actions. lastRegion_ is the state these share: CheckSmartRegions
 * sets it on moves, wheel and button dispatches go to it, and Leave, LetGo and disabling clear it.
 * Enable changes swap the face between the own picture and a grey copy of it.
 */
#include "smartbutton/smart_button.h"

#include "platform/debug_log.h"
#include "smartbutton/picture_filters.h"
#include "smartbutton/smart_action.h"

namespace strohvik {
namespace {

constexpr uint32_t kOpaqueRed = 0xFFFF0000;
constexpr int kHookPriority = 0;

// The enter, leave, timer and creation regions only carry actions; CheckSmartRegions walks
// smartRegions_ alone, so their shape is never tested.
RegionPtr BuiltInRegion() { return TSmartRectangle::Create(0, 0, 0, 0); }

PixmapPtr RedPlaceholder() {
  PixmapPtr pixmap = TPixmap::Create(50, 50, kPixelFormatRGBA8888, 4);
  pixmap->ClearPixels(kOpaqueRed);
  return pixmap;
}

// The trigger bit of a press or release of the left or right button; 0 for others.
int ButtonTrigger(const TEvent& event) {
  // ButtonTrigger is only called for presses and releases, so anything that is not a press is a
  // release.
  const bool down = event.id == kEventMouseDown;
  if (event.data == kMouseLeft) return down ? TriggerLeftDown : TriggerLeftUp;
  if (event.data == kMouseRight) return down ? TriggerRightDown : TriggerRightUp;
  return 0;
}

}  // namespace

TSmartButton::TSmartButton(TGui& gui)
    : gui_(gui),
      onCreationRegion_(BuiltInRegion()),
      enterRegion_(BuiltInRegion()),
      leaveRegion_(BuiltInRegion()),
      timerRegion_(BuiltInRegion()),
      subscription_(gui.Hub(), &TSmartButton::eventhook, this, kHookPriority) {}


std::shared_ptr<TSmartButton> TSmartButton::Create(int x, int y, PixmapPtr pixmap, TGadget& parent, int style,
                                                   const std::string& panelName) {
  // The placeholder gives the panel a size when no picture is given.
  if (!pixmap) pixmap = RedPlaceholder();
  // The constructor is private, so make_shared cannot reach it.
  std::shared_ptr<TSmartButton> button(new TSmartButton(parent.Gui()));
  button->parent_ = &parent;
  button->pixMap_ = button->currentPixmap_ = pixmap;
  button->style_ = style | kPanelActive;
  const TRect shape{x, y, pixmap->Width(), pixmap->Height()};
  button->panel_ = &parent.Gui().CreateGadget(GadgetKind::Panel, panelName, "", shape, &parent, button->style_);
  // pixMapProperties_ is still its default 0 here.
  button->panel_->SetPixmap(pixmap, button->pixMapProperties_);
  button->panel_->SetContext(button);
  // As observer the button receives EnabledChanged when the panel is enabled or disabled.
  button->panel_->SetObserver(button.get());
  return button;
}

int TSmartButton::SetButtonPixmap(const PixmapPtr& pixmap, int flags) {
  DebugLog("Set SmartButton PixMap");
  panel_->SetPixmap(pixmap, flags);
  // LetGo compares this with pixMap_ to tell whether a tint is still showing.
  currentPixmap_ = pixmap;
  return 0;
}

int TSmartButton::ResetButton() {
  SetButtonPixmap(pixMap_, pixMapProperties_);
  gui_.SetPointer(kPointerDefault);
  return 0;
}

TEvent* TSmartButton::eventhook(int, TEvent* event, TObject* context) {
  // context is the button registered in the constructor; the event goes back unchanged so later
  // hooks, the application's queue among them, still receive it.
  static_cast<TSmartButton*>(context)->OnEvent(event);
  return event;
}

int TSmartButton::OnEvent(const TEvent* event) {
  if (event == nullptr) return 0;
  // Events with no source go on to the switch; events from any other gadget are ignored.
  if (event->source != nullptr && event->source != panel_) return 0;
  // A disabled button, or one in a disabled window, must not answer the mouse. A press
  // that opens a dialog disables the window while the mouse button is still down: the
  // release and the leave that follow must still take back the tint and the hand.
  if (!panel_->EnabledWithParents()) {
    if (event->id == kEventMouseUp || event->id == kEventMouseLeave) LetGo();
    return 0;
  }
  switch (event->id) {
    case kEventMouseEnter: DoAction(TriggerMove, enterRegion_, Enter, 0); break;
    // CheckSmartRegions returns null unless a new region was entered, so the InRegion dispatch
    // does nothing for moves within one region or outside all regions.
    case kEventMouseMove: DoAction(TriggerMove, CheckSmartRegions(event->x, event->y), InRegion, 0); break;
    case kEventMouseLeave:
      DoAction(TriggerMove, leaveRegion_, Leave, 0);
      // Cleared so that wheel and button events after the leave dispatch to no region.
      lastRegion_ = nullptr;
      break;
    case kEventMouseWheel:
      if (event->data != 0)
        DoAction(event->data > 0 ? TriggerWheelPositive : TriggerWheelNegative, lastRegion_, InRegion, event->data);
      break;
    case kEventMouseDown:
    case kEventMouseUp:
      // Any button but left or right gives 0 and is dropped; a press outside every region
      // dispatches a null region, which DoAction ignores.
      if (const int trigger = ButtonTrigger(*event); trigger != 0) DoAction(trigger, lastRegion_, InRegion, 0);
      break;
    case kEventTimerTick: DoAction(TriggerTick, timerRegion_, Tick, 0); break;
    default: break;
  }
  return 0;
}

RegionPtr TSmartButton::CheckSmartRegions(int x, int y) {
  for (const RegionPtr& region : smartRegions_) {
    if (!region->Inside(x, y)) continue;
    gui_.SetPointer(mousePointer_);
    // Still in the same region: the pointer is refreshed, but null is returned so its actions run
    // once per arrival.
    if (region == lastRegion_) return nullptr;
    lastRegion_ = region;
    return region;
  }
  gui_.SetPointer(kPointerDefault);
  // Outside every region: clearing lastRegion_ makes a return to the previous region report it
  // again.
  lastRegion_ = nullptr;
  return nullptr;
}

int TSmartButton::DoAction(int mask, const RegionPtr& region, int kind, int data) {
  if (region) DebugLog("Checking Actions for Region=" + region->GetName());
  switch (kind) {
    // Enter, Leave and Tick are only passed the built-in regions, which the constructor always
    // sets, so region is used without a check.
    case Enter:
      panel_->Activate();
      CreateSmartButtonEvent(kEventGadgetSelect, 0, nullptr);
      RunActions(mask, *region);
      break;
    case Leave:
      CreateSmartButtonEvent(kEventGadgetSelect, -1, nullptr);
      RunLeaveActions(mask, *region);
      break;
    case Tick:
      CreateSmartButtonEvent(kEventGadgetPaint, 1, nullptr);
      RunTickActions(mask, *region);
      break;
    default:
      if (!region) return 0;
      // The gadget event goes out before the region's actions run.
      EmitRegionEvent(mask, *region, data);
      RunActions(mask, *region);
  }
  return 0;
}

void TSmartButton::EmitRegionEvent(int mask, const TSmartRegion& region, int data) {
  const int number = region.GetNumber();
  const std::shared_ptr<TObject>& extra = region.GetExtra();
  switch (mask) {
    case TriggerMove: CreateSmartButtonEvent(kEventGadgetSelect, number, extra); break;
    case TriggerLeftDown: CreateSmartButtonEvent(kEventGadgetAction, number, extra); break;
    case TriggerRightDown: CreateSmartButtonEvent(kEventGadgetMenu, number, extra); break;
    case TriggerLeftUp: CreateSmartButtonEvent(kEventGadgetDone, number, extra); break;
    // The sign tells the two releases apart: region number 3 gives Done 3 for the left button and
    // Done -3 for the right.
    case TriggerRightUp: CreateSmartButtonEvent(kEventGadgetDone, -number, extra); break;
    // Wheel events carry the wheel amount instead of the region number.
    case TriggerWheelPositive: CreateSmartButtonEvent(kEventGadgetOpen, data, extra); break;
    case TriggerWheelNegative: CreateSmartButtonEvent(kEventGadgetClose, data, extra); break;
    default: break;
  }
}

void TSmartButton::RunActions(int mask, TSmartRegion& region) {
  region.Actions().ForEach([&](const ActionPtr& action) { action->Action(mask, *this, region); });
}

void TSmartButton::RunLeaveActions(int mask, TSmartRegion& region) {
  region.Actions().ForEach([&](const ActionPtr& action) {
    DebugLog("Run LeaveActions" + action->GetName());
    action->Action(mask, *this, region);
  });
  // The pointer goes back to default after the leave actions have run.
  gui_.SetPointer(kPointerDefault);
}

void TSmartButton::RunTickActions(int mask, TSmartRegion& region) {
  region.Actions().ForEach([&](const ActionPtr& action) {
    DebugLog("Intervall=" + std::to_string(action->Intervall()));
    // Only actions whose countdown ends run: a Trigger of 0x00030080 holds the tick bit 128 and an
    // interval of 3, so the action runs on every third tick.
    if (action->CountDownTick()) action->Action(mask, *this, region);
  });
}

int TSmartButton::CreateSmartButtonEvent(int id, int data, std::shared_ptr<TObject> extra) {
  TEvent event{.id = id, .source = panel_, .data = data, .extra = std::move(extra)};
  gui_.Emit(event);
  return 0;
}

void TSmartButton::SetSpinner(PixmapPtr strip, int flags, int height) {
  spinnerPixmap_ = std::move(strip);
  spinnerPixMapProperties_ = flags;
  // spinnerIndex_ is left as it was.
  spinnerHeight_ = height;
}

int TSmartButton::AppendRegion(RegionPtr region) {
  smartRegions_.push_back(std::move(region));
  return static_cast<int>(smartRegions_.size());
}

void TSmartButton::LetGo() {
  // The pointer is only reset when the button had set the hand for a region.
  if (lastRegion_) gui_.SetPointer(kPointerDefault);
  lastRegion_ = nullptr;
  // A button disabled itself shows its grey face already.
  if (panel_->Enabled() && currentPixmap_ != pixMap_) SetButtonPixmap(pixMap_, pixMapProperties_);
}

void TSmartButton::EnabledChanged(bool enabled) {
  if (enabled) {
    SetButtonPixmap(pixMap_, pixMapProperties_);
    return;
  }
  // Disabled under the mouse: no tint and no hand pointer may stay behind.
  if (lastRegion_) gui_.SetPointer(kPointerDefault);
  lastRegion_ = nullptr;
  // pixMap_ keeps the own picture, so enabling again restores it; LetGo checks Enabled before
  // comparing with this grey face.
  SetButtonPixmap(Grey(*pixMap_), pixMapProperties_);
}

}  // namespace strohvik
