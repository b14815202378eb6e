/*
 * Lays a picture over a fully transparent rectangle of the design size, which gives the sprite its
 * extent while the picture is still missing. An answer without a picture id starts no load and
 * leaves just that rectangle.
 */
#include "crosspromotion/banner_background.h"

#include "crosspromotion/answer_fields.h"
#include "crosspromotion/zen_tiq_path.h"
#include "runtime/display/shape.h"

namespace brimlo {

BannerBackground::BannerBackground(const std::string& type, const Json& answer)
    : m_picture(std::make_shared<Sprite>()) {
    const bool horizontal = type == "horizontal";
    const Box box = boxOf(horizontal);
    auto designBox = std::make_shared<Shape>();
    designBox->fillRect({0, 0, double(box.width), double(box.height)}, 0x000000, 0);
    addChild(designBox);
    addChild(m_picture);
    const std::string id = textOf(answer, horizontal ? "image_h" : "image_v");
    if (!id.empty())
        m_loader.load(Path::icon(id), *m_picture, true, horizontal);
}

} // namespace brimlo
