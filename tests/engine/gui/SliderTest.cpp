/*
 * Drags a slider with simulated mouse input and checks the values, the start and end signals, and
 * the rounding to steps. The fixture sizes the track so that, with its range of 0 to 100, a
 * pointer at x means the value x - 8. The scene tests check that a value survives being listed
 * before the range it belongs to.
 */
#include <gtest/gtest.h>

#include "engine/gui/HSlider.h"
#include "engine/gui/ProgressBar.h"
#include "engine/scene/PackedScene.h"
#include "tests/engine/gui/GuiFixture.h"

using namespace eng;
using eng::test::GuiFixture;

namespace {
// Keeps each reported value and each flag of dragEnded, which tells whether the drag changed the
// value.
struct SliderFixture : GuiFixture {
    HSlider* slider = nullptr;
    std::vector<double> values;
    int started = 0;
    std::vector<bool> ended;
    SliderFixture() {
        // Track from x 8 to x 108 (the grabber's half-width inset on each side): 1 unit per pixel.
        slider = Add<HSlider>(screen, {0, 0}, {116, 20});
        slider->minValue = 0;
        slider->maxValue = 100;
        slider->step = 1;
        slider->valueChanged.Connect([this](double v) { values.push_back(v); });
        slider->dragStarted.Connect([this] { ++started; });
        slider->dragEnded.Connect([this](bool changed) { ended.push_back(changed); });
    }
};
}  // namespace

TEST_F(SliderFixture, DragReportsStartValuesAndEndWithChange) {
    // The press itself moves the value to 58 - 8 = 50 and starts the drag. The drag goes on
    // outside the slider, where x 500 is clamped to 100.
    Button({58, 10}, true);
    Move({78, 10});
    Move({500, 10});  // beyond the end: clamped
    Button({500, 10}, false);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(values, (std::vector<double>{50, 70, 100}));
    EXPECT_EQ(ended, (std::vector<bool>{true}));
    EXPECT_EQ(slider->GetValue(), 100);
}

TEST_F(SliderFixture, DragBackToTheStartReportsNoChange) {
    // Set silently so that values holds just what the drag reports.
    slider->SetValueNoSignal(50);
    EXPECT_TRUE(values.empty());
    Button({58, 10}, true);  // grabbing at the current value changes nothing
    Move({70, 10});
    Move({58, 10});
    Button({58, 10}, false);
    // The flag compares the end with the value at the start: 50 went to 62 and back, so it is
    // false although two changes were reported.
    EXPECT_EQ(ended, (std::vector<bool>{false}));
    EXPECT_EQ(values, (std::vector<double>{62, 50}));
}

TEST_F(SliderFixture, ValuesSnapToStepAndClamp) {
    struct Case {
        double step, in, want;
    };
    // Each row is step, input, expected value. 0.3 at step 0.25 is 1.2 steps and goes to one step,
    // 0.25; step 0 turns rounding off; -5 and 104 end at the limits of 0 and 100.
    const Case cases[] = {{1, 42.4, 42}, {0.25, 0.3, 0.25}, {0, 0.3, 0.3}, {10, -5, 0}, {10, 104, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " in " << c.in);
        slider->step = c.step;
        slider->SetValueNoSignal(c.in);
        EXPECT_DOUBLE_EQ(slider->GetValue(), c.want);
    }
}

TEST_F(SliderFixture, VolumeRangeZeroToOne) {
    slider->minValue = 0;
    slider->maxValue = 1;
    slider->step = 0.01;
    // (33 - 8) / 100 is a quarter of the track. The press alone changes the value, so the drag
    // ends with true without any move.
    Button({33, 10}, true);
    Button({33, 10}, false);
    EXPECT_NEAR(slider->GetValue(), 0.25, 1e-9);
    EXPECT_EQ(ended, (std::vector<bool>{true}));
}

TEST_F(SliderFixture, DisabledSliderDoesNotMove) {
    slider->disabled = true;
    Button({58, 10}, true);
    Button({58, 10}, false);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(values.empty());
}

TEST(SliderScene, ValueMayComeBeforeItsRangeAndStep) {
    PackedScene scene;
    // The value is listed before its range and step. Rounding or clamping it by the defaults on
    // arrival could lose 0.37, so the result has to depend on the final settings.
    scene.SetData(Json::parse(R"({"root": {"class": "HSlider", "name": "Music",
        "props": {"value": 0.37, "maxValue": 1, "step": 0.01}}})"));
    auto slider = scene.InstantiateAs<HSlider>();
    ASSERT_TRUE(slider);
    EXPECT_NEAR(slider->GetValue(), 0.37, 1e-12);
    PackedScene bar;
    // The same for the bar: 150 must not be cut before the maximum of 200 is known, and 150 / 200
    // gives 0.75.
    bar.SetData(Json::parse(R"({"root": {"class": "ProgressBar", "name": "B",
        "props": {"value": 150, "maxValue": 200}}})"));
    auto b = bar.InstantiateAs<ProgressBar>();
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->GetRatio(), 0.75);
}
