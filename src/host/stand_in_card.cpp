/*
 * Places a library clip on the stage and moves it back to the top at each frame's end. The card
 * holds the clip only weakly, so once the clip is gone, writing, reordering and removal do
 * nothing.
 */
#include "host/stand_in_card.h"

#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/library.h"

namespace brimlo {

StandInCard::StandInCard(std::string_view clipName, std::string instanceName, Point at) {
    auto& card = runtime().library().place(runtime().stage(), clipName, std::move(instanceName));
    card.setPosition(at);
    m_clip = share(card);
    // The game adds its own covers on top while an advert is up; the phone's window stays above them.
    card.addListener(Event::EXIT_FRAME, {this, &StandInCard::keepOnTop});
}

StandInCard::~StandInCard() {
    if (auto card = m_clip.lock())
        card->removeFromParent();
}

// A path that leads to no text field is passed over silently.
void StandInCard::write(std::string_view path, const std::string& text) const {
    if (auto card = m_clip.lock())
        if (auto* field = card->find<TextField>(path))
            field->setText(text);
}

void StandInCard::keepOnTop() {
    auto card = m_clip.lock();
    Sprite* parent = card ? card->parent() : nullptr;
    // The last child lies on top: with 5 children that is index 4. A card already there is not
    // moved.
    if (parent && parent->childIndex(*card) != parent->numChildren() - 1)
        parent->setChildIndex(*card, parent->numChildren() - 1);
}

} // namespace brimlo
