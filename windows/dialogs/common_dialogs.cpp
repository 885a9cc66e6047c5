#include "windows/dialogs/common_dialogs.h"

#include "controls/printing/forms_hooks.h"
#include "core/configuration/configuration.h"
#include "windows/dialogs/file_dialog.h"
#include "windows/dialogs/message_box.h"
#include "windows/owners.h"
#include "wyn/records/color_def.h"
#include "wyn/records/font_def.h"

#include <commdlg.h>

#include <array>

namespace wyn {
namespace {

bool dialogs_switched_off() { return config_switch("?CDB"); }

// The forms product's, whose prefix begins with D; null for any other.
HDC forms_printer() {
    HDC printer = nullptr;
    if (config_prefix().starts_with('D')) forms_hook_get_hdc(&printer);
    return printer;
}

TEXTMETRICA metrics_of(const LOGFONTA& description) {
    const OwnedFont font{CreateFontIndirectA(&description)};
    const WindowDc desktop{GetDesktopWindow()};
    const SelectedObject selected{desktop.get(), font.get()};
    TEXTMETRICA metrics{};
    GetTextMetricsA(desktop.get(), &metrics);
    return metrics;
}

// What was not chosen is left as it stands, and so is the rest of the name.
void store_font(RecordView record, const LOGFONTA& chosen, int decipoints) {
    const TEXTMETRICA metrics = metrics_of(chosen);
    record.set(font_def::width, metrics.tmAveCharWidth);
    record.set(font_def::height, metrics.tmHeight);
    record.set(font_def::decipoints, decipoints);
    if (metrics.tmMaxCharWidth == metrics.tmAveCharWidth || !(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH))
        record.set(font_def::pitch, FontPitch::fixed);
    if (chosen.lfWeight == FW_BOLD) record.set(font_def::weight, FontWeight::bold);
    if (chosen.lfItalic) record.set(font_def::italic, YesNo::yes);
    if (chosen.lfStrikeOut) record.set(font_def::strike_out, YesNo::yes);
    if (chosen.lfUnderline) record.set(font_def::underline, YesNo::yes);
    record.set(font_def::char_set, chosen.lfCharSet);
    copy_bytes(record.bytes(font_def::name), as_bytes(chosen.lfFaceName));
}

void store_colour(RecordView record, COLORREF chosen) {
    for (const Text place : {color_def::foreground, color_def::background, color_def::gradient_end}) {
        const RecordView group = color_def::fg_bg(record, place);
        if (group[color_def::type] != ColourType::query) continue;
        group.set(color_def::type, ColourType::rgb);
        group.set(color_def::red, GetRValue(chosen));
        group.set(color_def::green, GetGValue(chosen));
        group.set(color_def::blue, GetBValue(chosen));
        return;
    }
}

} // namespace

ReturnCode query_font(RecordView font) {
    if (dialogs_switched_off()) return rc::not_found;
    LOGFONTA chosen{};
    CHOOSEFONTA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = foreground_window_of_thread();
    dialog.hDC = forms_printer();
    dialog.lpLogFont = &chosen;
    dialog.Flags = CF_SCREENFONTS | CF_EFFECTS | (dialog.hDC ? CF_PRINTERFONTS : 0) |
                   (font[font_def::char_set] == 0 ? CF_ANSIONLY : 0);
    if (ChooseFontA(&dialog)) store_font(font, chosen, dialog.iPointSize);
    return rc::ok;
}

ReturnCode query_color(RecordView colour) {
    if (dialogs_switched_off()) return rc::not_found;
    std::array<COLORREF, 16> custom_colours{};
    custom_colours.fill(RGB(255, 255, 255));
    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = foreground_window_of_thread();
    dialog.lpCustColors = custom_colours.data();
    if (ChooseColorA(&dialog)) store_colour(colour, dialog.rgbResult);
    return rc::ok;
}

ReturnCode query_file(RecordView file) {
    if (dialogs_switched_off()) return rc::not_found;
    run_file_dialog(file);
    return rc::ok;
}

} // namespace wyn
