/*
 * Shows a centred dialog through one host object kept in the runtime's shared storage, where the
 * dialog's buttons find it again to close it.
 */
#include "shell/no_network.h"

#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/timeline/library.h"

namespace brimlo {

namespace {

// Gives the stored pointer a type of its own, by which single finds it.
struct Host {
    std::unique_ptr<NNetwork> latest;
};

} // namespace

void NNetworkDialog::onCreate() {
    for (const char* button : {"closeBtn", "okBtn"}) {
        auto& clip = child<Sprite>(button);
        clip.setHandCursor(true);
        clip.addListener(PointerEvent::PRESS, {this, [] {
                                                   if (NNetwork* host = NNetwork::INS())
                                                       host->closeDialog();
                                               }});
    }
}

NNetwork* NNetwork::INS() {
    return runtime().single<Host>().latest.get();
}

void NNetwork::show(Stage& stage) {
    // A reference, so that the assignment below replaces the stored host. A host whose dialog was
    // closed is not reused: the next call makes a new one.
    auto& host = runtime().single<Host>().latest;
    if (host && host->shown())
        return;
    host = std::make_unique<NNetwork>(stage);
    host->showDialog();
}

NNetwork::NNetwork(Stage& stage)
    : m_stage(stage), m_dialog(runtime().library().make<NNetworkDialog>(NNetworkDialog::LIBRARY_NAME)) {}

void NNetwork::showDialog() {
    m_dialog->setX((Stage::WIDTH - m_dialog->width()) / 2);
    m_dialog->setY((Stage::HEIGHT - m_dialog->height()) / 2);
    m_stage.addChild(m_dialog);
}

void NNetwork::closeDialog() {
    if (shown())
        m_dialog->removeFromParent();
}

} // namespace brimlo
