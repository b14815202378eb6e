// Ties the widgets of the sound switch and the gold count to their library clips.
#pragma once

namespace brimlo {

/// Call once at start-up, before any of these clips is made: "MusicButton" and "GoldTxtMC".
void bindStateWidgets();

} // namespace brimlo
