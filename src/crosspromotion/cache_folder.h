// The small file layer that the cross-promotion caches share: a base folder chosen once, length-prefixed
// text files and files that each hold one encoded picture, all behind a consent right asked at every use.
#pragma once

#include "platform/files.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

class BitmapData;
class PictureLoader;

class CacheFolder {
public:
    /// Asked at the moment of each read or write; an empty one always holds.
    using Right = std::function<bool()>;

    struct Settings {
        std::string folder; ///< below the base, such as "torvane/moreApps"
        Right readRight{};  ///< for reads
        Right writeRight{}; ///< for the probe and for writes
        /// The registry's probe also refuses Apple devices.
        bool refuseAppleDevices = false;
    };

    /// Runs the probe at once, unless `externalWrite` is given (the picture cache takes the interstitial's).
    explicit CacheFolder(Settings settings, std::optional<bool> externalWrite = std::nullopt);

    /// Documents when the probe succeeded, else application storage.
    bool externalWrite() const { return m_externalWrite; }
    Folder base() const { return m_externalWrite ? Folder::Documents : Folder::Storage; }
    /// The folder and the path, without a leading "/".
    std::string pathOf(std::string_view path) const;

    /// Nothing without the right. False when the text is too long or the write failed; the old file
    /// is then whole.
    bool saveString(std::string_view text, std::string_view path, Folder folder);
    bool saveString(std::string_view text, std::string_view path) { return saveString(text, path, base()); }
    /// The empty text without the right or without the file; nothing when the file cannot be read.
    std::optional<std::string> loadString(std::string_view path, Folder folder) const;
    std::optional<std::string> loadString(std::string_view path) const { return loadString(path, base()); }

    /// PNG, or JPEG at the encoder's best quality (a picture with transparent pixels is kept as PNG
    /// under the same name). Asks the write right when `asksRight`.
    enum class Encoding { Png, Jpeg };
    bool saveBmd(const BitmapData& picture, std::string_view path, Encoding encoding, bool asksRight = true);
    /// Starts decoding the stored bytes, and calls back on a later frame with the picture, or with null
    /// when the bytes are no picture. Null without the right (when asked), the file or any bytes.
    std::shared_ptr<PictureLoader> loadBmd(std::string_view path,
                                           std::function<void(std::shared_ptr<BitmapData>)> done,
                                           bool asksRight = true) const;

private:
    bool probe() const;

    Settings m_settings;
    bool m_externalWrite = false;
};

} // namespace brimlo
