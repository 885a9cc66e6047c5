#include "generator/template/languages.h"

#include "core/text/numbers.h"
#include "core/text/text.h"
#include "generator/template/loops.h"
#include "wyn/records/static_def.h"

#include <set>

namespace wyn::generator {
namespace {

constexpr size_t longest_language_line = 79;
constexpr size_t phrase_column = 4;
constexpr int language_count = 20;

struct Phrase {
    std::string source;
    std::map<int, std::string> translations{};
};

struct LanguageFile {
    std::vector<Phrase> phrases;
    std::set<int> languages;
};

std::optional<int> translation_language(std::string_view line) {
    if (line.size() < 3 || line[0] != 't' || !is_digit(line[1]) || !is_digit(line[2])) return std::nullopt;
    const int language = parse_digits(line.substr(1, 2));
    return language < language_count ? std::optional{language} : std::nullopt;
}

LanguageFile parse_language_file(std::string_view text) {
    LanguageFile file;
    for (const std::string_view whole_line : split_lines(text, to_the_end)) {
        const std::string_view line = trimmed(slice(Cursor{whole_line}.take_until(""), 0, longest_language_line));
        const std::string phrase{slice(line, phrase_column)};
        if (line.starts_with('s')) {
            file.phrases.push_back({phrase});
        } else if (const std::optional<int> language = translation_language(line)) {
            file.languages.insert(*language);
            if (!file.phrases.empty()) file.phrases.back().translations[*language] = phrase;
        }
    }
    return file;
}

// A source matches a whole text, or a first column that two blanks set off. Further columns keep their places.
std::optional<std::string> translate(std::string_view text, const std::vector<Phrase>& phrases, int language) {
    const size_t indent = std::min(text.find_first_not_of(' '), text.size());
    const std::string_view words = trimmed(text.substr(indent));
    const auto phrase = std::ranges::find_if(phrases, [&](const Phrase& candidate) {
        return words == candidate.source || words.starts_with(candidate.source + "  ");
    });
    if (phrase == phrases.end() || !phrase->translations.contains(language)) return std::nullopt;

    const std::string& translation = phrase->translations.at(language);
    if (words == phrase->source) return std::string(indent, ' ') + translation;
    const size_t covered = std::max(phrase->source.size(), translation.size());
    return std::string{text}.replace(indent, covered, padded(translation, covered));
}

StaticTexts translated_statics(const PanelSnapshot& panel, const std::vector<Phrase>& phrases, int language) {
    StaticTexts texts;
    for (size_t position = 0; position < panel.statics.size(); ++position)
        if (const auto text = translate(panel.statics[position][static_def::text], phrases, language))
            texts[position] = *text;
    return texts;
}

} // namespace

void make_language_panels(Run& run, Cursor& cursor, bool emit) {
    cursor.skip_spacing();
    std::string file_name;
    while (!cursor.at_end() && !is_control(cursor.peek())) file_name += cursor.take();
    Loop loop{run, record_loop_body(run)};
    loop.replay(emit);

    const LanguageFile file = parse_language_file(run.host.read_file(trimmed(file_name)).value_or(""));
    for (const int language : file.languages) {
        const PanelSnapshot translated =
            run.host.with_static_texts(run.panel(), translated_statics(run.panel(), file.phrases, language));
        const Restore context{run.context, {&translated, run.context.containers, run.context.is_toolbar}};
        loop.replay(emit);
    }
}

} // namespace wyn::generator
