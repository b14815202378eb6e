// Runs, tables and taps that the localization tests share.
#pragma once

#include "host/assets_folder.h"
#include "host/headless_host.h"
#include "localization/language_picker_host.h"
#include "localization/localization.h"
#include "localization/mc_combo_box.h"
#include "runtime/runtime.h"
#include "runtime/services/stores.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/library.h"
#include "support/temp_dir.h"

namespace brimlo {

/// A run with the shipped assets on a data folder that outlasts it, so that another run can follow on it.
struct LanguageRun {
    explicit LanguageRun(const std::filesystem::path& dataDir, std::string deviceLanguage = "en")
        : host(dataDir, {.language = std::move(deviceLanguage)}), runtime(host.platform(), assetsFolder()) {}

    void tick(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            host.clock.advanceFrame();
            runtime.tick();
        }
    }
    void tap(Point point) {
        runtime.pointerInput(PointerAction::Down, point);
        runtime.pointerInput(PointerAction::Up, point);
    }
    Store& languageStore() { return runtime.stores().open(std::string(Localization::STORE)); }
    const std::vector<std::string>& traces() const { return host.log.traces; }

    HeadlessHost host;
    Runtime runtime;
};

/// A table of small files written by the test; it has no picker and changes language through the store.
class FixtureTable : public Localization {
public:
    struct Row {
        std::string file;
        std::string code;
    };

    explicit FixtureTable(const std::vector<Row>& rows) : Localization(SERVICE_ENGINE) {
        for (const Row& row : rows)
            addLanguage(row.file, row.code, row.code, row.code);
        loadCookiesOrUseOSlangOrSetDefault();
    }

    /// Stores `code` as the choice and chooses again, as the service does before each screen.
    void switchTo(const std::string& code) {
        Store& store = runtime().stores().open(std::string(STORE));
        store.data()[STORE_CODE] = code;
        store.data().erase(STORE_FLAG);
        loadCookiesOrUseOSlangOrSetDefault();
    }
};

/// A caption's text field on the stage: a box at `place` with the font size the art gives it.
inline TextField& captionField(Rect place, double size = TextFormat::DEFAULT_SIZE) {
    auto field = std::make_shared<TextField>();
    field->setDefaultFormat({.size = size, .align = TextAlign::Center});
    field->setSize(place.width, place.height);
    field->setPosition({place.x, place.y});
    return runtime().stage().addChild(field);
}

/// `piece` again and again, cut to `length` bytes: a long text such as a server might send.
inline std::string repeated(std::string_view piece, std::size_t length) {
    std::string text;
    while (text.size() < length)
        text += piece;
    text.resize(length);
    return text;
}

inline Point centreOf(const DisplayObject& object) {
    const Rect bounds = object.stageBounds();
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

/// Where the lead puts the picker on the title screen.
constexpr Point PICKER_PLACE{24, 703};

inline LanguagePickerHost& placePickerHost() {
    bindLanguagePickerHost();
    auto& host = runtime().library().place<LanguagePickerHost>(runtime().stage(), LanguagePickerHost::CLIP);
    host.setPosition(PICKER_PLACE);
    return host;
}

inline LanguageButton& buttonFor(McComboBox& picker, std::string_view iconLabel) {
    for (const auto& button : picker.buttons())
        if (button->lang().iconLabel == iconLabel)
            return *button;
    throw std::invalid_argument("no button for " + std::string(iconLabel));
}

/// Opens the panel with a tap on the picker, and taps the flag of `iconLabel`.
inline void chooseByTaps(LanguageRun& run, McComboBox& picker, std::string_view iconLabel) {
    run.tap(centreOf(picker.child("txt")));
    run.tick(2);
    run.tap(centreOf(buttonFor(picker, iconLabel).msk()));
}

} // namespace brimlo
