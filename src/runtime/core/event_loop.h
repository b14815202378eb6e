// What makes a handler safe: its errors are reported, and what it removes outlives it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace brimlo {

/// Writes a line of the debug trace.
void trace(std::string_view line);

/// Calls game code. An error that escapes is reported and the caller goes on; only an `AssetError`
/// passes, because it ends the run.
void guarded(const std::function<void()>& action);

/// Keeps `object` alive until the delivery in progress has returned to the host, so that a handler may
/// drop the very thing it runs on.
void retire(std::shared_ptr<const void> object);

} // namespace brimlo
