// Everything that the template engine needs from outside: further panels, the font and colour tables, and files.
#pragma once

#include "generator/template/panel_snapshot.h"

#include <map>

namespace wyn::generator {

// By the static's position in its panel.
using StaticTexts = std::map<size_t, std::string>;

enum class Overwrite { silently, if_user_agrees };

class Host {
public:
    virtual ~Host() = default;

    // Each answers nothing when the panel is not there or cannot be read.
    virtual std::optional<PanelSnapshot> edited_toolbar() = 0;
    virtual std::optional<PanelSnapshot> subpanel(Name name) = 0;
    virtual std::optional<PanelSnapshot> subpanel_toolbar(Name name) = 0;
    virtual PanelSnapshot with_static_texts(const PanelSnapshot& panel, const StaticTexts& texts) = 0;
    virtual std::optional<Name> subpanel_for_key(int key) = 0;

    // Each answers no record when there is none.
    virtual Definition font(int id) = 0;
    virtual Definition colour(int number) = 0;
    virtual Definition converse_record() = 0;
    virtual std::vector<uint8_t> fonts_record() = 0;
    virtual std::vector<uint8_t> colours_record() = 0;

    virtual std::string panel_file_name() = 0;
    virtual std::optional<std::string> configuration_value(std::string_view key) = 0;
    virtual char decimal_point() = 0;
    virtual bool has_separate_signs() = 0;

    virtual std::optional<std::string> read_file(std::string_view name) = 0;
    // Closes the former target. These two tell the user why they fail.
    virtual bool open_target(const std::string& name, Overwrite overwrite) = 0;
    virtual bool write_target(std::string_view text) = 0;
    virtual void show_line_count(int lines) = 0;
    // After the passes over further panels and the languages: the editor's own window is the active one again.
    virtual void activate_edit_window() = 0;
    virtual void trace(std::string_view text) = 0;
};

} // namespace wyn::generator
