/*
 * Keeps one `AppGroup` per runtime and passes its reads, writes and removals straight to the
 * phone's shared store. `init` must run before `instance`, which throws until then. The store's
 * answer to the set-up decides whether the group counts as enabled; the forwarding methods leave
 * that check to their callers.
 */
#include "privacy/app_group.h"

#include "platform/device.h"
#include "runtime/runtime.h"

#include <memory>
#include <stdexcept>

namespace brimlo {

namespace {

constexpr int INIT_KEY = 0xa99;
/// Whatever the store makes of it is its own affair; nothing else reads it.
constexpr std::string_view SET_UP_CODE = "90417263";
constexpr std::string_view CONTENT_PROVIDER = "contentProvider";

struct TheAppGroup {
    std::unique_ptr<AppGroup> group;
};

AppGroupStore& store() {
    return runtime().platform().phone.appGroup;
}

} // namespace

void AppGroup::init() {
    auto& held = runtime().single<TheAppGroup>();
    if (held.group)
        return;
    // Held before the set-up starts, so that even an immediate answer finds the group. The
    // callback looks the group up again instead of keeping a pointer that could outlive it.
    held.group = std::make_unique<AppGroup>(INIT_KEY);
    store().setUp(SET_UP_CODE, GROUP_IDENTIFIER, CONTENT_PROVIDER, [] {
        if (auto& group = runtime().single<TheAppGroup>().group)
            group->onInitialised();
    });
}

AppGroup& AppGroup::instance() {
    auto& held = runtime().single<TheAppGroup>();
    if (!held.group)
        throw std::logic_error("Call init method first");
    return *held.group;
}

AppGroup::AppGroup(int key) {
    if (key != INIT_KEY)
        throw std::logic_error("Instantiate with init() first");
}

void AppGroup::onInitialised() {
    const std::string& maker = runtime().platform().device.facts().manufacturer;
    // Both are case-sensitive substring matches, so text around the word does no harm.
    m_enable = maker.find("Mac") != std::string::npos || maker.find("iOS") != std::string::npos;
}

std::optional<std::string> AppGroup::getKeyValue(std::string_view key) const {
    return store().get(key);
}

bool AppGroup::setKeyValue(std::string_view key, std::string_view val) {
    return store().set(key, val);
}

void AppGroup::RemoveKeyValue(std::string_view key) {
    store().remove(key);
}

void AppGroup::RemoveAll() {
    store().removeAll();
}

} // namespace brimlo
