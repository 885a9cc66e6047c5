// Laying a panel, its toolbar and its subpanels out one behind the other in the program's data.
#pragma once

#include "core/program_layout/layout_pools.h"

namespace wyn::generator {

class DataLayout {
public:
    explicit DataLayout(const Panel& main_panel) : pools_{pools_asked_for_by(main_panel)} {}

    void add_current_panel();
    // Those of the current panel, depth first. Each is written to the user's file.
    void add_subpanels();

private:
    LayoutPools pools_;
    int32_t next_offset_ = 0;
    int32_t next_number_ = 1;
    std::vector<Name> containers_;
};

} // namespace wyn::generator
