// What a consent script may reach of a display object: a short list of display properties, the named
// children as members, and frame moves of clips. Every other name fails.
#pragma once

#include "privacy/script/script_object.h"
#include "runtime/display/display_object.h"

#include <map>

namespace brimlo {

/// Sizes and scales that scripts give are held inside these bounds, so that no value allocates or draws
/// anything absurd; a value that is no number is ignored.
struct ScriptBounds {
    static constexpr double MAX_SIZE = 8000;
    static constexpr double MAX_SCALE = 50;
    static constexpr double MAX_POSITION = 100000;
    /// Ages, years, answers and counters of the age gates and the parents' task: far beyond any real one,
    /// and far enough inside 32 bits that the elements' own sums and steps cannot overflow.
    static constexpr double MAX_WHOLE = 1000000;

    static double size(double value);
    /// Cut toward zero into the bounds; a value that is no number gives 0.
    static int whole(const consent::Value& value);
    static double scale(double value);
    static double position(double value);
};

/// x, y, scaleX, scaleY, rotation, alpha, visible, width, height; for text fields also text, htmlText,
/// textColor and wordWrap.
std::optional<consent::Value> displayProperty(DisplayObject& object, std::string_view name);
/// False for a name that is not listed. A value that is no number leaves a numeric property as it was.
bool setDisplayProperty(DisplayObject& object, std::string_view name, const consent::Value& value);
/// A number or a text of digits is a frame, anything else a label; false for an object that is no clip,
/// an unknown label or a frame outside the clip.
bool moveDisplayToFrame(DisplayObject& object, const consent::Value& frame, bool play);

/// The named children of a sprite as script objects. A child that is itself a script object (an element)
/// is given as it is; any other gets an adapter, kept while the child stays the same.
class ChildScripts {
public:
    consent::ScriptObject* member(DisplayObject& parent, std::string_view name);

private:
    std::map<std::string, std::unique_ptr<class DisplayScript>, std::less<>> m_adapters;
};

/// A display object seen by a script.
class DisplayScript : public consent::ScriptObject {
public:
    explicit DisplayScript(DisplayObject& object) : m_object(object.weak_from_this()) {}

    DisplayObject* object() const { return m_object.lock().get(); }

    consent::ScriptObject* member(std::string_view name) override;
    std::optional<consent::Value> property(std::string_view name) override;
    bool setProperty(std::string_view name, const consent::Value& value) override;
    bool moveToFrame(const consent::Value& frame, bool play) override;

private:
    std::weak_ptr<DisplayObject> m_object;
    ChildScripts m_children;
};

} // namespace brimlo
