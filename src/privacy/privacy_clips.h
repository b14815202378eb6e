// Binds the consent and privacy screens' classes to their authored clips.
#pragma once

namespace brimlo {

class Library;

/// The policy viewer, the notice bar and the settings control; the popup elements are made in code.
void bindPrivacyClips(Library& library);

} // namespace brimlo
