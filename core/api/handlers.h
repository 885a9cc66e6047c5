// One handler for each function code. It takes the address of the caller's record and answers the return
// code, or rc::untouched. Handlers are thin: they make a view of the record and call the implementation.
#pragma once

#include "wyn/return_codes.h"

namespace wyn {

// Windows and toolbars: window_handlers.cpp
ReturnCode handle_open_window(void* record);
ReturnCode handle_clear_window(void* record);
ReturnCode handle_close_window(void* record);
ReturnCode handle_activate_window(void* record);
ReturnCode handle_set_window_def(void* record);
ReturnCode handle_get_window_def(void* record);
ReturnCode handle_activate_internal(void* record);
ReturnCode handle_deactivate_window(void* record);
ReturnCode handle_bring_to_foreground(void* record);
ReturnCode handle_open_toolbar(void* record);
ReturnCode handle_activate_toolbar(void* record);
ReturnCode handle_deactivate_toolbar(void* record);
ReturnCode handle_display_toolbar(void* record);
ReturnCode handle_close_toolbar(void* record);

// Panel files: file_handlers.cpp
ReturnCode handle_open_file(void* record);
ReturnCode handle_close_file(void* record);
ReturnCode handle_create_file(void* record);
ReturnCode handle_delete_record(void* record);
ReturnCode handle_set_icon_file_name(void* record);
ReturnCode handle_read_record(void* record);
ReturnCode handle_write_record(void* record);
ReturnCode handle_set_file_callback(void* record);
ReturnCode handle_get_file_handle(void* record);

// Conversing: converse_handlers.cpp
ReturnCode handle_read_panel(void* record);
ReturnCode handle_display_window(void* record);
ReturnCode handle_get_input(void* record);
ReturnCode handle_set_panel_fields(void* record);
ReturnCode handle_get_panel_fields(void* record);
ReturnCode handle_activate_panel(void* record);
ReturnCode handle_converse_panel(void* record);
ReturnCode handle_set_panel_states(void* record);
ReturnCode handle_set_panel_colors(void* record);
ReturnCode handle_set_panel_types(void* record);
ReturnCode handle_forget_converse_data(void* record);

// Panels: panel_handlers.cpp
ReturnCode handle_set_panel_def(void* record);
ReturnCode handle_get_panel_def(void* record);
ReturnCode handle_write_panel(void* record);
ReturnCode handle_copy_panel(void* record);
ReturnCode handle_load_panel_images(void* record);
ReturnCode handle_restore_panel_image(void* record);
ReturnCode handle_read_next_panel(void* record);
ReturnCode handle_display_panel(void* record);
ReturnCode handle_clear_panel(void* record);
ReturnCode handle_set_record(void* record);
ReturnCode handle_clear_overlaid_panels(void* record);
ReturnCode handle_get_tab_count(void* record);
ReturnCode handle_set_record_by_lang(void* record);

// Fields, statics and groups: item_handlers.cpp
ReturnCode handle_set_field_def(void* record);
ReturnCode handle_get_field_def(void* record);
ReturnCode handle_delete_field(void* record);
ReturnCode handle_get_next_field_def(void* record);
ReturnCode handle_set_static_def(void* record);
ReturnCode handle_get_static_def(void* record);
ReturnCode handle_get_next_static_def(void* record);
ReturnCode handle_delete_static(void* record);
ReturnCode handle_set_group_def(void* record);
ReturnCode handle_get_group_def(void* record);
ReturnCode handle_delete_group(void* record);
ReturnCode handle_get_next_group_def(void* record);

// Repeat groups: repeat_handlers.cpp
ReturnCode handle_set_repeat_def(void* record);
ReturnCode handle_get_repeat_def(void* record);
ReturnCode handle_delete_repeat(void* record);
ReturnCode handle_set_repeat_ext(void* record);
ReturnCode handle_get_repeat_ext(void* record);
ReturnCode handle_get_next_repeat_def(void* record);

// Field values: value_handlers.cpp
ReturnCode handle_display_field(void* record);
ReturnCode handle_mark_field(void* record);
ReturnCode handle_get_field_data(void* record);
ReturnCode handle_convert_sign(void* record);

// Menus: menu_handlers.cpp
ReturnCode handle_set_menu_def(void* record);
ReturnCode handle_read_menu(void* record);
ReturnCode handle_write_menu(void* record);
ReturnCode handle_get_menu_def(void* record);
ReturnCode handle_set_menu_option(void* record);
ReturnCode handle_get_menu_option(void* record);
ReturnCode handle_insert_menu_option(void* record);
ReturnCode handle_delete_menu_option(void* record);
ReturnCode handle_clear_menu(void* record);

// Fonts and colours: font_handlers.cpp
ReturnCode handle_set_font_def(void* record);
ReturnCode handle_get_font_def(void* record);
ReturnCode handle_write_fonts(void* record);
ReturnCode handle_set_color_def(void* record);
ReturnCode handle_write_colors(void* record);
ReturnCode handle_get_color_def(void* record);
ReturnCode handle_delete_font(void* record);
ReturnCode handle_delete_color(void* record);

// Properties and the program-data layout: property_handlers.cpp
ReturnCode handle_set_property(void* record);
ReturnCode handle_get_property(void* record);
ReturnCode handle_layout_program_data(void* record);

// Configuration and trace: configuration_handlers.cpp
ReturnCode handle_set_prefix(void* record);
ReturnCode handle_set_configuration(void* record);
ReturnCode handle_get_configuration(void* record);
ReturnCode handle_trace_text(void* record);

// Message boxes, dialogs and other desktop services: desktop_handlers.cpp
ReturnCode handle_display_message(void* record);
ReturnCode handle_set_clipboard(void* record);
ReturnCode handle_get_clipboard(void* record);
ReturnCode handle_query_font(void* record);
ReturnCode handle_query_color(void* record);
ReturnCode handle_query_file(void* record);
ReturnCode handle_execute_program(void* record);
ReturnCode handle_text_hook(void* record);
ReturnCode handle_set_notify_icon(void* record);
ReturnCode handle_execute_file(void* record);
ReturnCode handle_find_text(void* record);
ReturnCode handle_invert_rectangle(void* record);

// Mouse, keyboard and host window: input_handlers.cpp
ReturnCode handle_set_mouse_shape(void* record);
ReturnCode handle_set_keyboard_buffer(void* record);
ReturnCode handle_set_host_window(void* record);
ReturnCode handle_set_mouse_file(void* record);

// Printing and hosted controls: graphics_handlers.cpp
ReturnCode handle_print_panel_dc(void* record);
ReturnCode handle_set_ocx(void* record);
ReturnCode handle_get_ocx(void* record);
ReturnCode handle_print_screen(void* record);
ReturnCode handle_snapshot_fields(void* record);

// The session: session_handlers.cpp
ReturnCode handle_end_session(void* record);
ReturnCode handle_check_old_version(void* record);
ReturnCode handle_get_version(void* record);
ReturnCode handle_edit_panels(void* record);
ReturnCode handle_set_text_mode(void* record);
ReturnCode handle_reserve_memory(void* record);
ReturnCode handle_set_multiple(void* record);

} // namespace wyn
