/*
 * Keeps the gold and the item lists in the game's store and fills the paint colours of `DataVo`.
 * An item list is an object under one store key, with the model number as its field and a text of
 * item numbers joined by commas as its value. The lock methods pass their key to `lockType`, which
 * reads the object, extends the text for the model in `DataVo::petNo` and writes the object back.
 * That model must therefore be set before a list is read or changed. The has methods for single
 * item kinds do not consult these lists.
 */
#include "webgame/state/so_data.h"

#include "platform/log.h"
#include "runtime/runtime.h"
#include "webgame/bus/bus.h"
#include "webgame/bus/game_type.h"
#include "webgame/state/array_utils.h"
#include "webgame/state/data_vo.h"
#include "webgame/state/save_type.h"
#include "webgame/state/share_object_manager.h"

#include <array>
#include <cmath>
#include <limits>

namespace brimlo {

namespace {

constexpr std::array<Rgb, ColorTable::SWATCH_COUNT> SWATCHES{
    0xEDEAEF, 0x1D1D1E, 0xF440F0, 0xE20052, 0xFF0000, 0x96D300, 0xFF78CA,
    0xFFE949, 0x4082FF, 0x1A61FF, 0x00ED87, 0x711CF7, 0x677ABC, 0xA434C5,
    0xF433AC, 0xE15B02, 0xBBE31C, 0xBE96FC, 0xEEBF8C, 0x26B3AB, 0xFF8040,
};

struct DressPrice {
    std::string_view key;
    int gold;
};

constexpr auto DRESS_PRICES = std::to_array<DressPrice>({
    {"p1_14", 150}, {"p1_15", 260}, {"p1_16", 380}, {"p1_17", 450}, {"p1_18", 520}, {"p1_19", 600},
    {"p1_20", 700}, {"p1_21", 850}, {"p2_14", 50},  {"p2_16", 120}, {"p2_18", 180}, {"p2_20", 220},
    {"p2_21", 300}, {"p2_22", 380}, {"p2_23", 560}, {"p2_25", 580}, {"p3_18", 150}, {"p3_21", 200},
    {"p3_22", 300}, {"p3_24", 400}, {"p3_23", 550}, {"p3_20", 680}, {"p3_17", 780}, {"p3_19", 900},
});

ShareObjectManager& store() {
    return ShareObjectManager::getInstance();
}

/// The stored gold as a whole number; 0, as when there is none, for a value that is no number or one out of
/// the range of gold, below 0 or past the largest int. A number in a text still counts, as it always has.
long long storedGold(const Json& value) {
    double number = 0;
    if (value.is_number())
        number = value.get<double>();
    else if (value.is_string())
        number = std::strtod(value.get<std::string>().c_str(), nullptr);
    // NaN, which a text can also spell, would slip past both comparisons, so the finite test must
    // stop it before the cast below. The text "12.9" ends as 12, and "abc" reads as 0.
    if (!std::isfinite(number) || number < 0 || number > std::numeric_limits<int>::max())
        return 0;
    return (long long)std::trunc(number);
}

void fillColorTable() {
    ColorTable table;
    // Swatches count from 1 and the array from 0, so swatch 1 takes 0xEDEAEF. Starting from a new
    // table also drops the two paint layers the old one held.
    for (int swatch = 1; swatch <= ColorTable::SWATCH_COUNT; ++swatch)
        table.swatches[swatch] = SWATCHES[swatch - 1];
    DataVo::instance().colorIndex = std::move(table);
}

void writeDefault(std::string_view key, Json value) {
    // A stored null is replaced too, while any other value stays, even one of another type than
    // the default.
    if (!store().hasShareData(key))
        store().setShareData(key, std::move(value));
}

std::string currentModelKey() {
    return std::to_string(DataVo::instance().petNo);
}

/// The model's list as stored, such as "3,12"; empty when there is none.
std::string modelList(const Json& lists) {
    if (!lists.is_object())
        return {};
    const auto found = lists.find(currentModelKey());
    return found != lists.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Json splitAtCommas(const std::string& list) {
    Json items = Json::array();
    std::size_t begin = 0;
    // "3,12" becomes "3" and "12". The items stay texts, and an empty text gives one empty item
    // rather than an empty array.
    for (std::size_t comma = list.find(','); comma != std::string::npos; comma = list.find(',', begin)) {
        items.push_back(list.substr(begin, comma - begin));
        begin = comma + 1;
    }
    items.push_back(list.substr(begin));
    return items;
}

} // namespace

SOData::SOData() {
    fillColorTable();
    writeDefault(SaveType::SCROE, 0);
    writeDefault(SaveType::LOCK_PET, "");
    for (const std::string_view key : {SaveType::RACE, SaveType::LOCK_WHEEL_COLOR, SaveType::LOCK_WHEEL})
        writeDefault(key, Json::object());
    for (int category = 1; category <= SaveType::DRESS_CATEGORIES; ++category)
        writeDefault(SaveType::lockDress(category), Json::object());
}

void SOData::goldChange(int changeNum) {
    // Summed as a long long, since the largest stored gold plus a large gain would overflow an
    // int.
    const long long gold = storedGold(store().getShareData(SaveType::SCROE)) + changeNum;
    // Tested before the write, so a throw leaves the store as it was. A sum past the largest int
    // throws as well.
    if (gold < 0 || gold > std::numeric_limits<int>::max())
        throw std::runtime_error("gold has error");
    store().setShareData(SaveType::SCROE, int(gold));
    // Sent after the write, because the counters read the gold back from the store.
    API::eventListener().send(GameType::FRESH_GOLD);
}

int SOData::myGoldNum() {
    return int(storedGold(store().getShareData(SaveType::SCROE)));
}

bool SOData::hasPet(int /*petIndex*/) {
    return true;
}

bool SOData::hasRaceLevel(int /*type*/) {
    return true;
}

bool SOData::hasLockWheelColor(int /*type*/) {
    return true;
}

bool SOData::hasDress(int /*category*/, int /*type*/) {
    return true;
}

bool SOData::hasWheel(int /*type*/) {
    return true;
}

void SOData::lockPet(int /*petIndex*/) {
    // Every model is open already, so there is nothing to record.
}

void SOData::lockRaceLeve(int type) {
    lockType(SaveType::RACE, type);
}

void SOData::lockWheelColor(int type) {
    lockType(SaveType::LOCK_WHEEL_COLOR, type);
}

void SOData::lockDress(int category, int type) {
    lockType(SaveType::lockDress(category), type);
}

void SOData::lockWheel(int type) {
    lockType(SaveType::LOCK_WHEEL, type);
}

void SOData::lockType(std::string_view saveType, int type) {
    Json lists = store().getShareData(saveType);
    // Anything but an object is discarded here, and an empty one takes its place.
    if (!lists.is_object())
        lists = Json::object();
    const std::string list = modelList(lists);
    // The first item stands without a comma: adding 3 and then 12 gives "3" and then "3,12". New
    // items go at the end, in the order they were added.
    if (list.empty())
        lists[currentModelKey()] = std::to_string(type);
    else if (!hasLockType(saveType, type))
        lists[currentModelKey()] = list + ',' + std::to_string(type);
    // Also reached when the list already held the item, so each call writes to disk.
    store().setShareData(saveType, std::move(lists));
}

bool SOData::hasLockType(std::string_view saveType, int type) {
    const std::string list = modelList(store().getShareData(saveType));
    // The items are texts and `type` is a number, so this needs the loose comparison. Whole items
    // are compared: 1 is not found in "3,12".
    return !list.empty() && ArrayUtils::container(splitAtCommas(list), type) >= 0;
}

double SOData::getDressCostNum(std::string_view key) {
    // Searched from the front, so the rows need no sorting by key.
    const auto found = std::ranges::find(DRESS_PRICES, key, &DressPrice::key);
    if (found != DRESS_PRICES.end())
        return found->gold;
    runtime().platform().log.trace("[SOData] has not key:" + std::string(key));
    // NaN is unequal even to itself and fails every ordering test, so a caller has to ask
    // `std::isnan` to notice a missing price.
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace brimlo
