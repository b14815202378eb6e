/*
 * Reads an SVG file into a librsvg document, draws it, rasterises it at a given scale, and answers
 * whether a point lies on its ink. The document can be dropped to save memory: drawing goes
 * through `document`, which parses the file again when needed and reports the use to
 * `ParsedDocuments`. Hit tests need no document once the coverage, a coarse grid of inked cells,
 * has been measured. That grid comes either from a raster made for it or from one that already
 * exists.
 */
#include "runtime/render/svg_image.h"

#include "runtime/core/asset_error.h"
#include "runtime/render/parsed_documents.h"
#include "runtime/render/pixels.h"

#include <librsvg/rsvg.h>

namespace brimlo {

namespace {

constexpr double COVERAGE_SIDE = 640;
/// Fainter ink, as at the rim of a soft shadow, is not hit.
constexpr std::uint32_t LEAST_HIT_ALPHA = 16;
/// Measured over the game's art: its parsed documents take about fourteen times the bytes of the files.
constexpr std::size_t PARSED_BYTES_PER_FILE_BYTE = 14;

// Frees the error, so the message is copied first. Without a line break `find` gives `npos`, and
// the whole message is returned.
std::string takeFirstLine(GError* error) {
    const std::string message = error ? error->message : "unknown fault";
    g_clear_error(&error);
    return message.substr(0, message.find('\n'));
}

} // namespace

void SvgImage::Release::operator()(RsvgHandle* handle) const {
    g_object_unref(handle);
}

// Members are initialised in the order of their declaration, so `m_file` and `m_handle` must be
// declared before `m_fileBytes`: `parse` reads the one and fills the other.
SvgImage::SvgImage(std::filesystem::path file, std::weak_ptr<ParsedDocuments> documents)
    : m_file(std::move(file)), m_documents(std::move(documents)), m_fileBytes(parse()) {
    gboolean hasViewBox = FALSE;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(m_handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &box);
    m_bounds = {box.x, box.y, box.width, box.height};
    if (!hasViewBox || m_bounds.empty())
        throw AssetError(m_file, "the picture has no viewBox");
    // A constructor that throws runs no destructor, so an image entered before the check above
    // would leave its pointer behind in `ParsedDocuments`.
    document(); // counted as used only once it is known to be sound
}

SvgImage::~SvgImage() {
    // An image can outlive the budget it was counted in, hence the weak pointer.
    if (const auto documents = m_documents.lock())
        documents->remove(*this);
}

std::size_t SvgImage::documentBytes() const {
    return m_fileBytes * PARSED_BYTES_PER_FILE_BYTE;
}

RsvgHandle& SvgImage::document() const {
    if (!m_handle)
        parse();
    // This may let go of other images' documents but not of this one, which becomes the newest
    // entry. The reference returned should not be kept, since a later use of another image can
    // push this document out.
    if (const auto documents = m_documents.lock())
        documents->use(*this);
    return *m_handle;
}

std::size_t SvgImage::parse() const {
    GError* error = nullptr;
    gchar* bytes = nullptr;
    gsize size = 0;
    if (g_file_get_contents(m_file.c_str(), &bytes, &size, &error))
        m_handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes), size, &error));
    // After a failed read `bytes` is still null, which `g_free` accepts, and `error` tells of
    // whichever step failed.
    g_free(bytes);
    if (!m_handle)
        throw AssetError(m_file, takeFirstLine(error));
    return size;
}

bool SvgImage::covers(Point point) const {
    if (!m_bounds.contains(point))
        return false;
    if (!m_coverage)
        m_coverage = measureCoverage();
    const auto& [scale, area, inked] = *m_coverage;
    // At scale 0.5 the point (100, 40) falls into cell (50, 20). In a grid 320 cells wide that
    // starts at 0, this is index 20 * 320 + 50 = 6450.
    const Point pixel{point.x * scale, point.y * scale};
    return area.contains(pixel) &&
           inked[std::size_t(pixel.y - area.y) * std::size_t(area.width) + std::size_t(pixel.x - area.x)];
}

void SvgImage::draw(cairo_t* context, double alpha) const {
    // The group is faded as one picture; fading each shape by itself would let overlapping ones
    // show through each other.
    cairo_push_group(context);
    render(context);
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, alpha);
}

