/*
 * Decoding reads the size from the file's own header first, so that `decodeImage` can refuse a
 * picture before SDL_image allocates anything for it. Only then is it decoded, brought to 32-bit
 * ARGB and premultiplied into a bitmap, shrunk by cairo if it is too long. Encoding runs the other
 * way: `toSdl` converts the pixels into an SDL surface, and `bytesWrittenBy` collects what
 * SDL_image writes. Failures reported by SDL and broken headers alike surface as `ImageError`.
 */
#include "runtime/render/image_codec.h"

#include "runtime/render/pixels.h"

#include <SDL_image.h>
#include <cairo.h>

#include <climits>

namespace brimlo {
namespace {

using namespace std::string_view_literals;

/// The signature, then the length and name of the header chunk, which has to come first.
constexpr std::string_view PNG_START = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"sv;
constexpr std::string_view JPEG_START = "\xFF\xD8"sv;
constexpr std::uint32_t JPEG_MARKER_LEAD = 0xFF;
constexpr Pixel WHITE = 0xFFFFFFFF;

struct SdlRelease {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlRelease>;

// Takes ownership of what an SDL call returned. It has to wrap the call directly, as a later SDL
// call may replace the error text.
template <class T>
SdlHandle<T> checked(T* result) {
    if (!result)
        throw ImageError(std::string("the picture cannot be handled: ") + SDL_GetError());
    return SdlHandle<T>(result);
}

// The pitch is in bytes and may include padding after the last pixel, so the step to a row is made
// in bytes. The surface must have 32-bit pixels.
std::span<std::uint32_t> rowOf(const SDL_Surface& surface, int y) {
    auto* start = static_cast<std::byte*>(surface.pixels) + std::ptrdiff_t(y) * surface.pitch;
    return {reinterpret_cast<std::uint32_t*>(start), std::size_t(surface.w)};
}

/// Reads the big-endian numbers of a file's header.
class HeaderReader {
public:
    explicit HeaderReader(std::string_view bytes) : m_rest(bytes) {}

