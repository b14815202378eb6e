/*
 * Stores texts and pictures below one folder of the platform's file store. Paths go through
 * `pathOf`, and the rights in the settings are asked at the time of the call, so a right granted
 * later takes effect without a new object. Whether writing works at all is found out once, at
 * construction, by `probe`. Picture methods turn file errors into false or null.
 */
#include "crosspromotion/cache_folder.h"

#include "crosspromotion/picture_loader.h"
#include "platform/device.h"
#include "runtime/render/image_codec.h"
#include "runtime/runtime.h"
#include "webgame/services/length_prefixed_text.h"

namespace brimlo {

namespace {

constexpr std::size_t LARGEST_PICTURE_FILE = std::size_t{16} << 20;
/// The service keeps no larger picture, and decoding one would take more than a frame.
constexpr std::int64_t MOST_PICTURE_PIXELS = std::int64_t{2048} * 1024;

constexpr std::string_view PROBE_FILE = "support.tss";
/// The encoder's best.
constexpr int JPEG_QUALITY = 100;

Files& files() {
    return runtime().platform().files;
}

// With no callback set, the right counts as given.
bool holds(const CacheFolder::Right& right) {
    return !right || right();
}

bool isAppleDevice() {
    const std::string& manufacturer = runtime().platform().device.facts().manufacturer;
    return manufacturer.find("Mac") != std::string::npos || manufacturer.find("iOS") != std::string::npos;
}

/// JPEG has no transparency, so a picture that needs it would come back with its clear parts filled.
bool hasTransparentPixels(const BitmapData& picture) {
    if (!picture.transparent())
        return false;
    // Stops at the first pixel whose top byte, its alpha, is below 0xFF, so a fully opaque picture
    // costs a pass over all its pixels.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((picture.pixel(x, y) >> 24) != 0xFF)
                return true;
        }
    }
    return false;
}

} // namespace

// A given `externalWrite` spares the trial write. `probe` reads `m_settings`, so that member has
// to be initialised first.
CacheFolder::CacheFolder(Settings settings, std::optional<bool> externalWrite)
    : m_settings(std::move(settings)), m_externalWrite(externalWrite ? *externalWrite : probe()) {}

std::string CacheFolder::pathOf(std::string_view path) const {
    // Strips leading slashes so that the join has exactly one: in a folder "cache", "//a/b.png"
    // becomes "cache/a/b.png".
    while (path.starts_with('/'))
        path.remove_prefix(1);
    return m_settings.folder + "/" + std::string(path);
}

bool CacheFolder::probe() const {
    if (!holds(m_settings.writeRight))
        return false;
    if (m_settings.refuseAppleDevices && isAppleDevice())
        return false;
    try {
        // Tries a real write of an empty file, after the checks above, so a refusal there touches
        // no file. The probe file is left in place.
        files().write(Folder::Documents, pathOf(PROBE_FILE), "");
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool CacheFolder::saveString(std::string_view text, std::string_view path, Folder folder) {
    if (!holds(m_settings.writeRight))
        return false;
    return writeLengthPrefixedText(files(), folder, pathOf(path), text);
}

std::optional<std::string> CacheFolder::loadString(std::string_view path, Folder folder) const {
    // A refused read gives an empty text, not an empty optional.
    if (!holds(m_settings.readRight))
        return std::string();
    return readLengthPrefixedText(files(), folder, pathOf(path));
}

bool CacheFolder::saveBmd(const BitmapData& picture, std::string_view path, Encoding encoding,
                          bool asksRight) {
    if (asksRight && !holds(m_settings.writeRight))
        return false;
    try {
        // A picture with see-through pixels is written as PNG even when JPEG was asked for, under
        // the same path, so a file's ending need not match its contents.
        const bool png = encoding == Encoding::Png || hasTransparentPixels(picture);
        files().write(base(), pathOf(path), png ? encodePng(picture) : encodeJpeg(picture, JPEG_QUALITY));
        return true;
    } catch (const FileError&) {
        return false;
    } catch (const ImageError&) {
        return false;
    }
}

std::shared_ptr<PictureLoader> CacheFolder::loadBmd(std::string_view path,
                                                    std::function<void(std::shared_ptr<BitmapData>)> done,
                                                    bool asksRight) const {
    // On this and the other null returns `done` is not called, so the caller has to handle null
    // itself.
    if (asksRight && !holds(m_settings.readRight))
        return nullptr;
    std::optional<std::string> bytes;
    try {
        bytes = files().read(base(), pathOf(path));
    } catch (const FileError&) {
        return nullptr;
    }
    // Larger than any answer the service takes in, so no picture it stored: it counts as missing.
    if (!bytes || bytes->empty() || bytes->size() > LARGEST_PICTURE_FILE)
        return nullptr;
    auto loader = std::make_shared<PictureLoader>(INT_MAX, MOST_PICTURE_PIXELS);
    // Set before the bytes are handed over, so the callback is in place even if loading ends at
    // once.
    loader->onDone(std::move(done));
    loader->loadBytes(std::move(*bytes));
    return loader;
}

} // namespace brimlo
