// Loads one picture from bytes or from an address, and hands it over on a later frame.
#pragma once

#include "runtime/core/owner.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

class BitmapData;

/// Only http and https addresses are fetched; any other fails at once (on the next frame). A load started
/// while another runs replaces it. Nothing is called back once the loader is gone.
class PictureLoader : public Owner {
public:
    /// Null when the bytes are no picture.
    using Done = std::function<void(std::shared_ptr<BitmapData>)>;
    using Failed = std::function<void(const std::string& error)>;

    void onDone(Done done) { m_done = std::move(done); }
    void onFailed(Failed failed) { m_failed = std::move(failed); }

    void loadBytes(std::string bytes);
    void load(std::string_view url);
    bool loading() const;

private:
    Done m_done;
    Failed m_failed;
    // the implementation keeps its request or its scheduled decoding here
    std::optional<std::uint64_t> m_pending;
};

/// True for an address that may be fetched: http or https, with nothing but address characters.
bool isFetchableAddress(std::string_view url);

} // namespace brimlo
