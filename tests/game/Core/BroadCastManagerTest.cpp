/*
 * Drives a BroadCastManager inside a real SceneTree and checks which text is up, what still waits
 * and how often a time-out is signalled. Messages go in through BroadCastAdd, and stepping the
 * tree by half-second frames moves them from the queue to the screen. The fixture counts
 * broadCastOver signals, so a test can tell a message that ran out from one that was cut short or
 * cleared.
 */
#include "game/Core/BroadCastManager.h"

#include <gtest/gtest.h>

#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/ShapeNode2D.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/SceneTree.h"

namespace gametest {
namespace {

// Each call makes a new record, so two calls with the same text give equal but distinct messages.
// A negative time makes a message that is held until Next or a clear.
std::shared_ptr<game::BroadCastConfig> Message(const char* text, double time) {
    auto m = std::make_shared<game::BroadCastConfig>();
    m->broadCastString = text;
    m->broadCastTime = time;
    return m;
}

class BroadCastManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = tree.AddService(std::make_unique<game::BroadCastManager>());
        board->broadCastOver.Connect([this] { ++overs; });
    }
    /// Runs frames of half a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) tree.Step(0.5);
    }
    // An empty text also demands a hidden banner, so text and visibility are checked as a pair.
    void ExpectShown(const char* text) {
        EXPECT_EQ(board->GetLabelText(), text);
        EXPECT_EQ(board->IsBannerVisible(), *text != '\0');
    }

    eng::SceneTree tree;
    // Owned by the tree; this pointer is only borrowed.
    game::BroadCastManager* board = nullptr;
    int overs = 0;
};

TEST_F(BroadCastManagerTest, TwoTimedMessagesFollowEachOther) {
    board->BroadCastAdd(Message("first", 2.0));
    board->BroadCastAdd(Message("second", 2.0));
    ExpectShown("");  // nothing shows before a frame has run
    struct Row {
        int frame;
        const char* shown;
        int overs;
    };
    // A message shows for its 2 s (four frames); the next one follows at the frame after its time-out.
    const Row rows[] = {{1, "first", 0},  {2, "first", 0},  {3, "first", 0},
                        {4, "first", 1},  {5, "second", 1}, {6, "second", 1},
                        {7, "second", 1}, {8, "", 2},       {9, "", 2}};
    // The signal comes at the fourth frame (4 x 0.5 s = 2 s). With a message waiting, the old text
    // stays up for that frame; with none, as at frame 8, the banner goes down at once.
    for (const Row& row : rows) {
        Frames(1);
        SCOPED_TRACE(row.frame);
        ExpectShown(row.shown);
        EXPECT_EQ(overs, row.overs);
    }
    EXPECT_TRUE(board->broadCastList.empty());
}

TEST_F(BroadCastManagerTest, TheMessageOnScreenOrAlreadyWaitingIsNotQueuedAgain) {
    auto shown = Message("shown", 2.0);
    auto waiting = Message("waiting", 2.0);
    board->BroadCastAdd(shown);
    Frames(1);
    board->BroadCastAdd(shown);
    board->BroadCastAdd(Message("shown", 1.0));  // another record with the text on screen
    board->BroadCastAdd(waiting);
    board->BroadCastAdd(waiting);
    ASSERT_EQ(board->broadCastList.size(), 1u);
    EXPECT_EQ(board->broadCastList.front(), waiting);
    // A different record with a waiting text is a message of its own.
    board->BroadCastAdd(Message("waiting", 2.0));
    EXPECT_EQ(board->broadCastList.size(), 2u);
    board->BroadCastAdd(nullptr);
    EXPECT_EQ(board->broadCastList.size(), 2u);
}

TEST_F(BroadCastManagerTest, AHeldMessageStaysUntilNextAndBlocksTheQueue) {
    board->BroadCastAdd(Message("held", -1.0));
    board->BroadCastAdd(Message("after", 1.0));
    Frames(1);
    EXPECT_TRUE(board->stay);
    // Ten seconds pass, so a held message that timed out at all would have shown by now.
    Frames(20);
    ExpectShown("held");
    EXPECT_EQ(board->broadCastList.size(), 1u);
    EXPECT_EQ(overs, 0);
}

