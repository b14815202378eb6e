/*
 * Keeps a node's place, look and mask, answers where it lies and what it covers, and reports
 * changes of the display. Values set by code and by timelines both end in store(), which drops
 * those that are not finite. A change then climbs the parents through noteChange() until it meets
 * an object that is on the stage or serves as a mask, so a detached tree stays silent. Matrices
 * are composed upwards, from matrix() to stageMatrix() to screenMatrix(), while hit tests walk
 * down through the inverses. announce() and discard() walk copies of the child list, since the
 * code they call may change it.
 */
#include "runtime/display/display_object.h"

#include "runtime/render/draw_list.h"

#include "runtime/display/frame_listeners.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"

#include <cxxabi.h>
#include <utility>

namespace brimlo {

namespace {

std::uint64_t lastId = 0;

std::vector<DisplayObject::Ptr> copyOfChildren(const DisplayObject& object) {
    return {object.children().begin(), object.children().end()};
}

// The alpha property alone holds the fading, so m_tint is stored with a multiplier of 1 and
// colorTransform() puts alpha() back in.
ColorTransform withoutFading(ColorTransform transform) {
    transform.alpha.multiplier = 1;
    return transform;
}

/// Whether drawing `object` involves drawing `other`, as a child or as a mask.
bool dependsOn(const DisplayObject& object, const DisplayObject& other) {
    return &object == &other || (object.mask() && dependsOn(*object.mask(), other)) ||
           std::ranges::any_of(object.children(),
                               [&](const auto& child) { return dependsOn(*child, other); });
}

} // namespace

DisplayObject::DisplayObject() : m_id(++lastId) {}

DisplayObject::~DisplayObject() {
    if (m_mask)
        --m_mask->m_maskUsers;
    // The frame list holds a plain pointer, which would dangle if it outlived this object.
    if (m_hearsFrames)
        runtime().frameListeners().remove(*this);
}

std::string DisplayObject::className() const {
    if (!m_libraryName.empty())
        return m_libraryName;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    // In "brimlo::Sprite" the last colon is at index 7, so the name starts at 8. Without a colon,
    // npos + 1 wraps to 0 and the whole name is kept.
    const std::string_view qualified = demangled ? demangled.get() : typeid(*this).name();
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

Stage* DisplayObject::stage() const {
    Stage& stage = runtime().stage();
    return stage.contains(*this) ? &stage : nullptr;
}

void DisplayObject::removeFromParent() {
    if (m_parent)
        m_parent->removeChild(*this);
}

void DisplayObject::set(Property property, double value) {
    // Marked even if store() then ignores the value, so animate() is shut out from the first call
    // on.
    m_setByCode.set(std::size_t(property));
    store(property, value);
}

void DisplayObject::animate(Property property, double value) {
    if (!m_setByCode.test(std::size_t(property)))
        store(property, value);
}

void DisplayObject::store(Property property, double value) {
    // A hidden object takes the new value silently. Visible is exempt from that test, because by
    // now the exchange may itself have put the object out of sight, and that has to be noted.
    if (std::isfinite(value) && std::exchange(m_properties[std::size_t(property)], value) != value &&
        (property == Property::Visible || !outOfSight()))
        noteChange();
}

void DisplayObject::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

bool DisplayObject::shown() const {
    return visible() && (!m_parent || m_parent->shown());
}

ColorTransform DisplayObject::colorTransform() const {
    ColorTransform transform = m_tint;
    transform.alpha.multiplier = alpha();
    return transform;
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    m_tintedByCode = true;
    m_tint = withoutFading(transform);
    // Goes through set(), so a timeline's fading is shut out together with its tint.
    setAlpha(transform.alpha.multiplier);
    noteChange();
}

void DisplayObject::animateTint(const ColorTransform& tint) {
    if (!m_tintedByCode && std::exchange(m_tint, withoutFading(tint)) != withoutFading(tint))
        noteChange();
}

void DisplayObject::setCacheAsBitmap(bool cached) {
    if (std::exchange(m_cacheAsBitmap, cached) == cached)
        return;
    if (!cached)
        m_groupCache.reset();
    noteChange();
}

GroupCache& DisplayObject::groupCache() const {
    if (!m_groupCache)
        m_groupCache = std::make_shared<GroupCache>();
    return *m_groupCache;
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    m_filters = std::move(filters);
    noteChange();
}

void DisplayObject::setMask(Ptr mask) {
    if (mask == m_mask)
        return;
    // Checked before any count is touched, so a refused mask leaves the old one in place.
    // dependsOn() also holds for the object itself; coversLocal() could follow such a ring without
    // end.
    if (mask && dependsOn(*mask, *this))
        throw std::invalid_argument("\"" + m_name + "\" cannot be part of its own mask");
    if (m_mask)
        --m_mask->m_maskUsers;
    m_mask = std::move(mask);
    if (m_mask)
        ++m_mask->m_maskUsers;
    noteDisplayChange();
}

Matrix DisplayObject::matrix() const {
    const Matrix placed{scaleX(), 0, 0, scaleY(), x(), y()};
    if (rotation() == 0)
        return placed;
    return Matrix::scaling(scaleX(), scaleY())
        .then(Matrix::rotation(rotation()))
        .then(Matrix::translation(x(), y()));
}

Matrix DisplayObject::stageMatrix() const {
    return m_parent ? matrix().then(m_parent->stageMatrix()) : matrix();
}

Matrix DisplayObject::screenMatrix() const {
    const Stage* onStage = stage();
    const Point scale = onStage ? onStage->screenScale() : Point{1, 1};
    return stageMatrix().then(Matrix::scaling(scale.x, scale.y));
}

Point DisplayObject::globalToLocal(Point point) const {
    // A matrix without an inverse, as at a scale of 0, gives the origin.
    const auto inverse = stageMatrix().inverse();
    return inverse ? inverse->apply(point) : Point{};
}

Point DisplayObject::pointerPosition() const {
    return globalToLocal(runtime().pointer().position());
}

Rect DisplayObject::bounds(const Matrix& matrix) const {
    Rect all = matrix.apply(contentBounds());
    for (const Ptr& child : children())
        all = all.united(child->bounds(child->matrix().then(matrix)));
    return all;
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    if (&space == this)
        return bounds();
    const auto inverse = space.stageMatrix().inverse();
    return inverse ? bounds(stageMatrix().then(*inverse)) : Rect{};
}

void DisplayObject::setWidth(double width) {
    // The width is measured in the object's own coordinates, before its scale: content 50 wide at
    // scaleX -2, set to 200, gives 200 / 50 = 4, and copysign keeps it mirrored at -4. A content
    // width of 0 yields infinity or NaN, which store() ignores.
    setScaleX(std::copysign(width / bounds().width, scaleX()));
}

void DisplayObject::setHeight(double height) {
    setScaleY(std::copysign(height / bounds().height, scaleY()));
}

bool DisplayObject::covers(Point stagePoint) const {
    const auto inverse = stageMatrix().inverse();
    return inverse && coversLocal(inverse->apply(stagePoint), stagePoint);
}

// The same point travels in two forms: `local` is turned into each child's coordinates on the way
// down, while `stagePoint` stays as it is for masks, which may stand elsewhere in the tree.
bool DisplayObject::coversLocal(Point local, Point stagePoint) const {
    if (m_mask && !m_mask->covers(stagePoint))
        return false;
    return contentCovers(local) || std::ranges::any_of(children(), [&](const Ptr& child) {
               const auto inverse = child->matrix().inverse();
               return inverse && child->visible() && !child->isMask() &&
                      child->coversLocal(inverse->apply(local), stagePoint);
           });
}

void DisplayObject::discard() {
    // Set first, so that a discard() called again from onDiscard() returns at once.
    if (std::exchange(m_discarded, true))
        return;
    onDiscard();
    releaseCallbacks();
    removeAllListeners();
    for (const Ptr& child : copyOfChildren(*this))
        child->discard();
}

void DisplayObject::contentChanged() {
    // The revision rises even out of sight, so that the picture counts as a different one when the
    // object is shown again.
    ++m_contentRevision;
    if (!outOfSight())
        noteChange();
}

// A hidden clip that goes on animating, as a button waiting to be shown does, changes nothing on the screen
// and nothing that a pointer can hit; showing it again is a change of its own.
bool DisplayObject::outOfSight() const {
    bool hidden = false;
    for (const DisplayObject* object = this; object; object = object->m_parent) {
        // The walk cannot stop at the first hidden object: a mask further up still makes the
        // change matter, since a mask works whatever its own visibility.
        if (object->isMask())
            return false;
        hidden = hidden || !object->visible();
    }
    return hidden;
}

std::shared_ptr<EventDispatcher> DisplayObject::eventParent() const {
    return m_parent ? m_parent->weak_from_this().lock() : nullptr;
}

void DisplayObject::listenerAdded(std::string_view type) {
    if (type == Event::ENTER_FRAME || type == Event::EXIT_FRAME)
        runtime().frameListeners().add(*this);
}

// What a resting pointer is over is found again only when the display changed, so this counts as a change.
void DisplayObject::setPointerEnabled(bool enabled) {
    if (std::exchange(m_pointerEnabled, enabled) != enabled)
        noteChange();
}

void DisplayObject::noteChange() const {
    // A mask reports even off the stage, since the object it masks may be on it.
    if (m_onStage || isMask())
        noteDisplayChange();
    else if (m_parent)
        m_parent->noteChange();
}

void DisplayObject::announce(bool onStage) {
    if (std::exchange(m_onStage, onStage) == onStage)
        return;
    // The children are told m_onStage, not the argument: if a listener moves this object, a nested
    // announce() may already have flipped the flag.
    notify(onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
    // A listener may have moved this object or its children meanwhile.
    for (const Ptr& child : copyOfChildren(*this))
        if (child->m_parent == this)
            child->announce(m_onStage);
}

} // namespace brimlo
