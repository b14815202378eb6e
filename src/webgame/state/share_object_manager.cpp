/*
 * Reads and writes one store, which is opened by name on each call, so no reference to it is kept
 * here.
 */
#include "webgame/state/share_object_manager.h"

#include "runtime/runtime.h"
#include "runtime/services/stores.h"

namespace brimlo {

namespace {

Store& gameStore(const std::string& name) {
    return runtime().stores().open(name);
}

} // namespace

ShareObjectManager& ShareObjectManager::getInstance() {
    return runtime().single<ShareObjectManager>();
}

void ShareObjectManager::setShareData(std::string_view key, Json data) {
    Store& store = gameStore(GAME_NAME);
    // Creates the key, or replaces its whole old value.
    store.data()[std::string(key)] = std::move(data);
    store.flush();
}

Json ShareObjectManager::getShareData(std::string_view key) const {
    const Json& data = gameStore(GAME_NAME).data();
    const auto found = data.find(key);
    // A missing key and a stored null both come back as null, which `hasShareData` relies on.
    return found == data.end() ? Json() : *found;
}

bool ShareObjectManager::deleteSharedData(std::string_view key) {
    return gameStore(GAME_NAME).data().erase(std::string(key)) > 0;
}

} // namespace brimlo
