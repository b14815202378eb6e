#include "crosspromotion/pic_loader.h"

#include "crosspromotion/picture_loader.h"
#include "crosspromotion/zen_tiq.h"
#include "privacy/advert_consent.h"
#include "runtime/core/event_loop.h"
#include "runtime/display/bitmap.h"
#include "runtime/render/bitmap_data.h"
#include "runtime/render/image_codec.h"
#include "runtime/runtime.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace brimlo {

namespace {

/// The pictures of the default look, which need no download.
struct BuiltInPicture {
    std::string_view reference;
    std::string_view file;
};

constexpr std::array BUILT_IN_PICTURES{
    BuiltInPicture{"frame_default_150", "DsIntrsFrame150.png"},
    BuiltInPicture{"frame_default_177", "DsIntrsFrame177.png"},
    BuiltInPicture{"close_default_150", "DsIntrsBtnClose150.png"},
    BuiltInPicture{"close_default_177", "DsIntrsBtnClose177.png"},
    BuiltInPicture{PicLoader::ADS_DEFAULT, "DsIntrsADS.png"},
};

constexpr std::string_view BUILT_IN_FOLDER = "art/crosspromotion";
/// The interstitial fills the design at most, 1280 units wide: twice that covers a large screen.
constexpr int LARGEST_SIDE = 2048;
/// The local frames reach 1869 x 844; a larger picture would take more than a frame to decode.
constexpr std::int64_t MOST_PIXELS = std::int64_t{LARGEST_SIDE} * 1024;

/// The cached pictures belong to the player's storage choice, as the other caches do.
bool storageAllowed() {
    return AdvertConsent::exists() && AdvertConsent::instance().storageSupported();
}

std::shared_ptr<BitmapData> readBuiltIn(const BuiltInPicture& picture) {
    const auto path = runtime().assets() / BUILT_IN_FOLDER / picture.file;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    try {
        return decodeImage(bytes.str());
    } catch (const ImageError& error) {
        ZenTiq::debugLog("no built-in picture " + path.string() + ": " + error.what());
        return nullptr;
    }
}

} // namespace

struct PicLoader::State : Owner {
    /// The size asked for a bitmap by its latest request; -1 keeps the picture's own.
    struct Size {
        int width = -1;
        int height = -1;
    };

    /// One reference in the download queue.
    struct Download {
        std::string reference;
        bool loaded = false;
        int framesToWait = 0;
        int tries = 0;
        std::shared_ptr<PictureLoader> loader{};
    };

    /// What one bitmap waits for: only its latest request counts, so that a picture of an older layout
    /// that arrives late does not cover the newer one.
    struct Wait {
        std::weak_ptr<Bitmap> bitmap;
        std::string reference;
        Size size;
    };

    explicit State(bool externalWrite)
        : folder({.folder = std::string(FOLDER), .readRight = storageAllowed, .writeRight = storageAllowed},
                 externalWrite) {
        ticker->addListener(Event::ENTER_FRAME, {this, &State::onFrame});
    }

    /// A built-in picture counts as in memory from the start, but is decoded only when it is first
    /// asked for: the frames are large, and a screen uses the pictures of one ratio only.
    std::shared_ptr<BitmapData> inMemory(const std::string& reference) {
        if (const auto found = pictures.find(reference); found != pictures.end())
            return found->second;
        const auto builtIn = std::ranges::find(BUILT_IN_PICTURES, reference, &BuiltInPicture::reference);
        if (builtIn == BUILT_IN_PICTURES.end())
            return nullptr;
        auto picture = readBuiltIn(*builtIn);
        if (picture)
            pictures[reference] = picture;
        return picture;
    }

    ~State() override { ticker->discard(); }

    void wait(Bitmap& bitmap, Size size, const std::string& reference) {
        waits[bitmap.id()] = {share(bitmap), reference, size};
        if (!diskReads.contains(reference))
            tryLoadFromDisk(reference);
    }

    void tryLoadFromDisk(const std::string& reference) {
        std::shared_ptr<PictureLoader> loader;
        try {
            loader = folder.loadBmd(fileName(reference),
                                    [this, reference](const std::shared_ptr<BitmapData>& picture) {
                                        readFromDisk(reference, picture);
                                    });
        } catch (const FileError& error) {
            ZenTiq::debugLog(std::string("picture file unreadable: ") + error.what());
        }
        if (loader)
            diskReads[reference] = std::move(loader);
        else
            startURL(reference);
    }

