/*
 * Keeps one pointer per run to the document object: `publish` sets it, `instance` hands it out,
 * and the destructor clears it.
 */
#include "webgame/game_root.h"

#include "runtime/runtime.h"

namespace brimlo {

namespace {

struct PublishedRoot {
    GameRoot* root = nullptr;
};

} // namespace

GameRoot* GameRoot::instance() {
    return runtime().single<PublishedRoot>().root;
}

void GameRoot::publish() {
    runtime().single<PublishedRoot>().root = this;
}

GameRoot::~GameRoot() {
    auto& published = runtime().single<PublishedRoot>();
    // Another object may have published itself since, and its pointer must outlast this one.
    if (published.root == this)
        published.root = nullptr;
}

} // namespace brimlo
