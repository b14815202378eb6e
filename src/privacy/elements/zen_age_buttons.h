// The age keypad and the age list: an authored clip of answer buttons, a back button and the entry
// display, with the entry judged as an age from 1 to 99. The two kinds differ only in their parameters.
#pragma once

#include "privacy/elements/zen_ef.h"

namespace brimlo {

class ZenAgeButtons : public ZenEf {
public:
    /// How one kind labels and reads its buttons.
    struct Kind {
        std::string_view clip;
        int lastButton;
        /// The keypad ends its set-up at a missing button; the list skips it.
        bool stopAtMissing;
        /// The keypad appends a digit; the list replaces the entry by the button's first two characters.
        bool appends;
    };

    static constexpr int MAX_DIGITS = 2;
    static constexpr int MIN_AGE = 1;
    static constexpr int MAX_AGE = 99;
    static constexpr Rgb ENTRY_COLOR = 0xCBCBCB;
    static constexpr Rgb WRONG_COLOR = 0xFF0000;

    explicit ZenAgeButtons(Kind kind);

    std::shared_ptr<MovieClip> mc;
    int yearUser = 0;
    int correctValue = 0;

    const std::string& entry() const { return _strYear; }
    void setAgeAdult(int age);

protected:
    std::optional<consent::Value> elementProperty(std::string_view name) override;
    bool setElementProperty(std::string_view name, const consent::Value& value) override;

private:
    void setUp();
    std::string labelOf(int button) const;
    void wire(Sprite& button, std::string_view text, bool isBack);
    void pick(const std::string& picked);
    void back();
    void updAge();

    Kind m_kind;
    std::string _strYear;
    int _ageAdult = 18;
};

} // namespace brimlo