    void readFromDisk(const std::string& reference, const std::shared_ptr<BitmapData>& picture) {
        if (const auto found = diskReads.find(reference); found != diskReads.end()) {
            retire(found->second); // its own callback is running
            diskReads.erase(found);
        }
        if (!picture)
            return startURL(reference); // bytes that are no picture count as no file
        pictures[reference] = picture;
        deliver(reference, picture);
    }

    void startURL(const std::string& reference) {
        if (std::ranges::find(queue, reference, &Download::reference) == queue.end())
            queue.push_back({reference});
    }

    void onFrame() {
        for (std::size_t index = queue.size(); index-- > 0;) {
            Download& entry = queue[index];
            if (entry.loaded) {
                queue.erase(queue.begin() + std::ptrdiff_t(index));
                continue;
            }
            if (--entry.framesToWait > 0)
                continue;
            if (++entry.tries > LOADER_MAX_TRY) {
                queue.erase(queue.begin() + std::ptrdiff_t(index));
                continue;
            }
            entry.framesToWait = entry.tries * LOADER_DELAY;
            startLoadPic(entry);
        }
    }

    void startLoadPic(Download& entry) {
        if (!entry.loader)
            entry.loader = std::make_shared<PictureLoader>(LARGEST_SIDE, MOST_PIXELS);
        const std::string reference = entry.reference;
        entry.loader->onDone([this, reference](const std::shared_ptr<BitmapData>& picture) {
            picLoadedFromServer(reference, picture);
        });
        entry.loader->onFailed([reference](const std::string& error) {
            ZenTiq::debugLog("picture not loaded: " + reference + " " + error);
        });
        entry.loader->load(reference);
    }

    void picLoadedFromServer(const std::string& reference, const std::shared_ptr<BitmapData>& picture) {
        const auto entry = std::ranges::find(queue, reference, &Download::reference);
        if (entry == queue.end())
            return;
        if (!picture) {
            ZenTiq::debugLog("not a picture: " + reference);
            return; // the next attempt may fare better
        }
        pictures[reference] = picture;
        entry->loaded = true;
        save(reference, *picture);
        deliver(reference, picture);
    }

    void save(const std::string& reference, const BitmapData& picture) {
        try {
            if (!folder.saveBmd(picture, fileName(reference), CacheFolder::Encoding::Jpeg))
                ZenTiq::debugLog("picture not cached: " + reference);
        } catch (const FileError& error) {
            ZenTiq::debugLog(std::string("picture not cached: ") + error.what());
        }
    }

    void deliver(const std::string& reference, const std::shared_ptr<BitmapData>& picture) {
        for (auto wait = waits.begin(); wait != waits.end();) {
            if (wait->second.reference != reference) {
                ++wait;
                continue;
            }
            if (const auto bitmap = wait->second.bitmap.lock())
                show(*bitmap, picture, wait->second.size);
            wait = waits.erase(wait);
        }
    }

    static void show(Bitmap& bitmap, const std::shared_ptr<BitmapData>& picture, Size size) {
        bitmap.setData(picture);
        if (size.width >= 0)
            bitmap.setScaleX(size.width / double(picture->width()));
        if (size.height >= 0)
            bitmap.setScaleY(size.height / double(picture->height()));
    }

    CacheFolder folder;
    std::map<std::string, std::shared_ptr<BitmapData>> pictures;
    std::map<std::uint64_t, Wait> waits; ///< by the bitmap's id
    std::vector<Download> queue;
    std::map<std::string, std::shared_ptr<PictureLoader>> diskReads;
    /// Never shown: it only hears the frames.
    std::shared_ptr<Sprite> ticker = std::make_shared<Sprite>();
};

PicLoader::PicLoader(bool externalWrite) : m_state(std::make_unique<State>(externalWrite)) {}

PicLoader::~PicLoader() = default;

void PicLoader::replaceBmd(Bitmap& bitmap, int width, int height, const std::string& reference) {
    if (reference.empty())
        return;
    const auto picture = m_state->inMemory(reference);
    if (!picture)
        return m_state->wait(bitmap, {width, height}, reference);
    m_state->waits.erase(bitmap.id());
    State::show(bitmap, picture, {width, height});
}

std::string PicLoader::fileName(std::string_view reference) {
    std::string name(reference);
    for (char& letter : name) {
        if (letter == ':')
            letter = '@';
        else if (letter == '/')
            letter = '#';
        else if (letter == '.')
            letter = '$';
    }
    return name;
}

std::shared_ptr<BitmapData> PicLoader::inMemory(const std::string& reference) const {
    return m_state->inMemory(reference);
}

} // namespace brimlo