Rect SvgImage::rasterArea(Point scale) const {
    return Matrix::scaling(scale.x, scale.y).apply(m_bounds).roundedOut();
}

Raster SvgImage::rasterise(Point scale) const {
    const Rect area = rasterArea(scale);
    Raster raster{makeImage(int(area.width), int(area.height)), area};
    const Context context = makeContext(raster.image.get());
    // The offset brings the area's corner to the image's first pixel: with bounds from -10 and a
    // scale of 2 the area starts at -20, and -10 * 2 + 20 is 0.
    setMatrix(context.get(), {scale.x, 0, 0, scale.y, -area.x, -area.y});
    render(context.get());
    cairo_surface_flush(raster.image.get());
    return raster;
}

void SvgImage::render(cairo_t* context) const {
    // A viewport equal to the viewBox keeps the picture's own units, leaving all scaling to the
    // context's matrix.
    const RsvgRectangle viewport{m_bounds.x, m_bounds.y, m_bounds.width, m_bounds.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(&document(), context, &viewport, &error))
        throw AssetError(m_file, takeFirstLine(error));
}

// A picture 1280 units long is measured at 0.5, while one of 320 stays at 1 and is not enlarged.
double SvgImage::coverageScale() const {
    return std::min(1.0, COVERAGE_SIDE / std::max(m_bounds.width, m_bounds.height));
}

// Spares `measureCoverage` its rasterising by reading a raster made at another scale. The grid has
// the same scale and area as there, so `covers` treats both alike.
void SvgImage::measureCoverageIn(const Raster& raster, Point scale) const {
    const double cellScale = coverageScale();
    const Rect cells = rasterArea({cellScale, cellScale});
    const PixelRows rows(raster.image.get());
    // The raster's pixels under each cell: from where the cell's edge falls to where the next one's does.
    const auto edges = [&](double first, int count, double rasterScale, double rasterFirst, int pixels) {
        // One edge more than there are cells, as each cell ends where the next begins. With cells
        // at 0.5 and a raster at 2, edge 3 of a grid from 0 falls on pixel 3 / 0.5 * 2 = 12.
        std::vector<int> at(std::size_t(count) + 1);
        for (int index = 0; index <= count; ++index)
            at[std::size_t(index)] = std::clamp(
                int(std::lround((first + index) / cellScale * rasterScale - rasterFirst)), 0, pixels);
        return at;
    };
    const auto columns = edges(cells.x, int(cells.width), scale.x, raster.area.x, rows.width());
    const auto lines = edges(cells.y, int(cells.height), scale.y, raster.area.y, rows.height());

    std::vector<bool> inked(std::size_t(cells.width * cells.height));
    for (std::size_t row = 0; row + 1 < lines.size(); ++row)
        for (int y = lines[row]; y < std::max(lines[row + 1], lines[row] + 1) && y < rows.height(); ++y) {
            const auto pixels = rows[y];
            for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
                const auto cell = row * (columns.size() - 1) + column;
                // In a raster coarser than the grid two edges can meet on one pixel; the cell then
                // still looks at that pixel instead of none.
                const int end = std::min(std::max(columns[column + 1], columns[column] + 1), rows.width());
                // One pixel with enough ink marks the cell, and the rest of it is skipped, on the
                // following lines too.
                for (int x = columns[column]; x < end && !inked[cell]; ++x)
                    inked[cell] = alphaOf(pixels[std::size_t(x)]) >= LEAST_HIT_ALPHA;
            }
        }
    m_coverage = Coverage{cellScale, cells, std::move(inked)};
}

SvgImage::Coverage SvgImage::measureCoverage() const {
    const double scale = coverageScale();
    const Raster raster = rasterise({scale, scale});
    const auto* pixels =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(raster.image.get()));
    std::vector<bool> inked(std::size_t(raster.area.width * raster.area.height));
    // Runs through the pixels without regard to the stride, which needs rows that follow each
    // other without padding.
    for (std::size_t i = 0; i < inked.size(); ++i)
        inked[i] = pixels[i] >> 24 >= LEAST_HIT_ALPHA;
    return {scale, raster.area, std::move(inked)};
}

} // namespace brimlo
