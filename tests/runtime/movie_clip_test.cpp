/*
 * Checks how timelines read from a clips file move, place their children, run scripts and answer
 * the pointer. The Timeline fixture writes a small clips file and two pictures into a temporary
 * folder, places the clip Main on the stage of a test run, and leaves each test to tick it or move
 * it by hand. Scripts and Reporter objects append to one shared list of lines, so the tests can
 * compare the order in which code ran.
 */
#include "runtime/timeline/movie_clip.h"

#include "runtime/text/text_field.h"
#include "runtime/timeline/library.h"
#include "runtime/timeline/playheads.h"
#include "runtime/timeline/simple_button.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Writes down when its code runs.
class Reporter : public MovieClip {
public:
    // The script is tied to a label, not a number, so a clip bound to this class needs "first"
    // among its labels; the tests put it on frame 1.
    explicit Reporter(Lines& lines) : m_lines(lines) {
        addFrameScript("first", [this] { m_lines.push_back(name() + " script"); });
    }

private:
    void onCreate() override {
        // Looks for a sibling called "last" to learn whether the whole move was built before any
        // onCreate ran. Off the stage, stage() is null and the parent is not touched.
        const bool surrounded = stage() && parent()->find("last");
        m_lines.push_back(name() + (surrounded ? " created" : " alone"));
    }

    Lines& m_lines;
};

class Timeline : public testing::Test {
protected:
    /// Puts `clip` on the stage. `others` are further entries of the clips file.
    MovieClip& show(const std::string& clip, const std::string& others = R"("Unused": {})") {
        // The 20 by 20 rectangle fills both view boxes, so the two pictures differ only in their
        // size, which the tests read back as a width of 10 or 20.
        for (const std::string size : {"10", "20"}) {
            std::string picture = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )";
            picture += size;
            picture += ' ';
            picture += size;
            picture += R"("><rect width="20" height="20"/></svg>)";
            assets.write("art/" + size + ".svg", picture);
        }
        // The comma before `others` is always written, so `others` must hold at least one entry;
        // the default supplies an unused one to keep the JSON valid.
        assets.write("art/test.clips.json", R"({"Main": )" + clip + ", " + others + "}");
        return library.place(run.runtime.stage(), "Main", "main");
    }

    // Ticks one frame at a time and notes the frame reached after each tick, so the starting frame
    // is not in the result.
    std::vector<int> framesPlayed(const MovieClip& clip, int ticks) {
        std::vector<int> frames;
        for (int tick = 0; tick < ticks; ++tick) {
            run.tick();
            frames.push_back(clip.currentFrame());
        }
        return frames;
    }

    static Lines childNames(const Sprite& sprite) {
        Lines names;
        for (const auto& child : sprite.children())
            names.push_back(child->name());
        return names;
    }

    MovieClip::Script say(const std::string& line) {
        return [this, line] { lines.push_back(line); };
    }

    // Scripts that throw do not fail a test by themselves; an error left in the log does so here.
    // A test that expects an error has to empty the log first.
    void TearDown() override { EXPECT_THAT(run.log.errors, IsEmpty()); }

    // The order matters: run reads the assets folder and library refers into run. The lines come
    // before run so that they outlive the clips whose scripts write to them.
    TempDir assets;
    Lines lines;
    TestRun run{assets.path()};
    Library& library = run.runtime.library();
};

