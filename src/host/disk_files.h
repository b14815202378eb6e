// The app's folders as directories of one data directory on the disk.
#pragma once

#include "platform/files.h"

#include <filesystem>

namespace brimlo {

/// Directories are made by the first write that needs them.
class DiskFiles : public Files {
public:
    explicit DiskFiles(const std::filesystem::path& dataDir);

    bool exists(Folder folder, std::string_view path) const override;
    std::optional<std::string> read(Folder folder, std::string_view path) const override;
    void write(Folder folder, std::string_view path, std::string_view bytes) override;
    std::vector<std::string> list(Folder folder, std::string_view directory) const override;
    void rename(Folder folder, std::string_view from, std::string_view to) override;
    void remove(Folder folder, std::string_view path) override;

private:
    std::filesystem::path rootOf(Folder folder) const;
    std::filesystem::path resolve(Folder folder, std::string_view path) const;

    std::filesystem::path m_dataDir;
};

} // namespace brimlo
