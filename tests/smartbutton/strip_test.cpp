// Frame strips on a button: the next frame, a random frame, the spinner on the wheel
// and the timed animation, each frame told apart by its colour.
#include <gtest/gtest.h>

#include <set>

#include "smartbutton/animation_action.h"
#include "smartbutton/strip_actions.h"
#include "tests/smartbutton/button_fixture.h"

namespace strohvik {
namespace {

// The button's own picture: opaque black, whose low 24 bits read 0, unlike any frame colour.
constexpr uint32_t kOwn = 0xFF000000;
// Matches the button's 10-row height and the region's rows 0 to 9, so one frame covers the whole
// button.
constexpr int kFrameHeight = 10;

// Frame k (from 1) is filled with colour k; a partial frame below them with 99.
PixmapPtr Strip(int frames, int partialRows = 0) {
  // Strip(4, 5) has 45 rows: rows 0–39 are frames 1–4, and rows 40–44 carry the colour 99, which
  // no whole frame has.
  PixmapPtr strip = TPixmap::Create(100, frames * kFrameHeight + partialRows);
  for (int y = 0; y < strip->Height(); ++y)
    for (int x = 0; x < strip->Width(); ++x)
      strip->WritePixel(x, y, 0xFF000000u | static_cast<uint32_t>(y < frames * kFrameHeight ? y / kFrameHeight + 1 : 99));
  return strip;
}

class Strips : public SmartButton {
 protected:
  // The pointer enters at (5, 5), the point that every later click and wheel step uses.
  void SetUp() override {
    button_ = MakeButton(Filled(100, kFrameHeight, kOwn));
    region_ = AddSmartRectangle(0, 0, 99, 9, *button_);
    SimulateMouseEnter(*panel_, 5, 5);
  }
  // The frame shown: its colour, 0 for the own picture.
  int Shown() const { return static_cast<int>(ShownPixel() & 0xFFFFFF); }
  int PressAndLook() {
    Click(5, 5);
    return Shown();
  }
  int WheelAndLook(int steps) {
    SimulateMouseWheel(*panel_, steps, 5, 5);
    return Shown();
  }
  ButtonPtr button_;
  RegionPtr region_;
};

TEST_F(Strips, TheNextPictureStepsThroughTheWholeFramesThenTheOwnPicture) {
  for (const int partialRows : {0, 5}) {
    // Each round gets a new action on a new strip, first without and then with 5 extra rows.
    auto next = AddActionSetNextPicture(TriggerLeftDown, 0, Strip(4, partialRows), 0, kFrameHeight, *region_);
    std::vector<int> shown;
    for (int press = 0; press < 6; ++press) shown.push_back(PressAndLook());
    // Frame 4 is followed by the own picture, then frame 1 again; the partial rows never form a
    // fifth frame.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 0, 1})) << "partial rows: " << partialRows;
    // Removing the action means the second round runs only its own new action.
    region_->Actions().RemoveFirst(next.get());
  }
}

TEST_F(Strips, TheRandomPictureDrawsEveryWholeFrameAndNeverThePartialOne) {
  AddActionSetRandomPicture(TriggerLeftDown, 0, Strip(3, 5), 0, kFrameHeight, *region_);
  std::set<int> drawn;
  // Across 200 presses, frame 99 must never appear, and each of the three whole frames must.
  for (int press = 0; press < 200; ++press) drawn.insert(PressAndLook());
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

// Heights 0, −3 and 41 (one more than the strip's 40 rows) give no whole frame, and neither does a
// strip of width 0 at the right height.
TEST_F(Strips, AStripWithoutAWholeFrameShowsNothingAndChangesNothing) {
  const struct {
    PixmapPtr strip;
    int height;
  } cases[] = {{Strip(4), 0}, {Strip(4), -3}, {Strip(4), 41}, {TPixmap::Create(0, 40), kFrameHeight}};
  for (const auto& [strip, height] : cases) {
    auto next = AddActionSetNextPicture(TriggerLeftDown, 0, strip, 0, height, *region_);
    auto random = AddActionSetRandomPicture(TriggerLeftDown, 0, strip, 0, height, *region_);
    AddActionSetSpinnerPicture(TriggerLeftDown, 0, strip, 0, height, *region_);
    AddActionSpinnerForward(TriggerLeftDown, 0, 1, *region_);
    auto animation = AddActionAnimation(TriggerLeftDown, 0, strip, 0, height, 10, *region_);
    // All five actions run on the one press, and none of them changes the own picture.
    EXPECT_EQ(PressAndLook(), 0) << "width " << strip->Width() << ", height " << height;
    EXPECT_FALSE(std::static_pointer_cast<TActionAnimation>(animation)->Timer()) << "no animation plays";
    EXPECT_EQ(std::static_pointer_cast<TActionSetNextPicture>(next)->Part(), 0);
    EXPECT_EQ(std::static_pointer_cast<TActionSetRandomPicture>(random)->Part(), 0);
    EXPECT_FALSE(button_->SpinnerPixmap()) << "no strip without a frame becomes the spinner";
    // The actions stay registered; the loop below removes them one by one, so the next case starts
    // empty.
    EXPECT_EQ(region_->Actions().Size(), 5);
    while (!region_->Actions().Empty()) region_->Actions().RemoveFirst(region_->Actions().Items().front().get());
  }
}

// With loop 0 the index stops at frames 1 and 3. With loop 1 it wraps: +1 from frame 3 gives 1,
// and −1 from frame 1 gives 3.
TEST_F(Strips, TheSpinnerFollowsTheWheelAndStopsOrWrapsAtItsEnds) {
  const struct {
    int loop;
    std::vector<int> steps;
    std::vector<int> frames;
  } cases[] = {
      {0, {+1, +1, +1, -1, -1, -1, -1}, {2, 3, 3, 2, 1, 1, 1}},
      {1, {+1, +1, +1, -1, -1}, {2, 3, 1, 3, 2}},
  };
  for (const auto& c : cases) {
    // The index lives on the button and is not cleared when the actions are removed, so each case
    // resets it.
    button_->SetSpinnerIndex(0);
    RegionPtr& region = region_;
    AddActionSetSpinnerPicture(TriggerLeftDown, 0, Strip(3), 0, kFrameHeight, *region);
    AddActionSpinnerForward(TriggerWheelPositive, 0, c.loop, *region);
    AddActionSpinnerBackward(TriggerWheelNegative, 0, c.loop, *region);
    // The set-spinner press shows the frame at index 0, which is frame 1.
    EXPECT_EQ(PressAndLook(), 1);
    std::vector<int> frames;
    for (int step : c.steps) frames.push_back(WheelAndLook(step));
    EXPECT_EQ(frames, c.frames) << "loop " << c.loop;
    while (!region->Actions().Empty()) region->Actions().RemoveFirst(region->Actions().Items().front().get());
  }
}

TEST_F(Strips, SpinnerStepsBeforeAnyStripDoNothingAndANewStripClampsTheIndex) {
  // No strip has been set yet, so the step leaves both the index and the picture alone.
  AddActionSpinnerForward(TriggerWheelPositive, 0, 1, *region_);
  EXPECT_EQ(WheelAndLook(1), 0);
  EXPECT_EQ(button_->SpinnerIndex(), 0);

  // Index 5 lies past a two-frame strip; setting the strip clamps it to 1, the last frame, which
  // has colour 2.
  button_->SetSpinnerIndex(5);
  AddActionSetSpinnerPicture(TriggerLeftDown, 0, Strip(2), 0, kFrameHeight, *region_);
  EXPECT_EQ(PressAndLook(), 2) << "the last frame";
  EXPECT_EQ(button_->SpinnerIndex(), 1);
}

// The animation's ticks, delivered through the hook chain as its timer delivers them.
void Tick(TGui& gui, TActionAnimation& animation, int count) {
  // The data carries the tick number, as the animation's own timer would.
  TEvent tick{.id = kEventTimerTick, .source = &animation, .data = count};
  gui.Emit(tick);
}

TEST_F(Strips, AnAnimationShowsFrameKAtTickKAndTheOwnPictureAfterTheLast) {
  auto animation = std::static_pointer_cast<TActionAnimation>(
      AddActionAnimation(TriggerLeftDown, 0, Strip(5), 0, kFrameHeight, 10, *region_));
  // The press starts the timer, but the picture changes only at the first tick.
  EXPECT_EQ(PressAndLook(), 0) << "the first frame comes with the first tick";
  ASSERT_TRUE(animation->Timer());
  EXPECT_TRUE(animation->Timer()->Running());
  // Clears the press's events, so Said sees only what the ticks cause.
  Drain();
  std::vector<int> shown;
  for (int tick = 1; tick <= 6; ++tick) {
    Tick(gui_, *animation, tick);
    shown.push_back(Shown());
  }
  // Tick 6 is one past the fifth frame: the own picture returns and the timer stops.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 0}));
  EXPECT_FALSE(animation->Timer()->Running());
  EXPECT_TRUE(Said().empty()) << "buttons ignore the animation's ticks";
}

// Speeds 0 and −5 both mean that no timer is created at all.
TEST_F(Strips, AnAnimationWithoutARateMakesNoTimer) {
  for (const int speed : {0, -5}) {
    auto animation = std::static_pointer_cast<TActionAnimation>(
        AddActionAnimation(TriggerLeftDown, 0, Strip(5), 0, kFrameHeight, speed, *region_));
    PressAndLook();
    EXPECT_FALSE(animation->Timer()) << "speed " << speed;
    // Removed so that the next speed's press runs only its own action.
    region_->Actions().RemoveFirst(animation.get());
  }
}

}  // namespace
}  // namespace strohvik
