// Turns the JSON of one clip into its definition.
#pragma once

#include "runtime/timeline/clip_definition.h"
#include "runtime/timeline/fields.h"

namespace brimlo {

/// How a clip reaches the pictures and the other clips that it names.
struct ClipContext {
    std::filesystem::path folder;
    std::function<std::shared_ptr<const ClipDefinition>(const std::string& name)> clipNamed;
    /// Whether the art has a picture file of this path, lexically normal.
    std::function<bool(const std::filesystem::path& file)> hasFile;
};

/// Throws `FormatError`.
ClipDefinition readClip(const Json& json, const ClipContext& context);

} // namespace brimlo
