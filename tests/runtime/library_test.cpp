/*
 * Checks how clips are read from the *.clips.json files of a folder and built by name. One test
 * plays each shipped clip through its frames; the others write small folders of their own to see
 * which faults are reported, how clips refer to each other, and that changed files are read again.
 * Asking a library for its names is enough to bring out the faults in its files.
 */
#include "runtime/timeline/library.h"

#include "runtime/core/asset_error.h"
#include "support/test_run.h"

#include <gmock/gmock.h>

namespace brimlo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Library, BuildsEveryFrameOfEveryShippedClip) {
    TestRun run;
    Library& library = run.runtime.library();
    ASSERT_FALSE(library.names().empty());
    for (const std::string& name : library.names()) {
        SCOPED_TRACE(name);
        const auto clip = library.make(name);
        // Frames count from 1, so the last one is totalFrames() itself.
        for (int frame = 1; frame <= clip->totalFrames(); ++frame)
            clip->gotoAndStop(frame);
        clip->discard();
        run.tick();
    }
    // Faults that the run catches go to its log instead of being thrown here, so the log is
    // checked as well once all the clips have been built.
    EXPECT_THAT(run.log.errors, testing::IsEmpty());
}

// Each text becomes the value of "Bad" in a file of its own. The last one closes that value and
// opens a second "Bad", giving the same name twice. In the mask case "m" starts at frame 2, while
// the layer it masks is already there at frame 1.
TEST(Library, NamesTheFileTheClipAndTheFault) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"frame": 3})", R"(unknown key "frame")"},
        {R"({"frames": 0})", "frame number"},
        {R"({"frames": 2, "stops": [3]})", "frame 3 is beyond"},
        {R"({"stops": ["end"]})", R"(no label "end")"},
        {R"({"layers": [{"name": "a"}]})", "layer 1: needs exactly one"},
        {R"({"layers": [{"picture": "gone.svg"}]})", "gone.svg"},
        {R"({"layers": [{"clip": "Gone"}]})", R"(no clip "Gone")"},
        {R"({"layers": [{"clip": {"layers": [{"clip": "Bad"}]}}]})", "contains itself"},
        {R"({"layers": [{"clip": {}, "frame": 2}]})", "no frame 2"},
        {R"({"layers": [{"clip": {}, "x": "1"}]})", "expected a number"},
        {R"({"layers": [{"clip": {}, "tint": "red"}]})", "colour"},
        {R"({"layers": [{"clip": {}, "from": 3, "to": 2}]})", "rising order"},
        {R"({"layers": [{"clip": {}, "keys": [{"frame": 2}, {"frame": 1}]}]})", "rising order"},
        {R"({"layers": [{"clip": {}, "keys": [{"frame": 1, "ease": "wobble"}]}]})", "wobble"},
        {R"({"layers": [{"clip": {}, "keys": [{"frame": 1, "z": 1}]}]})", R"(unknown key "z")"},
        {R"({"layers": [{"clip": {}, "name": "a"}, {"clip": {}, "name": "a"}]})", "share a frame"},
        {R"({"layers": [{"clip": {}, "name": "m", "from": 2}, {"clip": {}, "mask": "m"}]})", R"(mask "m")"},
        {R"({"button": {}})", R"("up" is missing)"},
        {R"({}, "Bad": {})", "given twice"},
    };
    for (const auto& [clip, fault] : cases) {
        // A fresh folder for each case keeps the faults apart, so a message can only stem from the
        // text under test.
        const TempDir art;
        art.write("deep/some.clips.json", std::string(R"({"Bad": )") + clip + "}");
        // The clip is never made: the fault must surface on reading, with the file, the clip and
        // the reason in one message.
        EXPECT_THAT([&] { Library(art.path()).names(); },
                    ThrowsMessage<AssetError>(
                        AllOf(HasSubstr("some.clips.json"), HasSubstr("\"Bad\""), HasSubstr(fault))))
            << clip;
    }
}

TEST(Library, NamesReachAcrossFilesAndAreUnique) {
    const TempDir art;
    // "A" uses a clip that is defined in another file, in a subfolder, so references can be
    // resolved only once all files are known.
    art.write("a.clips.json", R"({"A": {"layers": [{"clip": "B"}]}})");
    art.write("b/b.clips.json", R"({"B": {}})");
    Library library(art.path());
    EXPECT_THAT(library.names(), testing::ElementsAre("A", "B"));
    EXPECT_THAT([&] { library.make("C"); }, ThrowsMessage<AssetError>(HasSubstr("\"C\"")));

    // Each round overwrites the same file: first a name that a.clips.json already has, then JSON
    // that breaks off, then a list where an object is needed. The message must name this file and
    // not the others.
    for (const char* text : {R"({"A": {}})", "{", "[]"}) {
        art.write("c.clips.json", text);
        EXPECT_THAT([&] { Library(art.path()).names(); },
                    ThrowsMessage<AssetError>(HasSubstr("c.clips.json")));
    }
}

// The tests share what was read between libraries (support/shared_clips.cpp): a change to the folder,
// even to a clips file of the same length written at once, must be read again.
TEST(Library, SharedClipsFollowTheirFolder) {
    const TempDir art;
    art.write("a.clips.json", R"({"A": {}})");
    // Each check builds a new Library on the same folder, because what is tested is the data
    // shared between libraries, not one library noticing a change.
    EXPECT_THAT(Library(art.path()).names(), testing::ElementsAre("A"));

    art.write("a.clips.json", R"({"B": {}})");
    EXPECT_THAT(Library(art.path()).names(), testing::ElementsAre("B"));
    art.write("b.clips.json", R"({"C": {"layers": [{"picture": "c.svg"}]}})");
    // The failed reading must not be remembered: adding the picture, with both clips files
    // untouched, is enough for the next library to succeed.
    EXPECT_THAT([&] { Library(art.path()).names(); }, ThrowsMessage<AssetError>(HasSubstr("c.svg")));
    art.write("c.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'/>");
    EXPECT_THAT(Library(art.path()).names(), testing::ElementsAre("B", "C"));
}

} // namespace
} // namespace brimlo
