// A popup element that shows a text in a base format, with at most one link whose press runs commands.
#pragma once

#include "privacy/elements/zen_ef.h"
#include "runtime/text/text_format.h"

namespace brimlo {

class TextField;
class ZenButton;

class ZenText : public ZenEf {
public:
    ZenText();

    TextField& field() const { return *tf; }
    /// The link's press area; null until a text has had a link with press commands.
    ZenButton* linkButton() const { return btn.get(); }

    /// The first "<a ...>label</a>" shows as its label, shaped by the tag's options.
    void setText(std::string_view text);
    void setTextSize(int size);
    std::optional<int> textSize() const;
    void setFont(std::string font);
    void setAlign(std::string_view align);
    /// The base colour, for the whole text.
    void setColor(Rgb color);
    /// Colours all the text now in the field, the link included.
    void setTextColor(Rgb color);
    void dispose() override;

protected:
    std::optional<consent::Value> elementProperty(std::string_view name) override;
    bool setElementProperty(std::string_view name, const consent::Value& value) override;

private:
    struct Link;

    void updFormat();
    void showLink(const Link& link);
    void placePressArea(const Link& link);

    std::shared_ptr<TextField> tf;
    std::shared_ptr<ZenButton> btn;
    std::string _txt;
    TextFormat _txtFormat;
};

} // namespace brimlo
