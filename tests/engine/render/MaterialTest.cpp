/*
 * Draws a canvas group with effect parameters over grey and checks the resulting pixels, then the
 * storage of the parameters and the maths behind them. The group's children become one picture,
 * which the material alters before it is blended with the background. A parameter stays set until
 * the material is cleared, so tests that try several effects clear it in between. The last two
 * tests draw nothing and work on scene instances and on Material directly.
 */
#include <gtest/gtest.h>

#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/ShapeNode2D.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

namespace {

constexpr Color kGrey{0.5, 0.5, 0.5, 1};

bool Near(Color a, Color b, double tol = 3.0 / 255) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

// A 100 by 100 red body in a canvas group, drawn over grey.
struct GroupFixture : ::testing::Test {
    SceneTree tree;
    SoftwareRenderer renderer;
    CanvasDrawer drawer;
    CanvasGroup* group = tree.GetRoot()->Make<CanvasGroup>("Body");
    ShapeRect* body = nullptr;

    GroupFixture() {
        // The body covers 100..200 on both axes, and the tests choose their probe points from
        // that.
        group->position = {100, 100};
        body = group->Make<ShapeRect>("Red");
        body->size = {100, 100};
        body->color = Color(1, 0, 0, 1);
    }
    Color At(int x, int y) {
        // Grey, unlike black, lets a body darkened to black be told apart from one that was not
        // drawn.
        drawer.Draw(tree, renderer, kGrey);
        return renderer.PixelAt(x, y);
    }
};

}  // namespace

TEST_F(GroupFixture, SurfacePosDrawsOnlyThatFractionFromTheTop) {
    struct Case {
        double surfacePos;
        int y;
        bool drawn;
    };
    // The cut lies at y 100 + 100 * surfacePos: for 0.5 that is 150, so 145 is drawn and 155 is
    // not. At 0 even the top rows are gone.
    const Case cases[] = {{1.0, 195, true},  {0.5, 145, true},   {0.5, 155, false},
                          {0.25, 120, true}, {0.25, 130, false}, {0.0, 101, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "surfacePos " << c.surfacePos << " y " << c.y);
        group->SetShaderParameter("surfacePos", c.surfacePos);
        Color px = At(150, c.y);
        EXPECT_TRUE(Near(px, c.drawn ? Color(1, 0, 0, 1) : kGrey));
    }
}

TEST_F(GroupFixture, SurfacePosFollowsTheGroupsBoxWhereverItIs) {
    group->position = {300, 200};
    group->SetShaderParameter("surfacePos", 0.5);
    EXPECT_TRUE(Near(At(350, 240), Color(1, 0, 0, 1)));
    // The body now spans y 200..300 and the cut moves along to 250, between the two probes.
    EXPECT_TRUE(Near(renderer.PixelAt(350, 260), kGrey));
}

TEST_F(GroupFixture, ColourParameters) {
    struct Case {
        const char* name;
        double value;
        Color want;
    };
    // For alpha 0.5, red gives 1 * 0.5 + 0.5 * 0.5 = 0.75 and the other channels 0 + 0.25 = 0.25.
    const Case cases[] = {
        {"brightStrength", 1.0, Color(1, 1, 1, 1)},      // additive white, clamped
        {"brightStrength", 0.5, Color(1, 0.5, 0.5, 1)},  // red plus half white
        {"ash", 1.0, Color(0, 0, 0, 1)},
        {"alpha", 0.5, Color(0.75, 0.25, 0.25, 1)},  // half red over grey
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.value);
        // Without this, ash from one case would still blacken the body in the alpha case.
        group->material.Clear();
        group->SetShaderParameter(c.name, c.value);
        Color px = At(150, 150);
        EXPECT_TRUE(Near(px, c.want)) << px.r << " " << px.g << " " << px.b;
    }
}

