/*
 * Writes a slider event as one line of text, with its flags as true or false and its text fields
 * in quotes.
 */
#include "webgame/widgets/slider_event.h"

#include <sstream>

namespace brimlo {

std::string SliderEvent::toString() const {
    std::ostringstream text;
    text << std::boolalpha << "[SliderEvent type=\"" << type() << "\" value=" << m_value
         << " bubbles=" << bubbles() << " cancelable=" << cancelable() << " keyCode=" << m_keyCode
         << " triggerEvent=\"" << m_triggerEvent << "\" clickTarget=\"" << m_clickTarget << "\"]";
    return text.str();
}

} // namespace brimlo
