// What the picture and the vector background elements share: a built-in drawing chosen by name, a size
// that is kept for every drawing chosen later, a tint and a scale.
#pragma once

#include "privacy/elements/zen_ef.h"

namespace brimlo {

class ZenDrawing : public ZenEf {
public:
    /// Leaves the element without a drawing for a name that is not built in.
    void defPic(std::string_view name);
    void setDrawingWidth(double width);
    void setDrawingHeight(double height);
    /// 0 without a drawing.
    double drawingWidth() const;
    double drawingHeight() const;

protected:
    std::optional<consent::Value> elementProperty(std::string_view name) override;
    bool setElementProperty(std::string_view name, const consent::Value& value) override;

private:
    /// Puts the named drawing on show, or none.
    virtual void choose(std::string_view name) = 0;
    /// The drawing on show, or null.
    virtual DisplayObject* drawing() const = 0;
    void applySize();

    std::optional<double> _w;
    std::optional<double> _h;
};

} // namespace brimlo
