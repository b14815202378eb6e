// The cross-promotion service's text table: three keys in the same 27 languages as the game's.
#pragma once

#include "localization/localization.h"

namespace brimlo {

/// It has no picker; it follows the game's choice by choosing again from the store whenever the service
/// shows a screen.
class LocZENTIQ : public Localization {
public:
    static constexpr std::string_view IDS_TR_NEW = "IDS_TR_NEW";
    static constexpr std::string_view IDS_TR_INSTALL = "IDS_TR_INSTALL";
    static constexpr std::string_view IDS_TR_MORE_GAMES = "IDS_TR_MORE_GAMES";

    static constexpr std::string_view FILE_PREFIX = "LocZENTIQ";
    static constexpr int FLAG_COLUMNS = 3;

    LocZENTIQ();

    /// The one table of the run, made on first use.
    static LocZENTIQ& INS();
    static LocZENTIQ& instance() { return INS(); }
};

} // namespace brimlo
