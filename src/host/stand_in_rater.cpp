#include "host/stand_in_rater.h"

namespace brimlo {

StandInRater::StandInRater(Files& /*files*/, bool /*supported*/) : m_supported(false) {}

} // namespace brimlo
