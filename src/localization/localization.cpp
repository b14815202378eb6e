/*
 * Chooses a language, fills the dictionary from its text and keeps registered text fields fitted
 * to it. A language change, from the start-up choice or the picker, stores the choice, parses the
 * text and then redraws both lists of fields. Key-bound fields look their text up again, while
 * area fields fit the text they already show. Both go through the same fitting step, which starts
 * from remembered settings because each fit overwrites the field's own size.
 */
#include "localization/localization.h"

#include "localization/mc_combo_box.h"
#include "localization/text_fit.h"
#include "platform/device.h"
#include "platform/log.h"
#include "runtime/runtime.h"
#include "runtime/services/stores.h"
#include "runtime/text/unicode.h"
#include "runtime/timeline/library.h"

#include <algorithm>

namespace brimlo {
namespace {

constexpr std::string_view VERSION = "v1.73";
constexpr std::string_view PICKER_CLIP = "LocComboBoxMc";
constexpr int FEWEST_LINES = 1;
constexpr int MOST_LINES = 999;
constexpr double SIZE_FOR_NEGATIVE = 29;
/// Room between the field's top and its text.
constexpr double CENTRE_LIFT = 2;
constexpr std::size_t CODE_LENGTH = 2;
constexpr std::string_view MISSING_MARK = "!!!";

// A count of 0 becomes 1, and one above 999 becomes 999.
int clampLines(int maxLine) {
    return std::clamp(maxLine, FEWEST_LINES, MOST_LINES);
}

// A missing field and one that is not a string both read as empty, so a damaged store falls
// through to the next choice.
std::string textField(const Store& store, std::string_view name) {
    const auto found = store.data().find(name);
    return found != store.data().end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A code from the store may be of any length; only its first characters are looked at.
std::string languageCode(std::string code) {
    // A UTF-8 character takes at most 4 bytes, so the first 8 bytes hold both characters that
    // count.
    constexpr std::size_t LONGEST_CHARACTER = 4;
    std::vector<std::string> characters = splitCharacters(firstBytes(code, CODE_LENGTH * LONGEST_CHARACTER));
    characters.resize(std::min(characters.size(), CODE_LENGTH));
    code.clear();
    for (const std::string& character : characters)
        code += character;
    return toUpperCase(code);
}

// Fields are matched by address, and an entry whose field is gone matches none. The result points
// into the list and must not be used after the list grows or shrinks.
template <class List>
auto* findField(List& list, const TextField& tf) {
    const auto found =
        std::ranges::find_if(list, [&](const auto& entry) { return entry.field.lock().get() == &tf; });
    return found == list.end() ? nullptr : &*found;
}

/// The fields that still stand, from the last registered to the first; the gone ones leave the list.
template <class List>
std::vector<std::shared_ptr<TextField>> standingFields(List& list) {
    std::erase_if(list, [](const auto& entry) {
        const auto field = entry.field.lock();
        return !field || field->discarded();
    });
    // The fields are held in a list of their own, which keeps them alive and lets a redraw change
    // the registered list meanwhile.
    std::vector<std::shared_ptr<TextField>> fields;
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry)
        if (entry->listed)
            fields.push_back(entry->field.lock());
    return fields;
}

} // namespace

Localization::Localization(EngineKind kind, int flagColumnNum, std::string_view alignment)
    : m_kind(kind), _langSizeAdditive{{"SV", -2}, {"FR", -1}, {"PL", -1}} {
    runtime().platform().log.trace("[" + std::string(kind.traceName) + " " + std::string(VERSION) + "]");
    if (!kind.hasPicker)
        return;
    if (!runtime().library().has(PICKER_CLIP)) {
        runtime().platform().log.trace("[Localization] the picker clip is missing: " +
                                       std::string(PICKER_CLIP));
        return;
    }
    // The picker starts without rows; addLanguage() hands it each one later. A choice made in it
    // comes back through changeLang().
    _mcComboBox = runtime().library().make<McComboBox>(
        PICKER_CLIP, *this, [this](const LocLanguage& lang) { changeLang(lang); }, flagColumnNum,
        std::string(alignment));
}

Localization::~Localization() = default;

void Localization::addLanguage(std::string_view fileData, std::string iconLabel, std::string shortCode,
                               std::string longName) {
    // A deque keeps its elements in place when it grows at the end, so the current-language
    // pointer and references to earlier rows stay valid.
    _arrLang.push_back(
        {decodeTextFile(fileData), std::move(iconLabel), std::move(shortCode), std::move(longName)});
    if (_mcComboBox)
        _mcComboBox->addLang(_arrLang.back());
}

void Localization::loadCookiesOrUseOSlangOrSetDefault() {
    if (const LocLanguage* chosen = chooseLanguage())
        changeLang(*chosen);
}

// Rows may share a code. The flag stored beside a code tells them apart; without it, and for a device
// language, the last row with the code wins.
const LocLanguage* Localization::chooseLanguage() const {
    // With the game's rows, a stored "EN" with "en_us" finds the first row, while "EN" without a
    // flag finds "en_uk". A device language "ar" gives the Arabic row, not "es_ar", which stands
    // earlier.
    const Store& store = runtime().stores().open(std::string(STORE));
    std::string code = textField(store, STORE_CODE);
    const std::string flag = code.empty() ? std::string() : textField(store, STORE_FLAG);
    if (code.empty())
        code = runtime().platform().device.facts().language;
    code = languageCode(std::move(code));
    const auto same = std::ranges::find_if(
        _arrLang, [&](const LocLanguage& row) { return row.shortCode == code && row.iconLabel == flag; });
    if (!code.empty() && same != _arrLang.end())
        return &*same;
    if (const LocLanguage* last = lastWithCode(code); last && !code.empty())
        return last;
    return _arrLang.empty() ? nullptr : &_arrLang.front();
}

const LocLanguage* Localization::lastWithCode(std::string_view code) const {
    const auto found = std::find_if(_arrLang.rbegin(), _arrLang.rend(), [code](const LocLanguage& language) {
        return language.shortCode == code;
    });
    return found == _arrLang.rend() ? nullptr : &*found;
}

// The row must belong to this table, as its address is kept. The language and the dictionary are
// set before the redraw, which reads both, and the event comes last, when the fields already show
// the new texts. A language taken from the device is stored too, so later runs find it as the
// stored choice.
void Localization::changeLang(const LocLanguage& lang) {
    _langNow = &lang;
    Store& store = runtime().stores().open(std::string(STORE));
    store.data()[STORE_CODE] = lang.shortCode;
    store.data()[STORE_FLAG] = lang.iconLabel;
    store.flush();
    parseAndFillDic(lang.strFile);
    redrawTextFieldsText();
    if (_mcComboBox)
        _mcComboBox->redrawChosenLang(lang);
    if (changeLangEvent)
        changeLangEvent();
}

void Localization::locText(TextField& tf, std::string_view dicKey, int maxLine, bool setY,
                           std::string_view toCase, bool toCenter) {
    if (!_langNow)
        return;
    // The centre is cut to a whole number: y 10 and height 25 give 22. The first size is one above
    // the field's own.
    const KeyBinding binding = bind(tf,
                                    {std::string(dicKey), int(tf.y() + tf.height() / 2), clampLines(maxLine),
                                     std::string(toCase), *tf.format().size + 1, toCenter},
                                    setY);
    std::string text = getTxt(binding.key).value_or("");
    // An absent or empty text shows its key, as in "!!!IDS_TR_NEW!!!".
    if (text.empty())
        text = std::string(MISSING_MARK) + binding.key + std::string(MISSING_MARK);
    // The last argument keeps the field from being registered as an area; its centring follows
    // below, from the binding.
    writeInArea(tf, applyCaseRule(text, binding.toCase), binding.maxLine, binding.firstSize, false, false,
                true);
    if (binding.toCenter)
        centre(tf, binding.centreY);
}

// Only a field's first call stores its binding; every later one re-applies it.
Localization::KeyBinding Localization::bind(TextField& tf, const KeyBinding& asked, bool setY) {
    auto* bound = findField(_redrawList, tf);
    if (!bound)
        bound = &_redrawList.emplace_back(Registered<KeyBinding>{share(tf)});
    else
        setY = false;
    if (setY)
        bound->settings = asked;
    // Stored settings win because the field's present size is already the result of an earlier fit
    // and its language offset; starting there would carry both into the next one.
    return !setY && bound->settings ? *bound->settings : asked;
}

void Localization::lcTxt(TextField& tf, std::string_view dicKey, int maxLine, std::string_view toCase) {
    locText(tf, dicKey, maxLine, true, toCase, true);
}

void Localization::writeInArea(TextField& tf, std::string_view str, int maxLine, double size, bool toCenter,
                               bool setY, bool fromLoc) {
    AreaSettings asked{"", tf.y() + tf.height() / 2, clampLines(maxLine),
                       size == -1 ? *tf.format().size : size, toCenter};
    auto* area = findField(_redrawListAreas, tf);
    // A direct call registers a field that is new or was taken out. For a field still listed, setY
    // is dropped, so its first settings hold whatever the caller now asks.
    if ((!area || !area->listed) && !fromLoc)
        area = &relist(tf, area);
    else
        setY = false;
    const AreaSettings used = !setY && area && area->settings ? *area->settings : asked;
    fit(tf, str, used);
    // setY is still true only where relist() has just supplied the entry, so the area is not null
    // here.
    if (setY) {
        asked.text = tf.text();
        area->settings = asked;
    }
    if (used.toCenter)
        centre(tf, used.centreY);
}

// Every fitted text is bold; the language's size offset comes after the fit, so offsets never add up.
void Localization::fit(TextField& tf, std::string_view str, const AreaSettings& settings) const {
    TextFormat format = tf.format();
    format.bold = true;
    // A size of -2 starts the fit at 29; 0 stays 0.
    const double firstSize = settings.firstSize + 1 < 0 ? SIZE_FOR_NEGATIVE : settings.firstSize;
    fitText(tf, str, format, {settings.maxLine, firstSize, widthFactorFor(screenScaleRatio(tf))});
    TextFormat fitted = tf.defaultFormat();
    // A text fitted at 20 ends at 18 in Swedish and at 19 in French or Polish.
    fitted.size = *fitted.size + sizeOffset();
    tf.setDefaultFormat(fitted);
    tf.setFormat(fitted);
}

// The text's half height is taken in the screen's proportions, as the captions were laid out for them.
void Localization::centre(TextField& tf, double centreY) const {
    // With a centre of 100, a text height of 40 and a ratio of 1, the field's y becomes 78.
    tf.setY(centreY - CENTRE_LIFT - tf.textHeight() * screenScaleRatio(tf) / 2);
}

int Localization::sizeOffset() const {
    if (!_langNow)
        return 0;
    const auto found = _langSizeAdditive.find(_langNow->shortCode);
    return found == _langSizeAdditive.end() ? 0 : found->second;
}

void Localization::redrawTextFieldsText() {
    // The empty key and the 0 lines are placeholders that the stored binding replaces.
    for (const auto& field : standingFields(_redrawList))
        locText(*field, "", 0, false);
    redrawAreas();
}

void Localization::redrawAreas() {
    // The text is not translated here, only fitted again with the area's stored settings.
    for (const auto& field : standingFields(_redrawListAreas))
        writeInArea(*field, std::string(field->text()), 0, -1);
}

McComboBox* Localization::mcComboBox() {
    if (!m_kind.hasPicker)
        return nullptr;
    // Null is also the result when the library lacks the picker clip, but the redraw happens all
    // the same.
    redrawTextFieldsText();
    return _mcComboBox.get();
}

void Localization::mcToBtn(MovieClip& mc) {
    mc.setHandCursor(true);
    // With its children out of the pointer's reach, the clip itself is the target.
    mc.setPointerChildren(false);
    mc.addListener(PointerEvent::ROLL_OVER, {&mc, [clip = &mc] {
                                                 if (clip->currentFrame() != 2)
                                                     clip->gotoAndStop(2);
                                             }});
    mc.addListener(PointerEvent::ROLL_OUT, {&mc, [clip = &mc] {
                                                if (clip->currentFrame() != 1)
                                                    clip->gotoAndStop(1);
                                            }});
}

void Localization::redrawEveryNseconds(double n, int fps) {
    m_redrawRequest = {n, fps};
}

void Localization::removeTextFieldFromRedrawList(TextField& tf) {
    // The entry stays in the list but is skipped by redraws, until a direct writeInArea() call
    // lists it again.
    if (auto* area = findField(_redrawListAreas, tf))
        area->listed = false;
}

// A field taken out of the list keeps its settings, and joins the end of the list again.
Localization::Registered<Localization::AreaSettings>& Localization::relist(TextField& tf,
                                                                           Registered<AreaSettings>* former) {
    Registered<AreaSettings> entry{share(tf)};
    if (former) {
        // The settings are copied before the erasure, after which the former pointer is no longer
        // valid.
        entry.settings = former->settings;
        std::erase_if(_redrawListAreas, [&](const auto& each) { return &each == former; });
    }
    return _redrawListAreas.emplace_back(std::move(entry));
}

} // namespace brimlo
