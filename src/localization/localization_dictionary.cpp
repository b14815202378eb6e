#include "localization/localization_dictionary.h"

#include "platform/log.h"
#include "runtime/runtime.h"
#include "runtime/text/unicode.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace brimlo {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
/// Lines this short, their CR included, cannot hold a key, "=" and a text worth showing.
constexpr int SHORTEST_KEY_LINE = 5;
constexpr char LINE_BREAK_MARK = '\\';

void traceError(const std::string& message) {
    runtime().platform().log.trace(std::string(LocalizationDictionary::ERROR_PREFIX) + message);
}

bool isComment(std::string_view line) {
    return line.front() == '/' || line.front() == ' ';
}

} // namespace

std::string decodeTextFile(std::string_view bytes) {
    if (bytes.starts_with(BYTE_ORDER_MARK))
        bytes.remove_prefix(BYTE_ORDER_MARK.size());
    return validUtf8(bytes);
}

LocalizationDictionary::~LocalizationDictionary() = default;

std::optional<std::string> LocalizationDictionary::getTxt(std::string_view key) const {
    const auto found = m_texts.find(std::string(key));
    if (found != m_texts.end() && !found->second.empty())
        return found->second;
    traceError("::getTxt text is absent: " + std::string(key));
    if (_reserveDictionary)
        return _reserveDictionary->getTxt(key);
    if (found != m_texts.end())
        return found->second;
    return std::nullopt;
}

void LocalizationDictionary::parseAndFillDic(std::string_view text) {
    m_texts.clear();
    int number = 0;
    // Split at every LF, as the text is read: a last LF leaves an empty line after it.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        readLine(text.substr(start, end - start), ++number);
        start = end + 1;
    }
}

// Lines end in CR LF, so after the split at LF a key line keeps its CR; a line that ends otherwise keeps
// all of its text.
void LocalizationDictionary::readLine(std::string_view line, int number) {
    if (characterCount(line) < SHORTEST_KEY_LINE || isComment(line))
        return;
    const std::size_t sign = line.find('=');
    if (sign == std::string_view::npos) {
        traceError("sign '=' not exist in line:" + std::to_string(number));
        return;
    }
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    std::string value(line.substr(sign + 1));
    std::ranges::replace(value, LINE_BREAK_MARK, '\n');
    m_texts.insert_or_assign(std::string(line.substr(0, sign)), std::move(value));
}

void LocalizationDictionary::setReserveDictionary(std::string_view fileBytes) {
    if (!_reserveDictionary)
        _reserveDictionary = std::make_unique<LocalizationDictionary>();
    _reserveDictionary->parseAndFillDic(decodeTextFile(fileBytes));
}

void LocalizationDictionary::checkForError(const std::vector<std::string>& keys) const {
    for (auto entry = keys.begin(); entry != keys.end(); ++entry) {
        if (const auto first = std::find(keys.begin(), entry, *entry); first != entry)
            traceError("same constant value: " + *first + " " + *entry);
        const auto found = m_texts.find(*entry);
        if (found == m_texts.end() || found->second.empty())
            traceError("text absent for constant: " + *entry);
    }
    const std::set<std::string> known(keys.begin(), keys.end());
    for (const auto& [key, text] : m_texts)
        if (!known.contains(key))
            traceError("useless text: " + key);
}

} // namespace brimlo
