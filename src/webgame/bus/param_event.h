// A display event that carries a value and a word about it from a prop or a panel to its step.
#pragma once

#include "runtime/core/event.h"

#include <any>

namespace brimlo {

class ParamEvent : public Event {
public:
    static constexpr std::string_view PARAM_EVENT = "PARAM_EVENT";

    explicit ParamEvent(std::string_view type = PARAM_EVENT, std::any data = {}, std::string dataType = {})
        : Event(type), m_data(std::move(data)), m_dataType(std::move(dataType)) {}

    const std::any& data() const { return m_data; }
    const std::string& dataType() const { return m_dataType; }

private:
    std::any m_data;
    std::string m_dataType;
};

} // namespace brimlo
