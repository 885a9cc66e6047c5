#include "core/api/handler_table.h"

#include "core/api/handlers.h"

namespace wyn {
namespace {

struct Entry {
    Function code;
    Handler handler;
};

constexpr Entry functions[] = {
    {Function::open_window, handle_open_window},
    {Function::open_file, handle_open_file},
    {Function::read_panel, handle_read_panel},
    {Function::display_window, handle_display_window},
    {Function::get_input, handle_get_input},
    {Function::set_panel_def, handle_set_panel_def},
    {Function::get_panel_def, handle_get_panel_def},
    {Function::set_field_def, handle_set_field_def},
    {Function::get_field_def, handle_get_field_def},
    {Function::set_static_def, handle_set_static_def},
    {Function::get_static_def, handle_get_static_def},
    {Function::clear_window, handle_clear_window},
    {Function::close_window, handle_close_window},
    {Function::set_panel_fields, handle_set_panel_fields},
    {Function::get_panel_fields, handle_get_panel_fields},
    {Function::activate_window, handle_activate_window},
    {Function::end_session, handle_end_session},
    {Function::set_menu_def, handle_set_menu_def},
    {Function::activate_panel, handle_activate_panel},
    {Function::converse_panel, handle_converse_panel},
    {Function::set_repeat_def, handle_set_repeat_def},
    {Function::get_repeat_def, handle_get_repeat_def},
    {Function::write_panel, handle_write_panel},
    {Function::close_file, handle_close_file},
    {Function::create_file, handle_create_file},
    {Function::read_menu, handle_read_menu},
    {Function::write_menu, handle_write_menu},
    {Function::set_panel_states, handle_set_panel_states},
    {Function::set_group_def, handle_set_group_def},
    {Function::get_group_def, handle_get_group_def},
    {Function::set_font_def, handle_set_font_def},
    {Function::get_font_def, handle_get_font_def},
    {Function::write_fonts, handle_write_fonts},
    {Function::set_window_def, handle_set_window_def},
    {Function::get_window_def, handle_get_window_def},
    {Function::copy_panel, handle_copy_panel},
    {Function::delete_field, handle_delete_field},
    {Function::delete_repeat, handle_delete_repeat},
    {Function::get_menu_def, handle_get_menu_def},
    {Function::delete_group, handle_delete_group},
    {Function::set_color_def, handle_set_color_def},
    {Function::write_colors, handle_write_colors},
    {Function::set_panel_colors, handle_set_panel_colors},
    {Function::set_panel_types, handle_set_panel_types},
    {Function::check_old_version, handle_check_old_version},
    {Function::get_color_def, handle_get_color_def},
    {Function::set_menu_option, handle_set_menu_option},
    {Function::get_menu_option, handle_get_menu_option},
    {Function::display_message, handle_display_message},
    {Function::load_panel_images, handle_load_panel_images},
    {Function::restore_panel_image, handle_restore_panel_image},
    {Function::insert_menu_option, handle_insert_menu_option},
    {Function::delete_menu_option, handle_delete_menu_option},
    {Function::set_clipboard, handle_set_clipboard},
    {Function::get_clipboard, handle_get_clipboard},
    {Function::clear_menu, handle_clear_menu},
    {Function::read_next_panel, handle_read_next_panel},
    {Function::set_repeat_ext, handle_set_repeat_ext},
    {Function::display_field, handle_display_field},
    {Function::set_mouse_shape, handle_set_mouse_shape},
    {Function::delete_record, handle_delete_record},
    {Function::query_font, handle_query_font},
    {Function::query_color, handle_query_color},
    {Function::query_file, handle_query_file},
    {Function::get_version, handle_get_version},
    {Function::edit_panels, handle_edit_panels},
    {Function::set_text_mode, handle_set_text_mode},
    {Function::get_next_field_def, handle_get_next_field_def},
    {Function::get_next_static_def, handle_get_next_static_def},
    {Function::get_next_group_def, handle_get_next_group_def},
    {Function::display_panel, handle_display_panel},
    {Function::clear_panel, handle_clear_panel},
    {Function::activate_internal, handle_activate_internal},
    {Function::print_panel_dc, handle_print_panel_dc},
    {Function::open_toolbar, handle_open_toolbar},
    {Function::activate_toolbar, handle_activate_toolbar},
    {Function::deactivate_toolbar, handle_deactivate_toolbar},
    {Function::display_toolbar, handle_display_toolbar},
    {Function::close_toolbar, handle_close_toolbar},
    {Function::set_ocx, handle_set_ocx},
    {Function::get_ocx, handle_get_ocx},
    {Function::delete_static, handle_delete_static},
    {Function::set_icon_file_name, handle_set_icon_file_name},
    {Function::mark_field, handle_mark_field},
    {Function::set_keyboard_buffer, handle_set_keyboard_buffer},
    {Function::set_prefix, handle_set_prefix},
    {Function::reserve_memory, handle_reserve_memory},
    {Function::get_field_data, handle_get_field_data},
    {Function::set_configuration, handle_set_configuration},
    {Function::set_property, handle_set_property},
    {Function::forget_converse_data, handle_forget_converse_data},
    {Function::execute_program, handle_execute_program},
    {Function::get_repeat_ext, handle_get_repeat_ext},
    {Function::set_host_window, handle_set_host_window},
    {Function::text_hook, handle_text_hook},
    {Function::get_property, handle_get_property},
    {Function::delete_font, handle_delete_font},
    {Function::delete_color, handle_delete_color},
    {Function::read_record, handle_read_record},
    {Function::write_record, handle_write_record},
    {Function::set_file_callback, handle_set_file_callback},
    {Function::get_file_handle, handle_get_file_handle},
    {Function::set_record, handle_set_record},
    {Function::deactivate_window, handle_deactivate_window},
    {Function::print_screen, handle_print_screen},
    {Function::snapshot_fields, handle_snapshot_fields},
    {Function::trace_text, handle_trace_text},
    {Function::clear_overlaid_panels, handle_clear_overlaid_panels},
    {Function::get_tab_count, handle_get_tab_count},
    {Function::bring_to_foreground, handle_bring_to_foreground},
    {Function::set_notify_icon, handle_set_notify_icon},
    {Function::execute_file, handle_execute_file},
    {Function::find_text, handle_find_text},
    {Function::invert_rectangle, handle_invert_rectangle},
    {Function::set_multiple, handle_set_multiple},
    {Function::set_record_by_lang, handle_set_record_by_lang},
    {Function::get_configuration, handle_get_configuration},
    {Function::set_mouse_file, handle_set_mouse_file},
    {Function::layout_program_data, handle_layout_program_data},
    {Function::get_next_repeat_def, handle_get_next_repeat_def},
    {Function::convert_sign, handle_convert_sign},
};

// Programs still call these; they do nothing and leave the record alone.
constexpr int ignored_codes[] = {72, 94, 95};

ReturnCode no_function_stub(void*) { return rc::not_found; }
ReturnCode ignore_call(void*) { return rc::untouched; }

constexpr std::array<Handler, function_count> make_handler_table() {
    std::array<Handler, function_count> table{};
    table.fill(no_function_stub);
    for (const int code : ignored_codes) table[code] = ignore_call;
    for (const Entry& entry : functions) table[static_cast<size_t>(entry.code)] = entry.handler;
    return table;
}

} // namespace

constinit const std::array<Handler, function_count> handler_table = make_handler_table();

} // namespace wyn
