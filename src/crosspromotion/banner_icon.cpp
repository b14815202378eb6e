/*
 * Shows a game's picture inside an inner holder and acts on a release over it. The holder keeps
 * the picture apart from the icon itself, so its child count tells whether the picture is there
 * and resizing touches the picture alone.
 */
#include "crosspromotion/banner_icon.h"

#include "crosspromotion/answer_fields.h"
#include "crosspromotion/zen_tiq.h"
#include "crosspromotion/zen_tiq_path.h"
#include "crosspromotion/zen_tiq_requests.h"
#include "platform/device.h"
#include "runtime/runtime.h"

#include <charconv>

namespace brimlo {

namespace {

// Reads leading digits: "12ab" gives 12, and a text without any, or with a number too large for
// `int`, leaves 0.
int integerText(const std::string& text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

BannerIcon::BannerIcon(std::string game_id, const std::string& icon, std::string campaign_id,
                       std::string market, int master_id, int size)
    : m_gameId(std::move(game_id)),
      m_campaignId(std::move(campaign_id)),
      m_market(std::move(market)),
      m_masterId(master_id),
      m_size(size),
      m_holder(std::make_shared<Sprite>()) {
    m_holder->setHandCursor(true);
    addChild(m_holder);
    addListener(PointerEvent::RELEASE, {this, [this](Event&) { onRelease(); }});
    if (!icon.empty())
        m_loader.load(Path::icon(icon), *m_holder, false, false, size, this);
}

void BannerIcon::setSize(int size) {
    m_size = size;
    for (const auto& picture : m_holder->children()) {
        picture->setWidth(size);
        picture->setHeight(size);
    }
}

bool BannerIcon::pictureArrived() const {
    return m_holder->numChildren() > 0;
}

// The store page is opened last, after the click is announced and reported, since opening it can
// put the app in the background.
void BannerIcon::onRelease() {
    ZenTiq::DISPACHER().dispatch(Event(ZenTiq::BANNER_CLICKED));
    ServerRequests::bannerClick(m_gameId, integerText(m_campaignId), m_masterId);
    runtime().platform().device.openUrl(m_market);
}

} // namespace brimlo
