// Makes the clips of the art folder by name, each as the class that is bound to it.
#pragma once

#include "runtime/timeline/movie_clip.h"

#include <filesystem>

namespace brimlo {

/// Reads every `*.clips.json` on first use. A broken file or an unknown name is an `AssetError`.
class Library {
public:
    explicit Library(std::filesystem::path artFolder) : m_folder(std::move(artFolder)) {}

    bool has(std::string_view name) const { return definitions().contains(name); }
    /// In alphabetical order.
    std::vector<std::string> names() const;

    /// From now on every clip of this name is a `T`, also those that timelines place.
    template <std::derived_from<MovieClip> T>
    void bind(std::string name) {
        bind(std::move(name), [] { return std::make_shared<T>(); });
    }
    /// The same, for a class whose constructor takes arguments.
    using Factory = std::function<std::shared_ptr<MovieClip>()>;
    void bind(std::string name, Factory factory) { m_factories[std::move(name)] = std::move(factory); }

    /// A clip whose `onCreate` and first script have run. Given arguments, or a name with no class bound
    /// to it, a subclass `T` is constructed for this one clip.
    template <std::derived_from<MovieClip> T = MovieClip, class... Arguments>
    std::shared_ptr<T> make(std::string_view name, Arguments&&... arguments) {
        auto clip = construct<T>(name, std::forward<Arguments>(arguments)...);
        build(*clip, name);
        start(*clip);
        return clip;
    }

    /// As `make`, but the clip is named and put on top of `parent` before its code runs.
    template <std::derived_from<MovieClip> T = MovieClip>
    T& place(Sprite& parent, std::string_view name, std::string instanceName = {}) {
        const auto clip = construct<T>(name);
        clip->setName(std::move(instanceName));
        build(*clip, name);
        parent.addChild(clip);
        start(*clip);
        return *clip;
    }

private:
    friend class MovieClip;

    using Definition = std::shared_ptr<const ClipDefinition>;
    using Definitions = std::map<std::string, Definition, std::less<>>;

    template <class T, class... Arguments>
    std::shared_ptr<T> construct(std::string_view name, Arguments&&... arguments) const {
        if constexpr (sizeof...(Arguments) > 0) {
            return std::make_shared<T>(std::forward<Arguments>(arguments)...);
        } else {
            if constexpr (std::default_initializable<T> && !std::same_as<T, MovieClip>) {
                if (!m_factories.contains(name))
                    return std::make_shared<T>();
            }
            auto clip = std::dynamic_pointer_cast<T>(instantiate(*definition(name)));
            if (!clip)
                throwWrongClass(name);
            return clip;
        }
    }

    const Definitions& definitions() const;
    const Definition& definition(std::string_view name) const;
    std::shared_ptr<MovieClip> instantiate(const ClipDefinition& definition) const;
    /// The clip of a layer, built but not started.
    std::shared_ptr<MovieClip> buildFor(const Layer& layer) const;
    void build(MovieClip& clip, std::string_view name) const { clip.build(definition(name), 1); }
    static void start(MovieClip& clip) { clip.start(); }
    [[noreturn]] static void throwWrongClass(std::string_view name);

    std::filesystem::path m_folder;
    mutable std::optional<Definitions> m_definitions;
    std::map<std::string, Factory, std::less<>> m_factories;
};

} // namespace brimlo
