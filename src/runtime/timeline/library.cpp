/*
 * Looks clips up by name and constructs the object for a definition. The clip files are read on
 * the first lookup and kept; `instantiate` then picks the class, and `buildFor` gives a timeline's
 * layer its clip, built but left for the caller to start.
 */
#include "runtime/timeline/library.h"

#include "runtime/core/asset_error.h"
#include "runtime/timeline/clip_definition.h"
#include "runtime/timeline/clip_files.h"
#include "runtime/timeline/simple_button.h"

namespace brimlo {

std::vector<std::string> Library::names() const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : definitions())
        names.push_back(name);
    return names;
}

const Library::Definitions& Library::definitions() const {
    // If reading throws, nothing is kept and the next call tries again.
    if (!m_definitions)
        m_definitions = readClipFiles(m_folder);
    return *m_definitions;
}

const Library::Definition& Library::definition(std::string_view name) const {
    const auto found = definitions().find(name);
    if (found == definitions().end())
        throw AssetError(m_folder, "there is no clip \"" + std::string(name) + '"');
    return found->second;
}

std::shared_ptr<MovieClip> Library::instantiate(const ClipDefinition& definition) const {
    // A bound factory comes first, even for a button.
    if (const auto factory = m_factories.find(definition.name); factory != m_factories.end())
        return factory->second();
    if (definition.button)
        return std::make_shared<SimpleButton>();
    return std::make_shared<MovieClip>();
}

std::shared_ptr<MovieClip> Library::buildFor(const Layer& layer) const {
    const auto& content = std::get<ClipContent>(layer.content);
    auto clip = instantiate(*content.definition);
    // This precedes `build`, which ends by adding a playing clip of several frames to the
    // playheads.
    if (content.stopped)
        clip->stop();
    clip->build(content.definition, content.frame);
    return clip;
}

void Library::throwWrongClass(std::string_view name) {
    throw std::logic_error("clip \"" + std::string(name) + "\" is not bound to the class that was asked for");
}

} // namespace brimlo