TEST_F(Timeline, PlaysStopsLoopsAndClamps) {
    auto& clip = show(R"({"frames": 6, "labels": {"spin": 3}, "stops": [2], "loops": [["spin", 4]]})");
    // Frame 2 is a stop, so the second tick stays there. After play, the loop sends frame 4 back
    // to "spin" at 3, and 4 still counts as "spin" because no later label begins.
    EXPECT_THAT(framesPlayed(clip, 2), ElementsAre(2, 2));
    clip.play();
    EXPECT_THAT(framesPlayed(clip, 4), ElementsAre(3, 4, 3, 4));
    EXPECT_EQ(clip.currentLabel(), "spin");
    clip.gotoAndPlay(99);
    EXPECT_EQ(clip.currentFrame(), 6);
    // Frame 99 was clamped to 6, the last one; playing on wraps to 1 and then halts at the stop on
    // 2.
    EXPECT_THAT(framesPlayed(clip, 3), ElementsAre(1, 2, 2));
    clip.gotoAndStop(-5);
    EXPECT_THAT(framesPlayed(clip, 1), ElementsAre(1));
    EXPECT_THAT([&] { clip.gotoAndPlay("fly"); }, testing::ThrowsMessage<std::exception>(HasSubstr("fly")));
}

TEST_F(Timeline, AMoveBuildsEverythingThenRunsTheChildrenThenItsOwnScript) {
    for (const char* name : {"Outer", "Inner"})
        library.bind(name, [this] { return std::make_shared<Reporter>(lines); });
    auto& clip = show(R"({"layers": [{"name": "outer", "clip": "Outer", "from": 2},
                                     {"name": "last", "clip": "Inner", "from": 2}]})",
                      R"("Inner": {"labels": {"first": 1}},
                         "Outer": {"labels": {"first": 1},
                                   "layers": [{"name": "inner", "clip": "Inner"}, {"name": "last", "clip": {}}]})");
    clip.addFrameScript(2, say("main script"));
    clip.gotoAndStop(2);
    // Moving to the frame the clip is already on must add no lines, neither a new creation nor
    // another run of the script.
    clip.gotoAndStop(2);
    // Children come before their parent's script, and each child is finished, its own children
    // first, before the next begins. No line says "alone", so all of them were placed before the
    // first onCreate.
    EXPECT_THAT(lines, ElementsAre("inner created", "inner script", "outer created", "outer script",
                                   "last created", "last script", "main script"));
}

TEST_F(Timeline, AChildMayMoveAnUnstartedSiblingAndItsParent) {
    struct Meddler : MovieClip {
        void onCreate() override {
            auto& holder = dynamic_cast<MovieClip&>(*parent());
            // The sibling has not started when it is moved. It is started first, so its frame 1
            // script is still heard although it ends on frame 2.
            holder.child<MovieClip>("last").gotoAndStop(2);
            holder.gotoAndStop(3);
        }
    };
    library.bind<Meddler>("Meddler");
    library.bind("Sibling", [this] { return std::make_shared<Reporter>(lines); });
    auto& clip = show(R"({"frames": 3, "layers": [{"clip": "Meddler", "spans": [2]},
                                                  {"name": "last", "clip": "Sibling", "from": 2}]})",
                      R"("Meddler": {}, "Sibling": {"frames": 2, "labels": {"first": 1}})");
    clip.addFrameScript(2, say("two"));
    clip.addFrameScript(3, say("three"));
    clip.gotoAndStop(2);
    // "two" is absent because the Meddler moved the parent on to frame 3 before the script of
    // frame 2 had its turn.
    EXPECT_THAT(lines, ElementsAre("last created", "last script", "three"));
    EXPECT_THAT(childNames(clip), ElementsAre("last"));
    EXPECT_EQ(clip.child<MovieClip>("last").currentFrame(), 2);
}

TEST_F(Timeline, ScriptsAreReplacedAndEndWithTheirOwner) {
    auto& clip = show(R"({"frames": 2})");
    Owner owner;
    clip.addFrameScript(2, say("old"));
    clip.addFrameScript(2, &owner, say("new"));
    // Two ticks go from 1 to 2 and back to 1, passing the script once; the second pair passes
    // frame 2 again after the owner has let go.
    run.tick(2);
    owner.releaseCallbacks();
    run.tick(2);
    EXPECT_THAT(lines, ElementsAre("new"));
}

