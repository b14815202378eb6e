// A node of the display tree: where it stands, how it is coloured and what a pointer can hit of it.
#pragma once

#include "runtime/core/event_dispatcher.h"
#include "runtime/render/cairo_handles.h"
#include "runtime/render/filter.h"

#include <bitset>
#include <span>

namespace brimlo {

struct GroupCache;
class Sprite;
class Stage;

/// What a timeline or a tween can animate. `Visible` is 0 or 1.
enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Visible };

/// Always made with `std::make_shared`; a parent owns its children.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    using Ptr = std::shared_ptr<DisplayObject>;

    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// The library name or, for an object made in code, the name of its class.
    std::string className() const;
    void setLibraryName(std::string name) { m_libraryName = std::move(name); }

    Sprite* parent() const { return m_parent; }
    /// Null while the object is not on the stage.
    Stage* stage() const;
    virtual std::span<const Ptr> children() const { return {}; }
    void removeFromParent();

    double get(Property property) const { return m_properties[std::size_t(property)]; }
    /// From then on the timeline leaves this property alone. A value that is not finite is ignored.
    void set(Property property, double value);
    double x() const { return get(Property::X); }
    double y() const { return get(Property::Y); }
    Point position() const { return {x(), y()}; }
    double scaleX() const { return get(Property::ScaleX); }
    double scaleY() const { return get(Property::ScaleY); }
    double rotation() const { return get(Property::Rotation); }
    double alpha() const { return get(Property::Alpha); }
    bool visible() const { return get(Property::Visible) != 0; }
    void setX(double x) { set(Property::X, x); }
    void setY(double y) { set(Property::Y, y); }
    void setPosition(Point position);
    void setScaleX(double scale) { set(Property::ScaleX, scale); }
    void setScaleY(double scale) { set(Property::ScaleY, scale); }
    void setScale(double scale);
    void setRotation(double degrees) { set(Property::Rotation, degrees); }
    void setAlpha(double alpha) { set(Property::Alpha, alpha); }
    void setVisible(bool visible) { set(Property::Visible, visible); }
    /// True when the object and all its ancestors are visible.
    bool shown() const;

    /// Its alpha multiplier is `alpha()`.
    ColorTransform colorTransform() const;
    void setColorTransform(const ColorTransform& transform);
    const std::vector<Filter>& filters() const { return m_filters; }
    void setFilters(std::vector<Filter> filters);
    /// Keeps what the object shows as one picture of the screen's pixels, put together again only where it
    /// changed and painted onto only where children were added on top: for a crowd of children that
    /// rarely change, such as a heap of foam. A mask or filters take its place.
    void setCacheAsBitmap(bool cached);
    bool cachesAsBitmap() const { return m_cacheAsBitmap; }
    /// That picture, for the renderer.
    GroupCache& groupCache() const;
    /// A mask is neither drawn nor hit; its alpha shows the masked object. One mask may serve several.
    DisplayObject* mask() const { return m_mask.get(); }
    void setMask(Ptr mask);
    bool isMask() const { return m_maskUsers > 0; }

    /// For timelines: sets what code has not set. The tint's alpha does not count.
    void animate(Property property, double value);
    void animateTint(const ColorTransform& tint);

    /// From the object's own coordinates to its parent's, to the stage's, and to the screen's pixels.
    Matrix matrix() const;
    Matrix stageMatrix() const;
    Matrix screenMatrix() const;
    Point localToGlobal(Point point = {}) const { return stageMatrix().apply(point); }
    Point globalToLocal(Point point) const;
    /// The pointer in the object's own coordinates.
    Point pointerPosition() const;

    /// The box around everything in the object, hidden or masked as well, through `matrix`.
    Rect bounds(const Matrix& matrix = {}) const;
    Rect boundsIn(const DisplayObject& space) const;
    Rect stageBounds() const { return bounds(stageMatrix()); }
    /// As displayed in the parent. Setting them scales the object.
    double width() const { return bounds(matrix()).width; }
    double height() const { return bounds(matrix()).height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// Whether a stage point lies on the drawn shape. Alpha and the object's own visibility do not count.
    bool covers(Point stagePoint) const;
    /// Whether the two bounding boxes meet on the stage.
    bool overlaps(const DisplayObject& other) const { return stageBounds().intersects(other.stageBounds()); }

    /// Whether the object can be the target of pointer events. Artwork never is: its parent is hit.
    virtual bool interactive() const { return false; }
    bool pointerEnabled() const { return m_pointerEnabled; }
    void setPointerEnabled(bool enabled);

    /// Ends the object and everything in it: its listeners, timers, tweens and requests are dropped.
    /// A timeline does this to an instance that leaves it.
    void discard();
    bool discarded() const { return m_discarded; }

    /// Where and how a leaf paints itself.
    struct Painting {
        cairo_t* context = nullptr;
        Matrix matrix;        ///< from the object to the context's pixels, and already set on the context
        double alpha = 1;     ///< always 1 unless `fadesItself`
        bool zooming = false; ///< the scale is being animated, so a sharp raster for it is not worth making
    };

    /// What a leaf itself shows, in its own coordinates.
    virtual Rect contentBounds() const { return {}; }
    /// What `paint` may touch, for a leaf whose ink can stand out of its bounds.
    virtual Rect paintBounds() const { return contentBounds(); }
    virtual bool contentCovers(Point local) const { return contentBounds().contains(local); }
    virtual void paint(const Painting& /*painting*/) const {}
    /// Makes ready what `paint` through `matrix` will need, for a leaf that is about to come into view.
    virtual void prepare(const Matrix& /*matrix*/) const {}
    virtual bool fadesItself() const { return false; }
    /// True when the content fills its bounds, so that as a mask it is a plain clip.
    virtual bool rectangular() const { return false; }
    /// Differs whenever `paint` would give another picture.
    virtual std::uint64_t contentRevision() const { return m_contentRevision; }
    /// Where, in its own coordinates, a leaf's picture changed since it was at `revision`, if it knows.
    virtual std::optional<Rect> changedSince(std::uint64_t /*revision*/) const { return std::nullopt; }
    /// Unique for the life of the process, and rising in the order of creation.
    std::uint64_t id() const { return m_id; }

protected:
    /// A leaf calls this whenever its picture changes.
    void contentChanged();
    virtual void onDiscard() {}
    std::shared_ptr<EventDispatcher> eventParent() const override;
    void listenerAdded(std::string_view type) override;

private:
    friend class FrameListeners;
    friend class Sprite;
    friend class Stage;

    static constexpr std::size_t PROPERTY_COUNT = 7;

    void store(Property property, double value);
    void noteChange() const;
    /// Whether it or an ancestor is hidden, and none of them is a mask.
    bool outOfSight() const;
    void announce(bool onStage);
    bool coversLocal(Point local, Point stagePoint) const;

    std::uint64_t m_id;
    std::string m_name;
    std::string m_libraryName;
    Sprite* m_parent = nullptr;
    std::array<double, PROPERTY_COUNT> m_properties{0, 0, 1, 1, 0, 1, 1};
    std::bitset<PROPERTY_COUNT> m_setByCode;
    ColorTransform m_tint;
    std::vector<Filter> m_filters;
    mutable std::shared_ptr<GroupCache> m_groupCache;
    bool m_cacheAsBitmap = false;
    Ptr m_mask;
    int m_maskUsers = 0;
    std::uint64_t m_contentRevision = 0;
    bool m_tintedByCode = false;
    bool m_pointerEnabled = true;
    bool m_onStage = false;
    bool m_hearsFrames = false;
    bool m_discarded = false;
};

/// A shared pointer to an object of the tree, for those who keep it beyond one handler.
template <std::derived_from<DisplayObject> T>
std::shared_ptr<T> share(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

} // namespace brimlo