    // Checks the length before it moves on, so a header that ends early throws instead of being
    // read past its end.
    std::string_view take(std::size_t count) {
        if (count > m_rest.size())
            throw ImageError("the picture is cut short");
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    // The cast keeps a byte such as 0xFF from being sign-extended over the bits already read. The
    // bytes 01 02 give 1 * 256 + 2 = 258; more than four would push the first ones out.
    std::uint32_t number(std::size_t byteCount) {
        std::uint32_t value = 0;
        for (const char byte : take(byteCount))
            value = value << CHAR_BIT | std::uint8_t(byte);
        return value;
    }

private:
    std::string_view m_rest;
};

struct Size {
    std::uint32_t width;
    std::uint32_t height;
};

// Braces evaluate their parts from left to right, which matters here: each call moves the reader
// on, and the width is stored first.
Size pngSize(HeaderReader header) {
    return {header.number(4), header.number(4)};
}

/// Baseline, extended or progressive, with either kind of entropy coding.
bool startsJpegFrame(std::uint32_t marker) {
    return "\xC0\xC1\xC2\xC9\xCA"sv.find(char(marker)) != std::string_view::npos;
}

/// Coding tables, the restart interval, a comment or application data.
bool precedesJpegFrame(std::uint32_t marker) {
    return "\xC4\xCC\xDB\xDD\xFE"sv.find(char(marker)) != std::string_view::npos || (marker & 0xF0) == 0xE0;
}

// Any number of 0xFF bytes may lead up to a marker: FF FF C0 yields C0.
std::uint32_t nextJpegMarker(HeaderReader& header) {
    std::uint32_t byte = header.number(1);
    const bool led = byte == JPEG_MARKER_LEAD;
    while (byte == JPEG_MARKER_LEAD)
        byte = header.number(1);
    // The decoder skips what it does not know, and might so arrive at another size than the one checked.
    if (!led || !(startsJpegFrame(byte) || precedesJpegFrame(byte)))
        throw ImageError("the picture's JPEG header is broken");
    return byte;
}

Size jpegSize(HeaderReader header) {
    constexpr std::size_t LENGTH_BYTES = 2; // a segment's length counts these too
    constexpr std::size_t PRECISION_BYTES = 1;
    // Skips whole segments up to the frame header. A stored length of 16 leaves 14 bytes to skip;
    // one of 0 or 1 is raised to 2, as the unsigned subtraction would otherwise wrap round to a
    // huge count.
    while (!startsJpegFrame(nextJpegMarker(header)))
        header.take(std::max<std::size_t>(header.number(LENGTH_BYTES), LENGTH_BYTES) - LENGTH_BYTES);
    header.take(LENGTH_BYTES + PRECISION_BYTES);
    // The height is stored before the width, so it has to be read first.
    const std::uint32_t height = header.number(2);
    return {header.number(2), height};
}

Size declaredSize(std::string_view bytes) {
    if (bytes.starts_with(PNG_START))
        return pngSize(HeaderReader(bytes.substr(PNG_START.size())));
    if (bytes.starts_with(JPEG_START))
        return jpegSize(HeaderReader(bytes.substr(JPEG_START.size())));
    throw ImageError("the picture is neither a PNG nor a JPEG");
}

std::shared_ptr<BitmapData> toBitmap(SdlHandle<SDL_Surface> decoded, bool transparent, int largestSide) {
    const auto argb = checked(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // Frees the decoded picture before the bitmap is allocated, so that three copies never exist
    // at once.
    decoded.reset();
    // Never enlarges. A picture of 4000 x 3000 with a limit of 1000 gets 0.25 and becomes 1000 x
    // 750.
    const double scale = std::min(1.0, double(largestSide) / std::max(argb->w, argb->h));
    if (scale == 1) {
        auto bitmap = std::make_shared<BitmapData>(argb->w, argb->h, transparent);
        const PixelRows rows(bitmap->surface());
        for (int y = 0; y < rows.height(); ++y)
            std::ranges::transform(rowOf(*argb, y), rows[y].begin(), premultiplied);
        bitmap->markChanged();
        return bitmap;
    }
    // Scaled straight from the converted pixels, so that no bitmap of the full size is ever made.
    for (int y = 0; y < argb->h; ++y)
        std::ranges::transform(rowOf(*argb, y), rowOf(*argb, y).begin(), premultiplied);
    // Cairo uses the SDL pixels in place, without a copy, which is why they were premultiplied
    // there. `argb` must outlive this surface, and does, being declared before it.
    const Surface full(cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(argb->pixels), CAIRO_FORMAT_ARGB32, argb->w, argb->h, argb->pitch));
    auto bitmap = std::make_shared<BitmapData>(std::max(1, int(std::lround(argb->w * scale))),
                                               std::max(1, int(std::lround(argb->h * scale))), transparent);
    {
        const Context context = makeContext(bitmap->surface());
        // Each direction has its own factor because the sides were rounded: 1000 x 333 shrunk to
        // 100 x 33 needs 33 / 333 rather than 0.1 to fill the bitmap exactly.
        cairo_scale(context.get(), double(bitmap->width()) / argb->w, double(bitmap->height()) / argb->h);
        cairo_set_source_surface(context.get(), full.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_GOOD);
        cairo_paint(context.get());
    }
    bitmap->markChanged();
    return bitmap;
}

SdlHandle<SDL_Surface> toSdl(const BitmapData& image, Argb (*convert)(Pixel)) {
    constexpr int DEPTH = 32;
    auto surface = checked(
        SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), DEPTH, SDL_PIXELFORMAT_ARGB8888));
    const PixelRows rows(image.surface());
    for (int y = 0; y < rows.height(); ++y)
        std::ranges::transform(rows[y], rowOf(*surface, y).begin(), convert);
    return surface;
}

/// Collects what `save` writes to a stream; SDL's own memory streams cannot grow.
std::string bytesWrittenBy(const auto& save) {
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    // SDL_image calls this from C code, through which no exception may pass. Returning `count`
    // reports everything as written.
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) noexcept {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream.seek = [](SDL_RWops*, Sint64, int) noexcept { return Sint64{-1}; };
    if (save(&stream) != 0)
        throw ImageError(std::string("the picture cannot be encoded: ") + SDL_GetError());
    return bytes;
}

} // namespace

std::shared_ptr<BitmapData> decodeImage(std::string_view bytes, int largestSide, std::int64_t mostPixels) {
    const auto [width, height] = declaredSize(bytes);
    // The product is taken in 64 bits, since two 32-bit sides can overflow 32.
    if (!BitmapData::allowsSize(width, height) || std::int64_t(width) * height > mostPixels)
        throw ImageError("a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                         " pixels is refused");
    const bool png = bytes.starts_with(PNG_START);
    // The stream reads `bytes` in place, so they must stay alive until decoding is done.
    const auto stream =
        checked(SDL_RWFromConstMem(bytes.data(), int(std::min<std::size_t>(bytes.size(), INT_MAX))));
    auto decoded = checked(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    return toBitmap(std::move(decoded), png, std::max(1, largestSide));
}

std::string encodePng(const BitmapData& image) {
    const auto surface = toSdl(image, unpremultiplied);
    // The last argument of 0 leaves the stream open: it lives on the stack of `bytesWrittenBy` and
    // has no close function.
    return bytesWrittenBy([&](SDL_RWops* stream) { return IMG_SavePNG_RW(surface.get(), stream, 0); });
}

std::string encodeJpeg(const BitmapData& image, int quality) {
    const auto surface = toSdl(image, [](Pixel pixel) { return over(pixel, WHITE); });
    return bytesWrittenBy([&](SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface.get(), stream, 0, std::clamp(quality, 1, 100));
    });
}

} // namespace brimlo
