// The routes of the game's cross-promotion server, answered from the site's sample catalogue: every
// request of the service under "zentiq/index.php?r=ROUTE", and the pictures and store pages that the
// answers name.
#pragma once

#include "route.h"

#include <span>

namespace brimlo::site {

std::span<const Route> crossPromotionRoutes();

} // namespace brimlo::site
