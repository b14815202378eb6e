/*
 * Reaches the one set of hooks, which the runtime holds.
 */
#include "privacy/registry_hooks.h"

#include "runtime/runtime.h"

namespace brimlo {

RegistryHooks& RegistryHooks::instance() {
    return runtime().single<RegistryHooks>();
}

} // namespace brimlo