TEST_F(BroadCastManagerTest, NextWithAnEmptyQueueLeavesTheTextUp) {
    board->BroadCastAdd(Message("held", -1.0));
    Frames(1);
    // With nothing waiting, Next only releases the hold: the text stays until another message
    // replaces it.
    board->Next();
    EXPECT_FALSE(board->stay);
    Frames(10);
    ExpectShown("held");
    EXPECT_EQ(overs, 0);
    board->BroadCastAdd(Message("new", 1.0));
    Frames(1);
    ExpectShown("new");
}

TEST_F(BroadCastManagerTest, NextDropsTheFirstWaitingMessage) {
    board->BroadCastAdd(Message("held", -1.0));
    Frames(1);
    board->BroadCastAdd(Message("dropped", 1.0));
    board->BroadCastAdd(Message("kept", 1.0));
    // Next removes "dropped" from the queue at once, but the screen changes only at the following
    // frame.
    board->Next();
    ExpectShown("held");
    Frames(1);
    ExpectShown("kept");
    EXPECT_TRUE(board->broadCastList.empty());
}

TEST_F(BroadCastManagerTest, NextCutsATimedMessageShort) {
    board->BroadCastAdd(Message("timed", 2.0));
    board->BroadCastAdd(Message("dropped", 2.0));
    board->BroadCastAdd(Message("kept", 2.0));
    Frames(1);
    // The timer is stopped before its 2 s are up, so broadCastOver is not sent for the message cut
    // short.
    board->Next();
    EXPECT_TRUE(board->GetTimer()->IsStopped());
    Frames(1);
    ExpectShown("kept");
    EXPECT_EQ(overs, 0);
}

TEST_F(BroadCastManagerTest, ClearEmptiesEverything) {
    board->BroadCastAdd(Message("held", -1.0));
    board->BroadCastAdd(Message("waiting", 2.0));
    Frames(1);
    // Takes effect without a frame; the frames below check that nothing comes back.
    board->BraodCastClear();
    ExpectShown("");
    EXPECT_FALSE(board->stay);
    EXPECT_TRUE(board->broadCastList.empty());
    EXPECT_TRUE(board->GetTimer()->IsStopped());
    Frames(5);
    ExpectShown("");
    EXPECT_EQ(overs, 0);
}

TEST_F(BroadCastManagerTest, TheBannerCoversAnyScreen) {
    // A screen that paints everything white, as high as it can in the world.
    auto screen = std::make_unique<eng::ShapeRect>("Screen");
    screen->size = {1050, 600};
    screen->zIndex = 4096;
    tree.ChangeSceneToNode(std::move(screen));
    eng::SoftwareRenderer renderer;
    eng::CanvasDrawer drawer;
    // Draws afresh on each call, then reads a pixel that the banner covers when shown: bright
    // means the white screen, dark the banner.
    auto bannerCorner = [&] {
        drawer.Draw(tree, renderer);
        return renderer.PixelAt(835, 80);
    };
    Frames(1);
    EXPECT_GT(bannerCorner().r, 0.9);
    board->BroadCastAdd(Message("on top", -1.0));
    Frames(1);
    EXPECT_LT(bannerCorner().r, 0.5);
    board->BraodCastClear();
    EXPECT_GT(bannerCorner().r, 0.9);
}

TEST_F(BroadCastManagerTest, TheBannerGrowsToHoldEveryLine) {
    auto* broad = board->GetNodeAs<eng::ShapeRect>("BroadCastLayer/Broad");
    ASSERT_TRUE(broad);
    board->BroadCastAdd(Message("one line", -1.0));
    Frames(1);
    const double oneLine = broad->size.y;
    // Must come before the add: called after it, Next would drop the new message instead.
    board->Next();
    board->BroadCastAdd(Message("first\nsecond\nthird\nfourth\nfifth", -1.0));
    Frames(1);
    EXPECT_GE(broad->size.y, 5 * eng::Fonts::LineHeight(20));
    board->Next();
    board->BroadCastAdd(Message("short again", -1.0));
    Frames(1);
    // The height must shrink back exactly, not stay at the five-line size.
    EXPECT_EQ(broad->size.y, oneLine);
}

}  // namespace
}  // namespace gametest
