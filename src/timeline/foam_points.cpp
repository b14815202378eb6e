/*
 * Reads the foam points of one bicycle model from a text table. getPtList loads the file anew at
 * each call, cuts out the model's section and turns its entries into points, tracing and skipping
 * those that do not parse.
 */
#include "timeline/foam_points.h"

#include "platform/log.h"
#include "runtime/runtime.h"
#include "webgame/state/data_vo.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace brimlo {

namespace {

constexpr char MODEL_SEPARATOR = '|';
constexpr char POINT_SEPARATOR = ';';
constexpr char COORDINATE_SEPARATOR = ',';

void trace(const std::string& line) {
    runtime().platform().log.trace("[BubbleData] " + line);
}

// Empty parts are kept: "a;" gives "a" and "", and an empty text gives one empty part. The parts
// are views, so the text must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::optional<double> number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Characters left over after the number make it invalid, so "12 " is refused.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<Point> point(std::string_view text) {
    const auto halves = split(text, COORDINATE_SEPARATOR);
    if (halves.size() != 2)
        return std::nullopt;
    const auto x = number(halves[0]);
    const auto y = number(halves[1]);
    if (!x || !y)
        return std::nullopt;
    return Point{*x, *y};
}

} // namespace

std::vector<Point> BubbleData::getPtList(int index) {
    if (index == CHOSEN_MODEL)
        index = DataVo::instance().petNo;
    const std::string text = getPointStr();
    if (text.empty())
        return {};
    const auto models = split(text, MODEL_SEPARATOR);
    if (index < 1 || std::size_t(index) > models.size()) {
        trace("no foam points for model " + std::to_string(index));
        return {};
    }
    std::vector<Point> points;
    // With "1,2;3,4|5,6", model 2 gives the single point (5, 6). A bad entry costs only itself,
    // not the list.
    for (std::string_view entry : split(models[std::size_t(index - 1)], POINT_SEPARATOR)) {
        if (const auto found = point(entry))
            points.push_back(*found);
        else
            trace("skipped the foam point \"" + std::string(entry) + "\"");
    }
    return points;
}

std::string BubbleData::getPointStr() {
    std::ifstream file(runtime().assets() / "data" / std::string(FILE_NAME), std::ios::binary);
    if (!file) {
        trace("cannot read " + std::string(FILE_NAME));
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string content = text.str();
    // A line end left on the text would stick to the last y and make that point unreadable.
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r'))
        content.pop_back();
    return content;
}

} // namespace brimlo
