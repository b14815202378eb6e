// Reads what a layer shows: a picture, a run of pictures, a clip, a button, a text or a figure.
#pragma once

#include "runtime/timeline/clip_reader.h"

namespace brimlo {

Layer::Content readLayerContent(Fields& layer, const ClipContext& context);

/// A frame given by its number or by a label of `clip`. It may lie beyond the clip's end.
int asFrameOf(const ClipDefinition& clip, const Json& json);

} // namespace brimlo
