// The points of each bicycle model where the shower puts fresh foam when too little is left: the
// origins of the model's sponge hit boxes, in the foam layer's coordinates.
#pragma once

#include "runtime/core/geometry.h"

#include <string>
#include <vector>

namespace brimlo {

class BubbleData {
public:
    static constexpr std::string_view FILE_NAME = "foam_points.txt";
    static constexpr int CHOSEN_MODEL = -1;

    /// A fresh list of the points of a model (1 to 14), in the table's order; by default of the model in
    /// play. Empty, and traced, when the table cannot be read or has no such model.
    static std::vector<Point> getPtList(int index = CHOSEN_MODEL);

private:
    /// Models separated by "|", points by ";", x and y by ",".
    static std::string getPointStr();
};

} // namespace brimlo
