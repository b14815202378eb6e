/*
 * Keeps the numbers in a map that lasts for the run; setting a key again overwrites its number,
 * and asking for an unknown key adds no entry.
 */
#include "webgame/pointer/key_utils.h"

#include "runtime/runtime.h"

namespace brimlo {

void KeyUtils::setKeyType(int key, int type) {
    types().byKey[key] = type;
}

int KeyUtils::getType(int key) {
    const auto& byKey = types().byKey;
    const auto found = byKey.find(key);
    return found == byKey.end() ? UNSET : found->second;
}

KeyUtils::Types& KeyUtils::types() {
    return runtime().single<Types>();
}

} // namespace brimlo
