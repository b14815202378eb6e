// Looks at the display tree on behalf of the drive tool, and changes nothing.
#pragma once

#include "runtime/core/json.h"
#include "runtime/display/stage.h"

namespace brimlo {

/// `object` is on the stage. Its "path" always leads back to it: "#index" stands in for a name that is
/// missing or that a lower sibling has too.
Json describe(const DisplayObject& object);

/// Everything below `top` with this instance name or class, in display order.
std::vector<const DisplayObject*> findAll(const DisplayObject& top, std::string_view name);

/// A stage point, as central as may be, at which a press now reaches `object` or something in it.
std::optional<Point> pressPoint(Stage& stage, const DisplayObject& object);

} // namespace brimlo
