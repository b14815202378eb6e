// The app-group store that the maker's apps share on Apple platforms; elsewhere it is set up but unused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

class AppGroup {
public:
    static constexpr std::string_view GROUP_IDENTIFIER = "group.torvane";

    /// Makes the one store the first time; later calls do nothing.
    static void init();
    /// Throws "Call init method first" before `init`.
    static AppGroup& instance();
    /// Throws "Instantiate with init() first" unless called by `init`.
    explicit AppGroup(int key);

    /// True once the store has said it is ready, on an Apple platform.
    bool isEnabled() const { return m_enable; }
    std::optional<std::string> getKeyValue(std::string_view key) const;
    bool setKeyValue(std::string_view key, std::string_view val);
    void RemoveKeyValue(std::string_view key);
    void RemoveAll();

private:
    void onInitialised();

    bool m_enable = false;
};

} // namespace brimlo