TEST_F(Timeline, RunawayScriptsAreReportedOnce) {
    auto& clip = show(R"({"frames": 3})");
    for (int frame = 1; frame <= 3; ++frame) {
        clip.addFrameScript(frame, [&clip] {
            // Each script moves the clip on twice, 1 to 2 to 3 to 1, and each move calls for
            // another script, so the chain has no end of its own.
            clip.gotoAndStop(clip.currentFrame() % 3 + 1);
            clip.gotoAndStop(clip.currentFrame() % 3 + 1);
        });
    }
    clip.gotoAndStop(2);
    // Takes the expected error out of the log, since TearDown demands an empty one.
    EXPECT_THAT(std::exchange(run.log.errors, {}), ElementsAre(HasSubstr("Main")));
}

TEST_F(Timeline, SpanningInstancesStayAndLeavingOnesAreDiscarded) {
    auto& clip = show(R"({"layers": [{"name": "stays", "clip": {}},
                                     {"name": "goes", "clip": {}, "from": 2, "to": 3}]})");
    const auto stays = share(clip.child("stays"));
    clip.gotoAndStop(3);
    // Holding the old instance keeps its address from being reused, so the comparison with the new
    // one below means something.
    const auto goes = share(clip.child("goes"));
    goes->addListener(Event::REMOVED_FROM_STAGE, {goes.get(), say("removed")});
    clip.gotoAndStop(2);
    EXPECT_EQ(clip.find("goes"), goes.get());
    clip.gotoAndStop(1);
    EXPECT_THAT(lines, ElementsAre("removed"));
    EXPECT_TRUE(goes->discarded());
    clip.gotoAndStop(2);
    EXPECT_NE(&clip.child("goes"), goes.get());
    EXPECT_EQ(clip.find("stays"), stays.get());
}

TEST_F(Timeline, WhatCodeDidToTheChildrenSurvives) {
    auto& clip = show(R"({"frames": 3, "layers": [
        {"name": "raised", "clip": {}}, {"name": "late", "clip": {}, "from": 2}, {"name": "top", "clip": {}},
        {"name": "removed", "clip": {}, "to": 2}, {"name": "adopted", "clip": {}, "to": 1}]})");
    // Adding a child that is already there raises it to the top. The move to frame 2 must keep
    // that order and put "late" beneath "top", as its layer says.
    clip.addChild(share(clip.child("raised")));
    clip.addChild(std::make_shared<Sprite>()).setName("added");
    clip.child("removed").removeFromParent();
    const auto& adopted = run.runtime.stage().addChild(share(clip.child("adopted")));
    run.tick();
    EXPECT_THAT(childNames(clip), ElementsAre("late", "top", "raised", "added"));
    // Its span ended on frame 1, but it has another parent by now, so the clip no longer discards
    // it.
    EXPECT_FALSE(adopted.discarded());
    // Frame 3 lies outside the span of "removed", and the wrap to frame 1 enters the span anew,
    // which places it again.
    run.tick(2);
    EXPECT_NE(clip.find("removed"), nullptr);
}

TEST_F(Timeline, KeysMoveEachPropertyUntilCodeSetsIt) {
    auto& clip = show(R"({"layers": [{"name": "a", "picture": "10.svg", "x": 0, "tint": null, "keys": [
        {"frame": 1, "y": 0, "ease": "in"}, {"frame": 2, "alpha": 1, "ease": "hold"},
        {"frame": 5, "x": 40, "y": 40, "alpha": 0, "tint": "#c80000"}]}]})");
    auto& child = clip.child("a");
    clip.gotoAndStop(3);
    // Frame 3 is halfway from 1 to 5: x is 20 of 40, while y eases in to 0.5 squared, 10 of 40.
    // The key on frame 2 names neither, so it does not split their course; alpha holds at 1, and
    // red has half of 0xC8, 100.
    EXPECT_EQ(child.position(), (Point{20, 10}));
    EXPECT_EQ(child.alpha(), 1);
    EXPECT_EQ(child.colorTransform().red.offset, 100);
    // Only x passes into the hands of code; y goes on to its key.
    child.setX(7);
    clip.gotoAndStop(5);
    EXPECT_EQ(child.position(), (Point{7, 40}));
    EXPECT_EQ(child.alpha(), 0);
}

