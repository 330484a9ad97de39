/*
 * Drives a tooltip from its own ticks and from mouse moves. Effect, run on the trigger, records
 * the button and region and restarts a one-per-second timer; the tip's own hook feeds OnEvent.
 * While waiting, delay_ holds the tick that shows the window; once shown, a fresh timer counts
 * towards time_. Moves inside the region push these deadlines on, and moves outside or leaving the
 * panel call Stop. Until the first trigger timer_ is null, so every event is ignored.
 */
#include "smartbutton/tip_action.h"

#include "smartbutton/smart_button.h"

namespace strohvik {

std::shared_ptr<TActionShowTip> TActionShowTip::Create(TGui& gui, uint32_t trigger, int once, const std::string& tip,
                                                       int delay, int timeout, int xOffset, int yOffset, int width,
                                                       int height) {
  // The constructor is private, so make_shared cannot reach it.
  return std::shared_ptr<TActionShowTip>(
      new TActionShowTip(gui, trigger, once, tip, delay, timeout, xOffset, yOffset, width, height));
}

TActionShowTip::TActionShowTip(TGui& gui, uint32_t trigger, int once, std::string tip, int delay, int timeout,
                               int xOffset, int yOffset, int width, int height)
    : TSmartAction(trigger, once),
      gui_(gui),
      tip_(std::move(tip)),
      timeout_(timeout),
      delayAction_(delay),
      xOffset_(xOffset),
      yOffset_(yOffset),
      tipWidth_(width),
      tipHeight_(height),
      delay_(delay),
      subscription_(gui.Hub(), &TActionShowTip::eventhook, this, 0) {}

TActionShowTip::~TActionShowTip() {
  // Without a timer the tip was never triggered and has no window to free.
  if (timer_) StopTip();
}

TEvent* TActionShowTip::eventhook(int, TEvent* event, TObject* context) {
  static_cast<TActionShowTip*>(context)->OnEvent(event);
  return event;
}

void TActionShowTip::Effect(TSmartButton& button, TSmartRegion& region) {
  smartButton_ = &button;
  region_ = &region;
  CreateTip();
}

void TActionShowTip::CreateTip() {
  // A fresh trigger frees any window showing and restarts the count.
  if (timer_) StopTip();
  StartTimer(1.0);
}

void TActionShowTip::StartTimer(double hertz) {
  if (timer_) timer_->Stop();
  // ticks_ restarts with the new timer, so delay_ and time_ count from its start.
  ticks_ = 0;
  // The tick names this tip as source, so OnEvent tells its own ticks from a button's.
  timer_ = TTimer::Create(gui_, hertz, TEvent{.id = kEventTimerTick, .source = this});
}

void TActionShowTip::StopTip() {
  FreeTipGadgets();
  // Reached only with timer_ set: the destructor and CreateTip check it, and OnEvent returns early
  // without it.
  timer_->Stop();
}

void TActionShowTip::FreeTipGadgets() {
  // The window takes the panels and the label built on it along.
  if (window_ != nullptr) gui_.FreeGadget(window_);
  window_ = winPanel_ = label_ = backGroundPanel_ = nullptr;
}

void TActionShowTip::ShowTip(int x, int y) {
  window_ = &gui_.CreateGadget(GadgetKind::Window, "", "", {x, y, tipWidth_, tipHeight_}, smartButton_->Parent(), 0);
  const TRect whole{0, 0, window_->ClientWidth(), window_->ClientHeight()};
  backGroundPanel_ = &gui_.CreateGadget(GadgetKind::Panel, "", "", whole, window_, 0);
  backGroundPanel_->SetColor(frameColour_);
  // The inner panel is inset by frame_ on each side: with frame_ 1 and a client width of 100 it
  // sits at x 1 and is 98 wide, leaving a one-pixel frame in frameColour_.
  const TRect inner{frame_, frame_, backGroundPanel_->ClientWidth() - 2 * frame_,
                    backGroundPanel_->ClientHeight() - 2 * frame_};
  winPanel_ = &gui_.CreateGadget(GadgetKind::Panel, "", "", inner, backGroundPanel_, borderStyle_);
  winPanel_->SetColor(background_);
  label_ = &gui_.CreateGadget(GadgetKind::Label, "", tip_, {0, 0, winPanel_->ClientWidth(), winPanel_->ClientHeight()},
                              winPanel_, labelStyle_);
  window_->SetShow(true);
}

int TActionShowTip::OnEvent(const TEvent* event) {
  if (event == nullptr || !timer_) return 0;
  if (event->id == kEventTimerTick && event->source == this) {
    ticks_ = event->data;  // the timer's count, which its ticks carry
    OnTick();
  }
  if (event->id == kEventMouseMove) OnMove(event->x, event->y);
  if (event->id == kEventMouseLeave && event->source == &smartButton_->Panel()) Stop();
  return 0;
}

void TActionShowTip::OnTick() {
  // With delay_ 2, the tip shows on the first tick whose count exceeds 2.
  if (delay_ != 0 && ticks_ > delay_) {
    // Where the platform cannot tell the cursor, the tip waits for the next tick.
    if (const std::optional<TPoint> cursor = gui_.CursorPosition()) {
      ShowTip(xOffset_ + cursor->x, yOffset_ + cursor->y);
      delay_ = 0;
      time_ = timeout_;
      StartTimer(1.0);
    }
  }
  if (time_ != 0 && ticks_ > time_) Stop();
}

void TActionShowTip::OnMove(int x, int y) {
  // A move event at the last position changes nothing.
  if (x == lastX_ && y == lastY_) return;
  if (delay_ != 0) {
    // Each move inside the region while waiting pushes the show past delayAction_ more ticks: with
    // delayAction_ 2, a move at tick 4 sets delay_ to 6.
    if (region_->Inside(x, y)) delay_ = ticks_ + delayAction_;
    else Stop();
  } else if (time_ != 0) {
    if (!region_->Inside(x, y)) {
      Stop();
    } else {
      // While showing, a move inside restarts the timeout and moves the window to the cursor.
      time_ = ticks_ + timeout_;
      const std::optional<TPoint> cursor = gui_.CursorPosition();
      if (window_ != nullptr && cursor) window_->SetShape({xOffset_ + cursor->x, yOffset_ + cursor->y, tipWidth_, tipHeight_});
    }
  }
  lastX_ = x;
  lastY_ = y;
}

// Stopped: no window, no running timer, waiting again on the next trigger.
void TActionShowTip::Stop() {
  StopTip();
  // delay_ goes back to the full delay, so the next trigger waits again.
  delay_ = delayAction_;
  time_ = 0;
}

}  // namespace strohvik
