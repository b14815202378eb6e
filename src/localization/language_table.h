// The 27 language rows that both text tables list, each with its own text file.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brimlo {

struct LanguageRow {
    std::string_view fileSuffix; ///< names the text file: the table's prefix, "_", this and ".txt"
    std::string_view iconLabel;
    std::string_view shortCode;
    std::string_view longName;
};

/// Two codes occur twice, "EN" and "AR": the later row of each is the one that a code alone chooses.
inline constexpr std::array<LanguageRow, 27> LANGUAGE_TABLE{{
    {"EN", "en_us", "EN", "english"},   {"UK", "en_uk", "EN", "english"},
    {"RU", "ru", "RU", "русский"},      {"FR", "fr", "FR", "français"},
    {"AR", "es_ar", "AR", "español"},   {"MX", "es_mx", "MX", "español"},
    {"BR", "br", "BR", "português"},    {"PT", "pt", "PT", "português"},
    {"NL", "nl", "NL", "nederlands"},   {"ZH", "zh", "ZH", "中文"},
    {"DE", "de", "DE", "deutsch"},      {"ES", "es", "ES", "español"},
    {"IT", "it", "IT", "italiano"},     {"JA", "ja", "JA", "日本語"},
    {"PL", "pl", "PL", "język polski"}, {"SV", "sv", "SV", "svenska"},
    {"TR", "tr", "TR", "türkçe"},       {"KO", "ko", "KO", "한국어"},
    {"ARA", "ar", "AR", "العربية"},     {"MS", "ms", "MS", "bahasa Melayu"},
    {"TH", "th", "TH", "ไทย"},          {"DA", "da", "DA", "dansk"},
    {"FI", "fi", "FI", "suomi"},        {"HU", "hu", "HU", "magyar"},
    {"NB", "nb", "NB", "norsk bokmål"}, {"HI", "hi", "HI", "हिन्दी, हिंदी"},
    {"CS", "cs", "CS", "čeština"},
}};

/// The text file of a row, as its bytes; empty, with a trace, when it cannot be read.
std::string readTextFile(std::string_view tablePrefix, std::string_view fileSuffix);

} // namespace brimlo
