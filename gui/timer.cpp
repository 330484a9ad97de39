/*
 * Wraps a Qt precise timer so that each timeout raises the tick count and emits a copy of the
 * stored event, with that count as its data, through the gui. Create checks the rate and starts
 * the timer before it returns it.
 */
#include "gui/timer.h"

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

#include "gui/gui.h"

namespace strohvik {

struct TTimer::Native {
  QTimer timer;
};

TTimer::TTimer(TGui& gui, const TEvent& event) : gui_(gui), event_(event), native_(std::make_unique<Native>()) {
  if (event_.source == nullptr) event_.source = this;
}

TTimer::~TTimer() = default;

std::shared_ptr<TTimer> TTimer::Create(TGui& gui, double hertz, const TEvent& event) {
  // The test is written as !(hertz > 0) so that NaN is refused along with zero and negative rates.
  if (!(hertz > 0) || !std::isfinite(hertz)) return nullptr;
  std::shared_ptr<TTimer> timer(new TTimer(gui, event));
  // For example, 60 Hz gives 16.67 ms, rounded to 17, and 5000 Hz gives 0.2 ms, raised to 1.
  const double milliseconds = std::clamp(1000.0 / hertz, 1.0, double{std::numeric_limits<int>::max()});
  timer->native_->timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer->native_->timer, &QTimer::timeout, [raw = timer.get()] { raw->Tick(); });
  timer->native_->timer.start(static_cast<int>(std::lround(milliseconds)));
  return timer;
}

void TTimer::Stop() { native_->timer.stop(); }

bool TTimer::Running() const { return native_->timer.isActive(); }

void TTimer::Tick() {
  ++ticks_;
  TEvent tick = event_;
  tick.data = ticks_;
  gui_.Emit(tick);
}

}  // namespace strohvik
