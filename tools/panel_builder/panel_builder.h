// Describing a panel in C++, and defining it through the library's own function codes. The examples, the
// editor's own panels and the tests are written with it:
//     PanelBuilder panel{"ORDER"};
//     panel.label("Quantity").at(1, 2);
//     panel.entry("QTY").at(1, 14).size(6).picture("ZZ9").range("001", "100");
//     panel.button("OK", key::enter).default_button();
//     panel.define();
// Fields get their ids, tab order and places in the program's areas in the order in which they are added.
// One that is not placed goes two rows below the one before it.
#pragma once

#include "tools/panel_builder/item_builders.h"
#include "wyn/records/panel_def.h"
#include "wyn/return_codes.h"

#include <deque>

namespace wyn::client {

class PanelBuilder : public DefinitionBuilder<PanelBuilder> {
public:
    // 60 by 24 cells of 8 by 16 pixels, with the usual cursor keys; Enter and Escape return to the program.
    explicit PanelBuilder(Name name);

    PanelBuilder& title(std::string_view text);
    PanelBuilder& cell(int width, int height);
    // The stock font that looks most like that of a Windows dialog.
    PanelBuilder& dialog_font() { return with(panel_def::font_id, -cell_units::small_font); }
    PanelBuilder& size(int across, int down);
    // Further keys that return to the program. A negative one does so without validation.
    PanelBuilder& control_keys(const std::vector<int>& keys);
    PanelBuilder& menu(Name menu_name);

    FieldBuilder& add_field(ControlKind kind, std::string_view name);
    FieldBuilder& entry(std::string_view name);
    FieldBuilder& custom(std::string_view name);
    // Named as its caption reads, without the "~". Its key becomes a control key.
    FieldBuilder& button(std::string_view caption, KeyCode key);
    // Stores "y" or "n".
    FieldBuilder& check_box(std::string_view name, std::string_view caption);
    // The radio buttons of a group share one place in the program's data.
    FieldBuilder& radio_button(std::string_view name, std::string_view caption, std::string_view value);
    FieldBuilder& list_box(std::string_view name, const std::vector<std::string_view>& entries);
    FieldBuilder& combo_box(std::string_view name, const std::vector<std::string_view>& entries);
    FieldBuilder& scroll_bar(std::string_view name);

    StaticBuilder& label(std::string_view text);
    GroupBuilder& group(std::vector<std::string> members = {});
    // Its members must have been added one after the other. Unless it is given a place and size, it lies
    // over them and is `visible_rows` of their height high.
    RepeatBuilder& repeat(std::vector<std::string> members, int rows, int visible_rows);

    // Defines the panel in the current window; answers the first failure.
    ReturnCode define();
    // Defines it in a hidden window of its own and writes it to the current panel file.
    ReturnCode write();

    Name name() const { return record()[panel_def::name]; }
    FieldBuilder& field(std::string_view name);
    const std::deque<FieldBuilder>& fields() const { return fields_; }

    // Settles the fields' places in the program's areas; define() does so too.
    struct ProgramData {
        size_t length = 0; // of the field area
        size_t count = 0;  // of the colour and type areas
    };
    ProgramData lay_out();
    // Of a field's value, for an occurrence from 1.
    size_t offset_of(std::string_view name, int occurrence = 1);

private:
    const RepeatBuilder* repeat_of(const FieldBuilder& field) const;
    const FieldBuilder* first_radio_button_beside(const FieldBuilder& field);
    std::string ids_of(const std::vector<std::string>& names);
    int row_length(const RepeatBuilder& repeat);

    std::deque<FieldBuilder> fields_;
    std::deque<StaticBuilder> statics_;
    std::deque<GroupBuilder> groups_;
    std::deque<RepeatBuilder> repeats_;
};

} // namespace wyn::client
