/*
 * Maps the app's folders to directories and reports the system's errors as FileError. Each path
 * given by a caller passes through resolve, which refuses those that could leave the folder,
 * before the disk is touched. Writes go to a temporary file in the staging directory and are then
 * renamed over the target, so a reader finds either the old content or the new. Staged files left
 * by an interrupted run are cleared at the next start.
 */
#include "host/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace brimlo {

namespace fs = std::filesystem;

namespace {

// Files are written here first, outside the app's folders, so that a listing never shows half a file.
constexpr std::string_view STAGING_DIRECTORY = "staging";
// A younger file may belong to a second copy of the app that is writing right now.
constexpr std::chrono::hours ABANDONED_AFTER{1};
constexpr std::size_t READ_BLOCK_BYTES = 16384;

/// Makes a system call, again if a signal interrupted it, and throws when it fails.
template <class Call>
auto checked(Call call) {
    // The call must return a negative number and set errno on failure, as POSIX calls do; zero
    // counts as success.
    for (;;) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category());
    }
}

/// Runs `operation`, turning the system's errors into a `FileError` that names the file.
template <class Operation>
auto reportingOn(const fs::path& file, Operation operation) {
    // Catches the file system library's exceptions as well, since they derive from
    // std::system_error.
    try {
        return operation();
    } catch (const std::system_error& error) {
        throw FileError(file.string() + ": " + error.code().message());
    }
}

class OpenFile {
public:
    explicit OpenFile(int descriptor) : m_descriptor(descriptor) {}
    explicit OpenFile(const fs::path& file)
        : OpenFile(checked([&] { return ::open(file.c_str(), O_RDONLY | O_CLOEXEC); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(m_descriptor); }

    std::string readAll() const {
        std::string bytes;
        std::array<char, READ_BLOCK_BYTES> block{};
        // A read may return less than a full block; only a count of zero means the end of the
        // file.
        while (const auto count = checked([&] { return ::read(m_descriptor, block.data(), block.size()); }))
            bytes.append(block.data(), count);
        return bytes;
    }

    void writeAll(std::string_view bytes) const {
        // A write may take only part of the bytes, so the rest is offered again until none are
        // left.
        while (!bytes.empty())
            bytes.remove_prefix(checked([&] { return ::write(m_descriptor, bytes.data(), bytes.size()); }));
    }

    bool trySync() const { return ::fsync(m_descriptor) == 0; }
    void sync() const {
        checked([&] { return ::fsync(m_descriptor); });
    }

private:
    int m_descriptor;
};

void replaceAtomically(const fs::path& file, std::string_view bytes, const fs::path& staging) {
    // mkostemp replaces the six X's in place, so afterwards this string holds the real name for
    // the rename or the clean-up.
    std::string staged = (staging / "XXXXXX").string();
    const OpenFile output(checked([&] { return ::mkostemp(staged.data(), O_CLOEXEC); }));
    try {
        output.writeAll(bytes);
        // Must come before the rename; otherwise a power cut could leave the new name pointing to
        // content that never reached the disk.
        output.sync();
        // Replaces an existing file in one step. This works only within one file system, which is
        // why staging lies in the data directory.
        fs::rename(staged, file);
    } catch (const std::system_error&) {
        ::unlink(staged.c_str());
        throw;
    }
    // Makes the rename survive a power cut. Not every file system can do it, and the file is whole anyway.
    OpenFile(file.parent_path()).trySync();
}

void removeAbandonedFiles(const fs::path& staging) {
    const auto cutOff = fs::file_time_type::clock::now() - ABANDONED_AFTER;
    std::error_code ignored;
    // When the staging directory does not exist yet, the error is ignored and the loop has nothing
    // to visit.
    for (const auto& entry : fs::directory_iterator(staging, ignored)) {
        if (entry.last_write_time(ignored) < cutOff)
            fs::remove(entry, ignored);
    }
}

// Accepts "saves/a.json" but refuses "", ".", "/a" and "a/../b", even though the last would stay
// inside. Were "." let through, remove would delete the whole folder. A zero byte is refused
// because system calls would cut the path there.
bool leadsInside(std::string_view path) {
    const fs::path given(path);
    const fs::path normal = given.lexically_normal();
    return path.find('\0') == std::string_view::npos && given.is_relative() && !normal.empty() &&
           normal != "." && std::find(given.begin(), given.end(), "..") == given.end();
}

} // namespace

// The absolute path keeps the folders in place if the working directory changes later.
DiskFiles::DiskFiles(const fs::path& dataDir) : m_dataDir(fs::absolute(dataDir)) {
    removeAbandonedFiles(m_dataDir / STAGING_DIRECTORY);
}

bool DiskFiles::exists(Folder folder, std::string_view path) const {
    const fs::path file = resolve(folder, path);
    return reportingOn(file, [&] { return fs::exists(file); });
}

// Only a missing file gives no value. Anything else that prevents reading, such as a path that
// names a directory, throws a FileError.
std::optional<std::string> DiskFiles::read(Folder folder, std::string_view path) const {
    if (!exists(folder, path))
        return std::nullopt;
    const fs::path file = resolve(folder, path);
    return reportingOn(file, [&] { return OpenFile(file).readAll(); });
}

void DiskFiles::write(Folder folder, std::string_view path, std::string_view bytes) {
    const fs::path file = resolve(folder, path);
    const fs::path staging = m_dataDir / STAGING_DIRECTORY;
    reportingOn(file, [&] {
        // Both directories must exist first: staging for the temporary file, the parent for the
        // rename.
        fs::create_directories(file.parent_path());
        fs::create_directories(staging);
        replaceAtomically(file, bytes, staging);
    });
}

// An empty name means the folder itself, which resolve would refuse. A missing directory gives an
// empty list, and sorting is needed because the disk's order is unspecified.
std::vector<std::string> DiskFiles::list(Folder folder, std::string_view directory) const {
    const fs::path listed = directory.empty() ? rootOf(folder) : resolve(folder, directory);
    return reportingOn(listed, [&] {
        std::vector<std::string> names;
        if (fs::exists(listed)) {
            for (const auto& entry : fs::directory_iterator(listed))
                names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    });
}

// Replaces an existing target file. Errors name the source, even when the target caused them.
void DiskFiles::rename(Folder folder, std::string_view from, std::string_view to) {
    const fs::path source = resolve(folder, from);
    const fs::path target = resolve(folder, to);
    reportingOn(source, [&] {
        fs::create_directories(target.parent_path());
        fs::rename(source, target);
    });
}

// Deletes a directory with all its contents; a missing path is no error.
void DiskFiles::remove(Folder folder, std::string_view path) {
    const fs::path file = resolve(folder, path);
    reportingOn(file, [&] { fs::remove_all(file); });
}

fs::path DiskFiles::rootOf(Folder folder) const {
    switch (folder) {
    case Folder::Documents:
        return m_dataDir / "documents";
    case Folder::User:
        return m_dataDir / "user";
    case Folder::Storage:
        break;
    }
    return m_dataDir / "storage";
}

fs::path DiskFiles::resolve(Folder folder, std::string_view path) const {
    if (!leadsInside(path))
        throw FileError("\"" + std::string(path) + "\" is not a path inside the app's folder");
    return rootOf(folder) / path;
}

} // namespace brimlo
