/*
 * Fetches a picture and, once it arrives, hangs it in the caller's clip at the size of a
 * background box, of an icon or of the given `size`. The loader's two handlers are set before the
 * load starts, and the clip is held weakly, so a picture that comes after its clip has gone is
 * logged and dropped.
 */
#include "crosspromotion/load_thumb.h"

#include "crosspromotion/banner_background.h"
#include "crosspromotion/banner_icon.h"
#include "crosspromotion/zen_tiq.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/sprite.h"
#include "runtime/render/bitmap_data.h"

namespace brimlo {

void LoadThumb::load(const std::string& url, Sprite& clip, bool bg, bool h, int size, BannerIcon* icon) {
    ZenTiq::debugLog("[Zentiq] Load Thum Url in LoadThumb , url : " + url);
    std::weak_ptr<Sprite> target = share(clip);
    m_loader.onFailed([](const std::string& error) { ZenTiq::debugLog("Error: " + error); });
    m_loader.onDone([target, bg, h, size, icon](std::shared_ptr<BitmapData> picture) {
        const auto holder = target.lock();
        if (!picture || !holder) {
            ZenTiq::debugLog("Error: not a picture");
            return;
        }
        if (icon)
            ZenTiq::iconLoadedUpdBanner(*icon);
        auto shown = std::make_shared<Bitmap>(std::move(picture));
        if (bg) {
            const BannerBackground::Box box = BannerBackground::boxOf(h);
            shown->setWidth(box.width);
            shown->setHeight(box.height);
        } else {
            // The icon's own size wins over `size`; zero or less leaves the picture as large as it
            // came.
            const int side = icon ? icon->size() : size;
            if (side > 0) {
                shown->setWidth(side);
                shown->setHeight(side);
            }
        }
        holder->addChild(shown);
    });
    m_loader.load(url);
}

} // namespace brimlo
