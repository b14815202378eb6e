/*
 * Exercises DiskFiles on a real temporary folder: bytes go in by write and are checked by read and
 * list, including after a write was cut short. The last two tests rely on a save replacing the old
 * file as a whole, one by killing a writing process and the other by capping the file size.
 */
#include "host/disk_files.h"

#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace brimlo {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct DiskFilesTest : testing::Test {
    // Declared before files, so the folder exists when DiskFiles is built and outlives it.
    TempDir dir;
    DiskFiles files{dir.path()};
};

TEST_F(DiskFilesTest, KeepsBytesInSeparateFolders) {
    // The s suffix keeps the leading zero byte; a plain literal would end there and give an empty
    // string.
    const std::string bytes = "\0\xff\r\n"s + std::string(100'000, 'x');
    files.write(Folder::Storage, "cache/b.png", bytes);
    files.write(Folder::Storage, "cache/a.png", "");
    files.write(Folder::Documents, "cache/b.png", "other");

    EXPECT_EQ(files.read(Folder::Storage, "cache/b.png"), bytes);
    EXPECT_EQ(files.read(Folder::User, "cache/b.png"), std::nullopt);
    EXPECT_THAT(files.list(Folder::Storage, "cache"), ElementsAre("a.png", "b.png"));
    EXPECT_THAT(files.list(Folder::User, ""), IsEmpty());
    // A folder in the file's place is an error, while a missing file is just nullopt.
    EXPECT_THROW(files.read(Folder::Storage, "cache"), FileError);

    files.remove(Folder::Storage, "cache");
    // Removing what is already gone must not throw.
    files.remove(Folder::Storage, "cache");
    EXPECT_THAT(files.list(Folder::Storage, ""), IsEmpty());
    EXPECT_EQ(files.read(Folder::Documents, "cache/b.png"), "other");
}

TEST_F(DiskFilesTest, RefusesPathsThatLeaveTheFolder) {
    files.write(Folder::Storage, "a/file", "kept");
    const std::string absolute = (dir.path() / "x").string();
    // "a/.." stays inside but names the folder itself, so it is refused as well. The last path
    // hides ".." before a zero byte, where a system call would stop reading.
    for (const std::string& path : {"../x"s, "a/../../x"s, "a/.."s, absolute, ""s, "."s, "./"s, "..\0x"s}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(files.write(Folder::Storage, path, "x"), FileError);
        EXPECT_THROW(files.read(Folder::Storage, path), FileError);
        EXPECT_THROW(files.rename(Folder::Storage, "a/file", path), FileError);
        EXPECT_THROW(files.remove(Folder::Storage, path), FileError);
    }
    EXPECT_THROW(files.list(Folder::Storage, ".."), FileError);
    EXPECT_EQ(files.read(Folder::Storage, "a/file"), "kept");
}

TEST_F(DiskFilesTest, AKilledWriterLeavesTheOldBytesOrTheNew) {
    const std::string first(2'000'000, 'a');
    const std::string second(3'000'000, 'b');
    files.write(Folder::Storage, "save", first);
    // Delays from 1 to 20 ms make the kill land at different moments of a write.
    for (int delay = 1; delay <= 20; ++delay) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            for (;;) { // the child writes until it is killed
                files.write(Folder::Storage, "save", second);
                files.write(Folder::Storage, "save", first);
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        kill(writer, SIGKILL);
        // Waiting for the child's end means that nothing writes any more when the file is read.
        waitpid(writer, nullptr, 0);

        const auto saved = files.read(Folder::Storage, "save");
        ASSERT_TRUE(saved == first || saved == second) << "killed after " << delay << " ms";
        ASSERT_THAT(files.list(Folder::Storage, ""), ElementsAre("save"));
    }
}

TEST_F(DiskFilesTest, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoLitter) {
    files.write(Folder::Storage, "save", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, since an ordinary process could not raise it again
    // afterwards.
    const rlimit tight{1000, usual.rlim_max};

    // Passing the size limit raises SIGXFSZ, which would end the process; ignored, it leaves the
    // write to fail with an error.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(files.write(Folder::Storage, "save", std::string(5000, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(files.read(Folder::Storage, "save"), "old");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "staging"));
}

} // namespace
} // namespace brimlo
