// Panels that are put together in memory, and a host for the template engine that only takes notes.
#pragma once

#include "generator/template/template_engine.h"
#include "wyn/record_buffer.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/static_def.h"

namespace wyn::generator {

// Everything but the name and the cell size keeps the layout's initial values, and the lists of
// fields, statics and tab order start empty.
inline PanelSnapshot panel_named(Name name) {
    PanelSnapshot panel;
    panel.definition = Definition{RecordBuffer{panel_def::layout}};
    panel.definition.set(panel_def::name, name);
    panel.definition.set(panel_def::cell_width, 8);
    panel.definition.set(panel_def::cell_height, 16);
    return panel;
}

// It lies behind the panel's other fields in the program's data and in the tab order.
inline FieldSnapshot& add_field(PanelSnapshot& panel, std::string_view name, int length = 10) {
    // Ids count up from 1 without gaps, and the same number serves as program number and as entry
    // in the tab order.
    const int id = static_cast<int>(panel.fields.size()) + 1;
    // A field starts where the one before it ends: with two fields of the default length 10, the
    // third gets offset 20. The first must be told apart, since back() needs a list that isn't
    // empty.
    const int offset = id == 1 ? 0 : panel.fields.back().program_offset + panel.fields.back().data_length;
    const Definition field{RecordBuffer{field_def::layout}};
    field.set(field_def::id, id);
    field.set(field_def::name, name);
    field.set(field_def::prog_len, length);
    field.set(field_def::prog_num, id);
    panel.tab_order.push_back(id);
    // The reference points into the vector, so the next call of add_field may invalidate it.
    return panel.fields.emplace_back(
        FieldSnapshot{.definition = field, .program_offset = offset, .program_number = id, .data_length = length});
}

// As with add_field, the reference holds until the next static is added to the panel.
inline Definition& add_static(PanelSnapshot& panel, std::string_view text, int row = 0, int col = 0) {
    RecordBuffer item{static_def::layout};
    item.assign(static_def::text, text);
    item.set(static_def::row, row);
    item.set(static_def::col, col);
    return panel.statics.emplace_back(item);
}

// Tests fill and read the public members, while the engine gets at the private overrides through
// Host.
class MemoryHost : public Host {
public:
    std::vector<PanelSnapshot> stored_panels;
    std::optional<PanelSnapshot> toolbar;
    std::map<int, Definition> fonts;
    std::map<int, Definition> colours;
    Definition converse{};
    bool separate_signs = false;
    std::map<std::string, std::string> files;
    std::vector<int> shown_counts;
    std::string traced;
    std::string panel_file = "user.pan";

private:
    std::optional<PanelSnapshot> edited_toolbar() override { return toolbar; }
    std::optional<PanelSnapshot> subpanel(Name name) override {
        // If two stored panels share a name, the earlier one is found.
        for (const PanelSnapshot& stored : stored_panels)
            if (stored.definition[panel_def::name] == name) return stored;
        return std::nullopt;
    }
    // Toolbars are looked up among the same stored panels, by their own names.
    std::optional<PanelSnapshot> subpanel_toolbar(Name name) override { return subpanel(name); }
    PanelSnapshot with_static_texts(const PanelSnapshot& original, const StaticTexts& texts) override {
        PanelSnapshot changed = original;
        changed.statics.clear();
        // The texts are keyed by position, counted from 0; a static without an entry keeps its
        // text. The source is the original, as the copy's list has just been emptied. Each static
        // is built anew with add_static's default row and column.
        for (size_t at = 0; at < original.statics.size(); ++at)
            add_static(changed, texts.contains(at) ? texts.at(at) : original.statics[at][static_def::text]);
        return changed;
    }
    std::optional<Name> subpanel_for_key(int key) override {
        return key == 315 ? std::optional<Name>{"TAB1"} : std::nullopt;
    }

    // An id that no test has set gets a default Definition, which then stays in the map.
    Definition font(int id) override { return fonts[id]; }
    Definition colour(int number) override { return colours[number]; }
    Definition converse_record() override { return converse; }
    std::vector<uint8_t> fonts_record() override { return {10, 0}; }
    std::vector<uint8_t> colours_record() override { return {2, 0}; }

    std::string panel_file_name() override { return panel_file; }
    std::optional<std::string> configuration_value(std::string_view key) override {
        return key == "?DIR" ? std::optional{"panels"} : std::nullopt;
    }
    char decimal_point() override { return ','; }
    bool has_separate_signs() override { return separate_signs; }

    // A name that isn't there reads as an empty text, not as nullopt. Reading also enters it in
    // the map, so that open_target with if_user_agrees then refuses it.
    std::optional<std::string> read_file(std::string_view name) override { return files[std::string{name}]; }
    bool open_target(const std::string& name, Overwrite overwrite) override {
        // A refusal comes before target_ changes, so later writes still go to the file opened
        // before.
        if (overwrite == Overwrite::if_user_agrees && files.contains(name)) return false;
        // The assignment yields the new target, which is at once the key of the entry to be
        // emptied.
        files[target_ = name].clear();
        return true;
    }
    bool write_target(std::string_view text) override {
        files[target_] += text;
        return true;
    }
    void show_line_count(int lines) override { shown_counts.push_back(lines); }
    void activate_edit_window() override {}
    void trace(std::string_view text) override { traced += text; }

    std::string target_;
};

} // namespace wyn::generator
