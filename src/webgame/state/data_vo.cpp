/*
 * Hands out the one record that the runtime object keeps.
 */
#include "webgame/state/data_vo.h"

#include "runtime/render/bitmap_data.h"
#include "runtime/runtime.h"

namespace brimlo {

DataVo& DataVo::instance() {
    return runtime().single<DataVo>();
}

} // namespace brimlo
