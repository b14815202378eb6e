/*
 * Starts the real programs with good and bad options, displays, assets and limits, and checks the
 * exit status and what they print. A refusal must be a single line on the error stream that names
 * the cause, with nothing on the output; expectRefusal holds that rule for most of the tests.
 */
#include "host/assets_folder.h"
#include "support/drive.h"
#include "support/process.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sys/resource.h>

namespace brimlo {
namespace {

using testing::HasSubstr;

void expectRefusal(Process&& process, const std::string& naming) {
    const Process::Ending ending = process.finish();
    EXPECT_GT(ending.status, 0) << naming;
    EXPECT_THAT(ending.errors, HasSubstr(naming));
    EXPECT_EQ(std::ranges::count(ending.errors, '\n'), 1) << ending.errors;
    EXPECT_EQ(ending.output, "");
}

TEST(StartUp, AWrongOptionIsNamedInOneLine) {
    // The message must name the option even where only its value is wrong. The sizes cover a
    // missing height, a zero width and one that is too large, and /dev/null exists but is no
    // folder.
    const std::vector<std::vector<std::string>> cases{{"--colour"},
                                                      {"--device", "toaster"},
                                                      {"--window", "1280"},
                                                      {"--window", "0x5"},
                                                      {"--window", "99999x10"},
                                                      {"--seed", "-1"},
                                                      {"--seed"},
                                                      {"--language", "../en"},
                                                      {"--site", "http://example.com"},
                                                      {"--data-dir", "/dev/null"}};
    for (const auto& arguments : cases)
        expectRefusal(Process("brimlo-drive", arguments), arguments[0]);
    expectRefusal(Process("brimlo", {"--window", "big"}), "--window");
}

TEST(StartUp, GoodOptionsNeedNoDisplay) {
    const TempDir data;
    // The data folder "new" does not exist yet, and that must not count as an error.
    EXPECT_EQ(
        Process("brimlo-drive", {"--device", "ios", "--data-dir", data.path() / "new", "--site",
                                 "http://127.0.0.1:9/", "--language", "pt-BR", "--seed", "0", "--trace"})
            .finish()
            .status,
        0);
    for (const auto& [option, printed] : {std::pair{"--help", "--data-dir"}, {"--version", "brimlo "}}) {
        const Process::Ending ending = Process("brimlo", {option}).finish();
        EXPECT_EQ(ending.status, 0);
        EXPECT_THAT(ending.output, HasSubstr(printed));
    }
}

TEST(StartUp, WithoutADisplayTheRemedyIsNamed) {
    expectRefusal(Process("brimlo", {}), "DISPLAY");
    expectRefusal(Process("brimlo", {}, {"DISPLAY=:4321"}), "DISPLAY");
}

TEST(StartUp, ABrokenOrMissingAssetIsNamed) {
    const TempDir assets;
    std::filesystem::copy(assetsFolder() / "art", assets.path() / "art",
                          std::filesystem::copy_options::recursive);
    // SDL's dummy video driver needs no display, so brimlo gets as far as its assets instead of
    // stopping at the missing display.
    const std::vector<std::string> environment{"BRIMLO_ASSETS=" + assets.path().string(),
                                               "SDL_VIDEODRIVER=dummy"};
    const auto backdrop = assets.write("art/preloader/backdrop.svg", "<svg");
    expectRefusal(Process("brimlo-drive", {}, environment), "backdrop.svg");
    std::filesystem::remove(backdrop);
    expectRefusal(Process("brimlo", {}, environment), "backdrop.svg");
    expectRefusal(Process("brimlo-drive", {}, {"BRIMLO_ASSETS=/no/assets"}), "/no/assets");
}

TEST(StartUp, AFileSizeLimitFailsTheWritesAndTheGameGoesOn) {
    const TempDir data;
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // The limit is the game's alone: it is lifted again here as soon as the game has started.
    const rlimit nothing{0, limit.rlim_max};
    // A child process inherits the limit when it starts. Only the soft limit drops to zero; the
    // hard one stays, or this process could not raise it again. By default a write over the limit
    // also kills the writer with SIGXFSZ, so the status of 0 at the end shows that the game
    // survived.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &nothing), 0);
    Drive game({"--data-dir", data.path()});
    setrlimit(RLIMIT_FSIZE, &limit);
    game.send("tick 300");
    EXPECT_EQ(game.finish().status, 0);
}

} // namespace
} // namespace brimlo
