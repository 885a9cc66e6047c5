#include "editor/blocks/align_panel.h"
#include "editor/panel_source/editor_panels.h"

namespace wyn::client {

void add_align_panels() {
    namespace align = editor::align_panel;
    DialogPanel dialog{align::name, "Align", 160, 80};
    dialog.choice_rows(
        "Line up with the first item", align::edge,
        {{"~None", "n"}, {"~Left edges", "l"}, {"~Right edges", "r"}, {"~Centres", "c"}, {"~Top edges", "t"}}, 2);

    dialog.begin_frame("Spacing");
    dialog.check_row("One ~below the other", align::stacked);
    dialog.number_row("R~ows between them:", align::row_gap).size(16);
    dialog.check_row("~Side by side", align::side_by_side);
    dialog.number_row("Col~umns between them:", align::column_gap).size(16);
    dialog.end_frame();

    dialog.begin_frame("Size of the first item");
    dialog.check_row("Same ~height", align::same_height);
    dialog.check_row("Same ~width", align::same_width);
    dialog.end_frame();
    dialog.finish();
}

} // namespace wyn::client
