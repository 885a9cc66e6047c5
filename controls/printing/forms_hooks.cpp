#include "controls/printing/forms_hooks.h"

#include "core/configuration/configuration.h"
#include "core/files/library.h"
#include "core/files/search_path.h"
#include "core/panels/current.h"
#include "wyn/records/field_def.h"

namespace wyn {
namespace {

Library forms_library;

// The forms product's print engine is its own forms-print library. A failed load is tried again each time.
template <class Function>
Function* forms_hook(const char* name) {
    if (!forms_library) forms_library = load_library_searched(config_prefix().starts_with('D') ? "hvb.dll" : "dlk.dll");
    return forms_library.entry<Function>(name);
}

} // namespace

void forms_hook_do_bitmap(std::string_view name, HDC dc, const RECT& target, std::optional<SIZE> clipped_source) {
    auto* const do_bitmap = forms_hook<int(int kind, HFILE, HDC, int32_t* block)>("_dlk_DoBitmap");
    if (do_bitmap == nullptr) return;
    const HFILE file = open_file_on_path_of(name); // the library closes it
    if (file == HFILE_ERROR) return;
    const SIZE source = clipped_source.value_or(SIZE{});
    std::array<int32_t, 6> block{target.left, target.top, target.right - target.left, target.bottom - target.top,
                                 source.cx,   source.cy};
    do_bitmap(clipped_source ? 'z' : 'y', file, dc, block.data());
}

void forms_hook_do_button(HDC dc, bool selected, RECT box) {
    const ControlKind kind = current.field[field_def::ctrl_type];
    if (kind == ControlKind::radio_button) {
        if (auto* const draw = forms_hook<int(RECT*, HDC, void*, int, int)>("_dlk_DoRadioButton"))
            draw(&box, dc, nullptr, selected, 0);
    } else if (kind == ControlKind::check_box) {
        if (auto* const draw = forms_hook<int(RECT*, HDC, int)>("_dlk_DoCheckBox")) draw(&box, dc, selected);
    }
}

int forms_hook_get_hdc(HDC* dc) {
    auto* const get_hdc = forms_hook<int32_t(HDC*)>("_dlk_GetHdc");
    return get_hdc != nullptr ? get_hdc(dc) : 0;
}

void forms_hook_log(std::string_view text) {
    if (auto* const log = forms_hook<int(const char*, int)>("_dlk_xlog")) log(std::string{text}.c_str(), 0);
}

void unload_forms_hook_library() { forms_library = {}; }

} // namespace wyn