TEST_F(Timeline, AClipMadeDuringATickWaitsForTheNext) {
    auto& clip = show(R"({"frames": 9, "layers": [{"name": "a", "clip": "Long", "frame": 3, "from": 2}]})",
                      R"("Long": {"frames": 9})");
    run.runtime.playheads().beginTick();
    const auto early = library.make("Long");
    run.tick();
    EXPECT_EQ(early->currentFrame(), 1);
    // The clip arrives on frame 2 in this tick and places "a", which starts on frame 3 as asked
    // and is not advanced until the next tick.
    EXPECT_EQ(clip.child<MovieClip>("a").currentFrame(), 3);
    run.tick();
    EXPECT_EQ(early->currentFrame(), 2);
    EXPECT_EQ(clip.child<MovieClip>("a").currentFrame(), 4);
}

TEST_F(Timeline, OnlyPlayingClipsAreVisitedAndOneMayEndItself) {
    auto& clip = show(R"({"frames": 3, "layers": [{"clip": {}}, {"clip": {"frames": 2, "stops": "all"}},
        {"clip": {"frames": 2}, "stopped": true}, {"clip": {"frames": 2}}]})");
    // Main and its last child count; the single-frame clip, the one with stops on all frames and
    // the stopped one do not.
    EXPECT_EQ(run.runtime.playheads().count(), 2U);
    // The clip leaves the list of playing clips while that list is being visited, and takes its
    // playing child with it.
    clip.addFrameScript(2, [&clip] {
        clip.removeFromParent();
        clip.discard();
    });
    run.tick();
    EXPECT_EQ(run.runtime.playheads().count(), 0U);
}

TEST_F(Timeline, ShowsRunsOfPicturesMasksAndText) {
    auto& clip = show(R"({"layers": [
        {"name": "run", "pictures": ["20.svg", null, "10.svg"], "from": 2, "mask": "hole"},
        {"name": "hole", "rect": [0, 0, 5, 5]},
        {"name": "title", "y": 100, "text": {"width": 80, "height": 30, "size": 20, "text": "Hi"}}]})");
    Stage& stage = run.runtime.stage();
    EXPECT_EQ(clip.child<TextField>("title").text(), "Hi");
    EXPECT_EQ(clip.find("hole"), nullptr);
    clip.gotoAndStop(2);
    auto& pictures = clip.child<MovieClip>("run");
    // The 5 by 5 mask limits hits as well as drawing: (8, 8) is inside the 20 wide picture but
    // outside the mask. The width below is still the full 20.
    EXPECT_EQ(&stage.targetAt({2, 2}), &pictures);
    EXPECT_EQ(&stage.targetAt({8, 8}), &stage);
    for (const double width : {20, 0, 10}) {
        EXPECT_EQ(pictures.width(), width);
        clip.nextFrame();
    }
}

TEST_F(Timeline, AButtonFollowsThePointerAndClicks) {
    using enum SimpleButton::State;
    auto& button = show(R"({"layers": [{"name": "go", "button":
        {"up": "10.svg", "down": "20.svg", "hit": {"rect": [0, 0, 50, 50]}}}]})")
                       .child<SimpleButton>("go");
    button.addListener(PointerEvent::CLICK, {&button, say("click")});
    // (40, 40) is outside the 10 wide picture but inside the hit area of 50, so the hit area alone
    // decides.
    run.move({40, 40});
    EXPECT_EQ(button.state(), Over);
    run.down({5, 5});
    EXPECT_EQ(button.state(), Down);
    run.up({5, 5});
    EXPECT_THAT(lines, ElementsAre("click"));
    run.move({90, 90});
    EXPECT_EQ(button.state(), Up);
    button.setEnabled(false);
    run.down({5, 5});
    EXPECT_EQ(button.state(), Up);
}

} // namespace
} // namespace brimlo
