// The routes that the game's consent flow asks for: the consent script and the reports of the
// player's choices, the privacy policy, the notice bar's answer and the page its link leads to.
#pragma once

#include "route.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brimlo::site {

std::span<const Route> consentRoutes();

/// The pairs of a query in the order they were sent, decoded; empty pieces ("&&") are left out.
std::vector<std::pair<std::string, std::string>> queryPairs(std::string_view query);

} // namespace brimlo::site
