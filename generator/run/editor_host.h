// The template engine's host in the editor.
#pragma once

#include "core/files/file.h"
#include "generator/run/progress.h"
#include "generator/template/host.h"

namespace wyn::generator {

class EditorHost final : public Host {
public:
    EditorHost(Progress& progress, const PanelSnapshot& edited_panel, std::optional<PanelSnapshot> toolbar)
        : progress_{progress}, edited_panel_{edited_panel}, toolbar_{std::move(toolbar)} {}

    std::optional<PanelSnapshot> edited_toolbar() override { return toolbar_; }
    std::optional<PanelSnapshot> subpanel(Name name) override;
    std::optional<PanelSnapshot> subpanel_toolbar(Name name) override;
    PanelSnapshot with_static_texts(const PanelSnapshot& panel, const StaticTexts& texts) override;
    std::optional<Name> subpanel_for_key(int key) override;

    Definition font(int id) override;
    Definition colour(int number) override;
    Definition converse_record() override;
    std::vector<uint8_t> fonts_record() override;
    std::vector<uint8_t> colours_record() override;

    std::string panel_file_name() override;
    std::optional<std::string> configuration_value(std::string_view key) override;
    char decimal_point() override;
    bool has_separate_signs() override;

    std::optional<std::string> read_file(std::string_view name) override;
    bool open_target(const std::string& name, Overwrite overwrite) override;
    bool write_target(std::string_view text) override;
    void show_line_count(int lines) override { progress_.show_generated_count(lines); }
    void activate_edit_window() override;
    void trace(std::string_view text) override;

private:
    bool give_up_target();

    Progress& progress_;
    const PanelSnapshot& edited_panel_;
    std::optional<PanelSnapshot> toolbar_;
    File target_file_;
    std::string target_name_;
};

} // namespace wyn::generator
