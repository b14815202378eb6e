/*
 * Makes a popup element from the prefix that a script uses for its kind. A fixed table leads from
 * the prefix to a creating function, and each successful call gives a new element.
 */
#include "privacy/elements/zen_elements.h"

#include "privacy/elements/zen_age20_btn.h"
#include "privacy/elements/zen_age9_btn.h"
#include "privacy/elements/zen_button.h"
#include "privacy/elements/zen_parents_task.h"
#include "privacy/elements/zen_picture.h"
#include "privacy/elements/zen_scroll.h"
#include "privacy/elements/zen_text.h"
#include "privacy/elements/zen_vector.h"

#include <functional>
#include <map>

namespace brimlo {
namespace {

// Returning the base type gives every kind the same function signature, so one table can hold them
// all. A kind has to derive from ZenEf and need no constructor arguments.
template <class T>
std::shared_ptr<ZenEf> made() {
    return std::make_shared<T>();
}

const std::map<std::string_view, std::shared_ptr<ZenEf> (*)()> KINDS{
    {"ctrl", &made<ZenEf>},
    {"pic", &made<ZenPicture>},
    {"vec", &made<ZenVector>},
    {"txt", &made<ZenText>},
    {"btn", &made<ZenButton>},
    {"scroll", &made<ZenScroll>},
    {"prtask", &made<ZenParentsTask>},
    {"agebtns9", &made<ZenAge9Btn>},
    {"agebtns20", &made<ZenAge20Btn>},
};

} // namespace

std::shared_ptr<ZenEf> makeZenElement(std::string_view kind) {
    const auto found = KINDS.find(kind);
    // The prefix has to match exactly, including case; an unknown one gives null, which the caller
    // has to check.
    return found == KINDS.end() ? nullptr : found->second();
}

} // namespace brimlo
