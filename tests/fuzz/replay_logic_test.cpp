#include "tests/fuzz/corpus.h"
#include "tests/fuzz/targets.h"

#include <gtest/gtest.h>

namespace wyn::fuzz {
namespace {

using Corpus = testing::TestWithParam<Target>;

// A target fails by ending the process, so the last title printed names the input.
TEST_P(Corpus, IsSurvived) {
    const std::vector<CorpusEntry> entries = corpus_of(GetParam().name);
    ASSERT_FALSE(entries.empty());
    for (const CorpusEntry& entry : entries) {
        std::fprintf(stderr, "%s\n", entry.title.c_str());
        GetParam().run(std::vector<uint8_t>{entry.input.begin(), entry.input.end()}); // with no byte to spare
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(targets), [](const auto& each) { return each.param.name; });

TEST(CorpusText, KeepsEveryByteOfAFinding) {
    std::string input = "#<00*3>\r\n" + std::string(300, '\0') + std::string(9, '*');
    for (int byte = 0; byte <= UINT8_MAX; ++byte) input += static_cast<char>(byte);
    EXPECT_EQ(corpus_input(corpus_text(input)), input);
}

} // namespace
} // namespace wyn::fuzz
