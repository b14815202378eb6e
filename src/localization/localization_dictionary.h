// The texts of one language file by key, with a second dictionary to fall back on.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brimlo {

/// Decodes a text file's bytes as UTF-8; a leading byte-order mark is dropped.
std::string decodeTextFile(std::string_view bytes);

class LocalizationDictionary {
public:
    static constexpr std::string_view ERROR_PREFIX = "[!!!LOCALISATION ERROR!!!] ";

    LocalizationDictionary() = default;
    LocalizationDictionary(const LocalizationDictionary&) = delete;
    LocalizationDictionary& operator=(const LocalizationDictionary&) = delete;
    virtual ~LocalizationDictionary();

    /// The text of `key`, or the fallback's when this one has none; empty or nothing both mean missing.
    std::optional<std::string> getTxt(std::string_view key) const;

protected:
    /// Replaces the whole content by the key lines of `text`.
    void parseAndFillDic(std::string_view text);
    /// Takes a language file's raw bytes as the fallback's content.
    void setReserveDictionary(std::string_view fileBytes);
    /// Traces repeated entries of `keys`, entries without text and texts that no entry asks for.
    void checkForError(const std::vector<std::string>& keys) const;

private:
    void readLine(std::string_view line, int number);

    std::unordered_map<std::string, std::string> m_texts;
    std::unique_ptr<LocalizationDictionary> _reserveDictionary;
};

} // namespace brimlo
