// Every input kept in the fuzzers' corpora runs through the fuzzers' own entries, so that a fault they
// found once stays found, under the sanitizers too.
#include "fuzz_entries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace brimlo::fuzz {
namespace {

std::filesystem::path corpusFolder(const char* name) {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "fuzz" / "corpus" /
           name;
}

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void replay(const char* name, void (*entry)(const std::uint8_t*, std::size_t)) {
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(corpusFolder(name))) {
        const std::vector<std::uint8_t> bytes = bytesOf(file.path());
        SCOPED_TRACE(file.path().filename().string());
        entry(bytes.data(), bytes.size());
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST(FuzzCorpus, ConsentScriptsReplay) {
    replay("consent_script", runConsentScript);
}

TEST(FuzzCorpus, PolicyPagesReplay) {
    replay("html", runPolicyPage);
}

TEST(FuzzCorpus, PromotionAnswersReplay) {
    replay("promotion_answers", runPromotionInput);
}

} // namespace
} // namespace brimlo::fuzz
