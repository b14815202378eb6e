// The store shared by the maker's apps, stood in for: a file in the data folder that reports itself
// initialised a moment after its set-up on a phone, and never on a desktop.
#pragma once

#include "host/stand_in_state.h"
#include "platform/clock.h"
#include "platform/phone_services.h"
#include "runtime/core/owner.h"

namespace brimlo {

class StandInAppGroup : public AppGroupStore, public Owner {
public:
    StandInAppGroup(Files& files, bool exists);

    void setUp(std::string_view code, std::string_view group, std::string_view storageType,
               std::function<void()> initialised) override;
    std::optional<std::string> get(std::string_view key) const override;
    bool set(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;
    void removeAll() override;

    // What tests choose.
    StandInReply setUpReply = StandInReply::Answer;
    Milliseconds delay{100};

private:
    bool m_exists;
    StandInState m_state;
};

} // namespace brimlo
