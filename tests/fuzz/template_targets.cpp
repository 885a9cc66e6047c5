// A template, run for a panel that has items of every kind. The same text serves as its language file.
#include "core/menus/menu_record.h"
#include "tests/core/panels/stored_image.h"
#include "tests/fuzz/targets.h"
#include "tests/generator/template/memory_host.h"
#include "wyn/records/color_def.h"
#include "wyn/records/font_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn::fuzz {
namespace {

using generator::Definition;
using generator::PanelSnapshot;

PanelSnapshot panel_with_everything(Name name, Name subpanel) {
    PanelSnapshot panel = generator::panel_named(name);
    panel.definition.set(panel_def::width, 40);
    panel.definition.set(panel_def::height, 10);
    panel.definition.set(panel_def::toolbar_name, "PAGE");
    panel.window = Definition{RecordBuffer{window_def::layout}};
    panel.panel_record = test::StoredImage{}.current_form();
    panel.menu_record = empty_menu_record();
    panel.menu = Definition{stored_menu_definition(panel.menu_record)};

    generator::add_static(panel, "~Name & more", 1, 2).set(static_def::width, 80);
    generator::FieldSnapshot& amount = generator::add_field(panel, "AMOUNT", 5);
    amount.picture = "S9(03)V9(02)";
    amount.definition.set(field_def::row, 1);
    amount.definition.set(field_def::col, 12);
    amount.definition.set(field_def::group_id, 1);
    amount.colour = 11;
    generator::add_field(panel, "LINE").definition.set(field_def::repeat_id, 1);
    generator::add_field(panel, "SUB", 0).subpanel = subpanel;
    panel.groups.emplace_back(RecordBuffer{group_def::layout}).set(group_def::id, 1);
    const Definition& repeat = panel.repeats.emplace_back(RecordBuffer{repeat_def::layout});
    repeat.set(repeat_def::id, 1);
    repeat.set(repeat_def::vert_occ, 3);
    return panel;
}

// A template may loop for long. Its trace shows how many lines it has read, and this host ends it when that is enough;
// a loop with nothing in its body, which reads none, the engine ends itself.
class ImpatientHost : public generator::MemoryHost {
public:
    struct Enough {};

    ImpatientHost() {
        static const PanelSnapshot page = panel_with_everything("PAGE", "MAIN");
        stored_panels = {page};
        toolbar = page;
        fonts[0] = Definition{RecordBuffer{font_def::layout}};
        colours[11] = Definition{RecordBuffer{color_def::layout}};
    }

private:
    void trace(std::string_view) override {
        if (++lines_ > 500) throw Enough{};
    }

    int lines_ = 0;
};

} // namespace

void template_file(ConstBytes input) {
    static const PanelSnapshot panel = panel_with_everything("MAIN", "PAGE");
    const std::string text{as_text(input)};
    ImpatientHost host;
    host.files["languages"] = text;
    generator::UserVariables variables;
    try {
        // The empty lines give a loop at the very end something to trace.
        generator::expand_template("$140\n$000out\n" + text + "\n\n", panel, host, variables);
    } catch (const ImpatientHost::Enough&) {
    }
}

} // namespace wyn::fuzz
