// The files that the app keeps between runs.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brimlo {

enum class Folder { Storage, Documents, User };

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A path is relative to its folder, with "/" between its parts. Every operation throws `FileError` when
/// it fails, and for a path that would leave the folder.
class Files {
public:
    virtual ~Files() = default;

    virtual bool exists(Folder folder, std::string_view path) const = 0;
    /// Nothing when there is no such file.
    virtual std::optional<std::string> read(Folder folder, std::string_view path) const = 0;
    /// Makes the directories on the way. Whatever happens, the file holds the old bytes or the new.
    virtual void write(Folder folder, std::string_view path, std::string_view bytes) = 0;
    /// The sorted names in a directory ("" is the folder itself); none when it does not exist.
    virtual std::vector<std::string> list(Folder folder, std::string_view directory) const = 0;
    virtual void rename(Folder folder, std::string_view from, std::string_view to) = 0;
    /// Removes a file, or a directory with all that it holds. A missing one is no error.
    virtual void remove(Folder folder, std::string_view path) = 0;
};

} // namespace brimlo
