#include "runtime/render/draw_list.h"

#include "runtime/render/damage.h"
#include "runtime/render/pixel_filters.h"
#include "runtime/render/renderer.h"

#include <cairo.h>

#include <optional>

namespace brimlo {

namespace {

std::uint64_t paintPass = 0;
/// Paintings in a row that must find a masked group unchanged before its masked picture is kept.
constexpr int STILL_BEFORE_KEPT = 2;

/// An image for putting something together apart, which is painted in the pixels of its destination.
class Layer {
public:
    explicit Layer(const Rect& area) : m_image(makeImageFor(area.width, area.height)), m_area(area) {}

    cairo_surface_t* image() const { return m_image.get(); }

    template <class Painter>
    void paint(Painter painter) {
        cairo_surface_set_device_offset(image(), -m_area.x, -m_area.y);
        painter(makeContext(image()).get());
        cairo_surface_set_device_offset(image(), 0, 0);
    }

    /// Recolours the pixels as far as needed, and returns the alpha that is left to paint them with.
    double recolour(const ColorTransform& color) {
        if (color.onlyFades())
            return std::min(color.alpha.multiplier, 1.0);
        applyColorTransform(image(), color);
        return 1;
    }

    void paintOnto(cairo_t* context, double alpha) const {
        blit(context, image(), Matrix::translation(m_area.x, m_area.y), alpha);
    }

private:
    Surface m_image;
    Rect m_area;
};

void clipTo(cairo_t* context, const Rect& area) {
    cairo_identity_matrix(context);
    cairo_rectangle(context, area.x, area.y, area.width, area.height);
    cairo_clip(context);
}

void paintLeaf(cairo_t* context, const DrawItem& item, const Rect& area) {
    const auto paintWith = [&](cairo_t* target, double alpha) {
        setMatrix(target, item.matrix);
        item.leaf->paint({target, item.matrix, alpha, item.zoomEnd.has_value()});
    };
    const double alpha = std::min(item.color.alpha.multiplier, 1.0);
    if (item.color.onlyFades() && (alpha == 1 || item.leaf->fadesItself()))
        return paintWith(context, alpha);

    Layer layer(area);
    layer.paint([&](cairo_t* target) { paintWith(target, 1); });
    layer.paintOnto(context, layer.recolour(item.color));
}

void paintFiltered(cairo_t* context, const DrawItem& group, const Viewport& viewport) {
    if (group.filters.empty())
        return paint(context, group.content, viewport);

    // Pixels from around the viewport spread into it.
    const Point spread = spreadOf(group.filters, viewport.scale);
    const Viewport wider{viewport.area.inflated(spread.x, spread.y), viewport.scale};
    Layer layer(wider.area);
    layer.paint([&](cairo_t* target) { paint(target, group.content, wider); });
    for (const Filter& filter : group.filters)
        applyFilter(layer.image(), filter, viewport.scale);
    layer.paintOnto(context, layer.recolour(group.color));
}

std::optional<Rect> plainClip(const DrawList& mask) {
    const DrawItem& first = mask.front();
    if (mask.size() > 1 || !first.leaf || !first.leaf->rectangular() || !first.matrix.upright())
        return std::nullopt;
    const Rect exact = first.matrix.apply(first.leaf->contentBounds()).intersection(first.area);
    return Rect::fromEdges(std::round(exact.x), std::round(exact.y), std::round(exact.right()),
                           std::round(exact.bottom()));
}

/// Whether the two leaves paint the same pixels in the same place.
bool sameLeaf(const DrawItem& before, const DrawItem& after) {
    return before.leaf && before.leaf == after.leaf && before.id == after.id &&
           before.revision == after.revision && before.matrix == after.matrix &&
           before.color == after.color && before.area == after.area &&
           before.zoomEnd.has_value() == after.zoomEnd.has_value();
}

/// How many items at the start of `after` are the leaves that `before` held, when `after` only adds to it.
std::optional<std::size_t> keptBelow(const DrawList& before, const DrawList& after) {
    if (before.size() > after.size())
        return std::nullopt;
    for (std::size_t index = 0; index < before.size(); ++index)
        if (!sameLeaf(before[index], after[index]))
            return std::nullopt;
    return before.size();
}

/// Paints the items from `first` on into the kept picture, over `area` only.
void paintKept(GroupCache& cache, const DrawList& list, std::size_t first, const Rect& area,
               bool clearFirst) {
    const Rect inside = area.intersection(cache.area);
    if (inside.empty())
        return;
    cairo_surface_set_device_offset(cache.image.get(), -cache.area.x, -cache.area.y);
    {
        const Context context = makeContext(cache.image.get());
        clipTo(context.get(), inside);
        if (clearFirst) {
            cairo_set_operator(context.get(), CAIRO_OPERATOR_CLEAR);
            cairo_paint(context.get());
            cairo_set_operator(context.get(), CAIRO_OPERATOR_OVER);
        }
        const DrawList& items = list;
        if (first == 0) {
            paint(context.get(), items, {inside, cache.scale});
        } else {
            const DrawList added(items.begin() + std::ptrdiff_t(first), items.end());
            paint(context.get(), added, {inside, cache.scale});
        }
    }
    cairo_surface_set_device_offset(cache.image.get(), 0, 0);
}

/// Brings the kept picture of a group up to date with its content.
void updateKept(GroupCache& cache, const DrawItem& group, Point scale) {
    // Room to grow, so that a crowd that spreads does not need a new picture on every frame.
    const double margin = std::max(group.area.width, group.area.height) / 4 + 32;
    // The other areas of the same painting find it up to date.
    if (cache.pass == paintPass && cache.image && cache.scale == scale)
        return;
    cache.pass = paintPass;
    const bool fits = cache.image && cache.scale == scale && cache.area.united(group.area) == cache.area;
    if (!fits) {
        cache.area = group.area.inflated(margin, margin).roundedOut();
        cache.image = makeImageFor(cache.area.width, cache.area.height);
        cache.scale = scale;
        paintKept(cache, group.content, 0, cache.area, false);
    } else if (const auto kept = keptBelow(cache.shown, group.content)) {
        if (*kept == group.content.size())
            return;
        paintKept(cache, group.content, *kept, cache.area, false);
    } else {
        Damage damage = Damage::ofKnownZooms();
        DrawList after = group.content;
        damage.compare(cache.shown, after);
        for (const Rect& area : damage.areas())
            paintKept(cache, group.content, 0, area, true);
    }
    cache.shown = group.content;
}

void paintMasked(cairo_t* context, const DrawItem& group, const Viewport& viewport) {
    Layer stencil(viewport.area);
    stencil.paint([&](cairo_t* target) { paint(target, group.mask, viewport); });
    cairo_push_group(context);
    paintFiltered(context, group, viewport);
    cairo_pop_group_to_source(context);
    cairo_mask_surface(context, stencil.image(), viewport.area.x, viewport.area.y);
}

bool sameLeaves(const DrawList& before, const DrawList& after) {
    return before.size() == after.size() && keptBelow(before, after) == after.size();
}

/// A masked group that stays the same, as a painted part of the bicycle does while a dialog grows in over it,
/// is cut out once and then copied: cutting it out again on every frame costs a layer for the mask and one
/// for the content. One that changes, as it does under the spray, is cut out where it is repainted, as
/// before.
bool paintKeptMasked(cairo_t* context, const DrawItem& group, const Viewport& viewport) {
    GroupCache& kept = group.masked->groupCache();
    if (kept.pass != paintPass) {
        kept.pass = paintPass;
        const bool same = kept.scale == viewport.scale && kept.area == group.area &&
                          sameLeaves(kept.shown, group.content) && sameLeaves(kept.shownMask, group.mask);
        kept.stillPasses = same ? kept.stillPasses + 1 : 0;
        if (!same) {
            kept.image.reset();
            kept.shown = group.content;
            kept.shownMask = group.mask;
            kept.scale = viewport.scale;
            kept.area = group.area;
        }
    }
    if (kept.stillPasses < STILL_BEFORE_KEPT)
        return false;
    if (!kept.image) {
        Layer whole(kept.area);
        whole.paint([&](cairo_t* target) {
            clipTo(target, kept.area);
            paintMasked(target, group, {kept.area, viewport.scale});
        });
        kept.image = Surface(cairo_surface_reference(whole.image()));
    }
    blit(context, kept.image.get(), Matrix::translation(kept.area.x, kept.area.y), 1);
    return true;
}

void paintGroup(cairo_t* context, const DrawItem& group, const Viewport& viewport) {
    clipTo(context, viewport.area);
    if (group.cache) {
        GroupCache& cache = group.cache->groupCache();
        updateKept(cache, group, viewport.scale);
        return blit(context, cache.image.get(), Matrix::translation(cache.area.x, cache.area.y), 1);
    }
    if (group.mask.empty())
        return paintFiltered(context, group, viewport);
    if (const auto clip = plainClip(group.mask)) {
        clipTo(context, *clip);
        return paintFiltered(context, group, viewport);
    }

    if (group.masked && paintKeptMasked(context, group, viewport))
        return;
    paintMasked(context, group, viewport);
}

} // namespace

void startPaintPass() {
    ++paintPass;
}

void paint(cairo_t* context, const DrawList& list, const Viewport& viewport) {
    for (const DrawItem& item : list) {
        const Rect area = item.area.intersection(viewport.area);
        if (area.empty())
            continue;
        cairo_save(context);
        try {
            if (item.leaf)
                paintLeaf(context, item, area);
            else
                paintGroup(context, item, {area, viewport.scale});
        } catch (const ImageSizeError& error) {
            // A size from outside, such as a shadow thrown far away, must not end the game.
            traceLeftOut(error.what());
        }
        cairo_restore(context);
    }
}

} // namespace brimlo
