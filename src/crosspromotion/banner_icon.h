// One game's icon in the house banner: a tap opens its store page and is reported.
#pragma once

#include "crosspromotion/load_thumb.h"
#include "runtime/display/sprite.h"

#include <string>

namespace brimlo {

class BannerIcon : public Sprite {
public:
    /// Loads the picture `icon` (a picture id of the server) at once.
    BannerIcon(std::string game_id, const std::string& icon, std::string campaign_id, std::string market,
               int master_id, int size);

    const std::string& game_id() const { return m_gameId; }
    const std::string& campaign_id() const { return m_campaignId; }
    int size() const { return m_size; }
    /// The picture, once there, is shown at `size` x `size`.
    void setSize(int size);
    bool pictureArrived() const;

private:
    void onRelease();

    std::string m_gameId;
    std::string m_campaignId;
    std::string m_market;
    int m_masterId;
    int m_size;
    std::shared_ptr<Sprite> m_holder;
    LoadThumb m_loader;
};

} // namespace brimlo