TEST_F(GroupFixture, TintsChangeHueAsNamed) {
    // A neutral body has equal channels, so a difference between them can come only from the tint.
    body->color = Color(0.8, 0.8, 0.8, 1);
    group->SetShaderParameter("cold", 1.0);
    Color cold = At(150, 150);
    EXPECT_GT(cold.b, cold.r + 0.2);
    group->material.Clear();
    group->SetShaderParameter("charm", 1.0);
    Color charm = At(150, 150);
    EXPECT_GT(charm.r, charm.g + 0.2);
    EXPECT_GT(charm.b, charm.g + 0.2);
    group->material.Clear();
    // Strong red is the hard case here: its channels start far apart and must come out equal.
    body->color = Color(1, 0, 0, 1);
    group->SetShaderParameter("mimling", 1.0);
    Color grey = At(150, 150);
    EXPECT_NEAR(grey.r, grey.g, 0.02);
    EXPECT_NEAR(grey.g, grey.b, 0.02);
    group->material.Clear();
    group->SetShaderParameter("cover", 1.0);
    Color lit = At(150, 150);
    EXPECT_GT(lit.g, 0.2);  // highlighted: brighter than plain red
}

TEST_F(GroupFixture, ChildrenAreCompositedAsOnePicture) {
    // Blue over the red body: with the group at half alpha, the overlap shows half blue over grey,
    // not red showing through the blue.
    auto* blue = group->Make<ShapeRect>("Blue");
    blue->size = {50, 50};
    blue->color = Color(0, 0, 1, 1);
    group->SetShaderParameter("alpha", 0.5);
    // Half of blue plus half of grey gives (0.25, 0.25, 0.75). Blending each child by itself would
    // leave (0.375, 0.125, 0.625), with red shining through.
    EXPECT_TRUE(Near(At(120, 120), Color(0.25, 0.25, 0.75, 1)));
}

TEST_F(GroupFixture, FreeNamedParametersAreKept) {
    group->SetShaderParameter("iceLength", 3.5);
    EXPECT_EQ(group->GetShaderParameter("iceLength").AsReal(), 3.5);
    // An unset name yields null instead of an error or a zero.
    EXPECT_TRUE(group->GetShaderParameter("nothing").IsNull());
    EXPECT_TRUE(Near(At(150, 150), Color(1, 0, 0, 1)));  // unknown names change nothing
}

TEST(CanvasGroupScene, EachInstanceOwnsItsMaterial) {
    PackedScene scene;
    scene.SetData(Json::parse(R"({"root": {"class": "CanvasGroup", "name": "C",
                                  "props": {"params": {"cold": 0.0, "iceLength": 2}}}})"));
    auto a = scene.InstantiateAs<CanvasGroup>();
    auto b = scene.InstantiateAs<CanvasGroup>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetShaderParameter("iceLength").AsReal(), 2.0);
    a->SetShaderParameter("cold", 1.0);
    EXPECT_EQ(a->GetShaderParameter("cold").AsReal(), 1.0);
    // The change to a must not reach b, which keeps the 0.0 from the scene data.
    EXPECT_EQ(b->GetShaderParameter("cold").AsReal(), 0.0);
}

// The per-channel map the SDL renderer draws with gives what compositing gives, for every effect
// but grey and any mix of them.
TEST(MaterialChannels, MatchApplyWithoutGrey) {
    // Single effects come first, then mixes, so the order in which effects combine is tested as
    // well.
    Material::Effects mixes[5];
    mixes[0].cold = 1;
    mixes[1].charm = 0.7;
    mixes[2].ash = 0.4, mixes[2].bright = 0.2;
    mixes[3].cover = 1, mixes[3].cold = 0.5, mixes[3].alpha = 0.5;
    mixes[4].cold = 1, mixes[4].charm = 1, mixes[4].ash = 0.3, mixes[4].bright = 0.7;
    const Color colours[] = {Color(0, 0, 0, 1), Color(1, 1, 1, 1), Color(0.9, 0.1, 0.3, 0.5),
                             Color(0.2, 0.6, 0.4, 1)};
    for (const Material::Effects& e : mixes)
        for (Color c : colours) {
            // A map holds one factor and one offset per channel. Grey cannot be written that way,
            // because each of its outputs depends on all three inputs.
            Material::ChannelMap m = Material::Channels(e);
            Color want = Material::Apply(e, c);
            double in[3] = {c.r, c.g, c.b}, out[3] = {want.r, want.g, want.b};
            // The clamp comes once, after the whole map, and must still match Apply where bright
            // effects push a channel past 1. Only r, g and b are compared.
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(Clamp(in[i] * m.mul[i] + m.add[i], 0, 1), out[i], 1e-9);
        }
}
