/*
 * Runs a loop body once for the panel as it is, then once for each language that the language file
 * mentions. The file is parsed into source phrases with their translations, and for each language
 * the matching static texts are replaced in a snapshot of the panel. That snapshot becomes the
 * run's context while the recorded body is replayed. If the file cannot be read, only the first
 * pass takes place.
 */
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
    // The "t" lines that follow its "s" line directly, in their order; a language may have several.
    std::vector<std::pair<int, std::string>> translations{};
};

struct LanguageFile {
    std::vector<Phrase> phrases;
    std::set<int> languages;
};

// Accepts t00 to t19. A line such as t20 names no language, yet it does not end the group of its
// phrase either.
std::optional<int> translation_language(std::string_view line) {
    if (line.size() < 3 || line[0] != 't' || !is_digit(line[1]) || !is_digit(line[2])) return std::nullopt;
    const int language = parse_digits(line.substr(1, 2));
    return language < language_count ? std::optional{language} : std::nullopt;
}

LanguageFile parse_language_file(std::string_view text) {
    LanguageFile file;
    bool follows_source = false; // the lines since the last "s" line have all been "t" lines
    for (const std::string_view whole_line : split_lines(text, to_the_end)) {
        // The line is cut to its longest length before trimming. In "t01 Nom" the phrase starts at
        // index 4, behind the marker and a blank.
        const std::string_view line = trimmed(slice(Cursor{whole_line}.take_until(""), 0, longest_language_line));
        const std::string phrase{slice(line, phrase_column)};
        const std::optional<int> language = translation_language(line);
        if (line.starts_with('s')) file.phrases.push_back({phrase});
        // A language counts even if its line follows no source, so it still gets a pass of the
        // loop. The set keeps the passes in ascending order without repeats.
        if (language) file.languages.insert(*language);
        if (language && follows_source) file.phrases.back().translations.emplace_back(*language, phrase);
        // Updated last, because the test above needs the state from before this line. Any line
        // that is neither "s" nor "t" ends the group.
        follows_source = line.starts_with('s') || (follows_source && line.starts_with('t'));
    }
    return file;
}

// A source matches a whole text, or a first column that two blanks set off. Further columns keep their places.
std::optional<std::string> translate(std::string_view text, const std::vector<Phrase>& phrases, int language) {
    const size_t indent = std::min(text.find_first_not_of(' '), text.size());
    const std::string_view words = trimmed(text.substr(indent));
    // The first matching phrase decides, even if it has no translation into this language; later
    // ones are not tried.
    const auto phrase = std::ranges::find_if(phrases, [&](const Phrase& candidate) {
        return words == candidate.source || words.starts_with(candidate.source + "  ");
    });
    if (phrase == phrases.end()) return std::nullopt;

    // Each translation is written over what the ones before it left.
    std::optional<std::string> translated;
    for (const auto& [number, translation] : phrase->translations) {
        if (number != language) continue;
        // A whole text is simply replaced behind its indent, so the last of several translations
        // wins.
        if (words == phrase->source) {
            translated = std::string(indent, ' ') + translation;
            continue;
        }
        std::string& result = translated ? *translated : translated.emplace(text);
        // Blanking the source first removes the rest of a longer word: "Name    City" with "Nom"
        // becomes "Nom     City", and City stays at index 8.
        result.replace(indent, phrase->source.size(), std::string(phrase->source.size(), ' '));
        if (result.size() < indent + translation.size()) result.resize(indent + translation.size(), ' ');
        result.replace(indent, translation.size(), translation);
    }
    return translated;
}

// Holds only the statics that have a translation, keyed by their position in the panel.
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
    // The body is recorded before the file is read, so its lines are consumed whether or not the
    // file exists.
    Loop loop{run, record_loop_body(run)};
    loop.replay(emit);

    const std::optional<std::string> text = run.host.read_file(trimmed(file_name));
    if (!text) return;
    const LanguageFile file = parse_language_file(*text);
    for (const int language : file.languages) {
        const PanelSnapshot translated =
            run.host.with_static_texts(run.panel(), translated_statics(run.panel(), file.phrases, language));
        // Declared after the snapshot it points to, and therefore destroyed before it at the end
        // of each pass.
        const Restore context{run.context, {&translated, run.context.containers, run.context.is_toolbar}};
        loop.replay(emit);
    }
    run.host.activate_edit_window();
}

} // namespace wyn::generator
