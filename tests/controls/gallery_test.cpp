// One panel with every kind of control, static, line and frame.
#include "tests/support/library_test.h"
#include "tests/support/looks.h"
#include "windows/owners.h"
#include "wyn/records/value_tables.h"

namespace wyn::test {
namespace {

class Gallery : public LibraryTest {
protected:
    Gallery() {
        panel().title("Gallery").cell(4, 4).size(230, 160);
        add_entries();
        add_buttons();
        add_lists();
        add_texts();
        add_frames();
    }

    void label(std::string_view text, int row, int col) {
        panel().label(text).at(row, col).with(static_def::type, StaticType::aligned);
    }

    void add_entries() {
        const std::pair<const char*, Border> borders[] = {{"Standard", Border::standard}, {"Line", Border::line},
                                                          {"Flat", Border::flat},         {"3-D", Border::old_3d},
                                                          {"Thin 3-D", Border::thin_3d},  {"None", Border::none}};
        int row = 3;
        for (const auto& [name, border] : borders) {
            label(name, row, 3);
            panel().entry(name).at(row, 20).size(26).with(field_def::bor_type, border).initial("Control");
            panel()
                .custom(name + std::string{" own"})
                .at(row, 50)
                .size(26)
                .with(field_def::bor_type, border)
                .initial("Drawn");
            row += 8;
        }
        label("Number", 51, 3);
        panel().entry("SPIN").at(51, 20).size(20).picture("999").initial("042").with(field_def::curs_skip,
                                                                                     Usage::spin_button);
        panel()
            .custom("SUM")
            .at(51, 50)
            .size(26)
            .picture("Z,ZZ9.99")
            .initial("123450")
            .with(field_def::justify, Justify::right);
        label("Secret", 59, 3);
        panel().entry("SECRET").at(59, 20).size(26).initial("secret").with(field_def::secure);
        panel().entry("STATIC").at(59, 50).size(26).initial("Windowed").with(field_def::windowed_static);
        label("Notes", 67, 3);
        panel()
            .entry("NOTES")
            .at(67, 20)
            .size(56, 14)
            .length(200)
            .with(field_def::curs_skip, Usage::multi_scroll)
            .with(field_def::colr, cream_)
            .initial("A longer text, which runs over more than one line of the control.");
    }

    void add_buttons() {
        panel().radio_button("POST", "~Post", "p").at(7, 86).size(24);
        panel().radio_button("MAIL", "~Mail", "m").at(12, 86).size(24);
        panel().radio_button("FETCH", "~Fetch", "f").at(17, 86).size(24).with(field_def::colr, clear_red_);
        panel().group({"POST", "MAIL", "FETCH"}).at(5, 83).size(30, 18).frame("Delivery").one_choice();
        panel().check_box("PLAIN", "Plain & simple").at(27, 83).size(30).initial("y");
        panel().check_box("CREAM", "~Coloured").at(33, 83).size(30, 6).with(field_def::colr, cream_).initial("y");
        panel().check_box("GREY", "Greyed").at(41, 83).size(30).with(field_def::output, Protection::greyed);
        panel().button("~OK", key::enter).at(51, 83).size(30).default_button();
        panel().button("Cancel", key::escape).at(59, 83).size(30);
    }

    void add_lists() {
        const std::vector<std::string_view> towns{"Bergen", "Cork", "Ghent", "Lyon", "Porto", "Turin", "Zurich"};
        panel().list_box("LIST", towns).at(3, 120).size(28, 20);
        panel()
            .list_box("LIST3D", towns)
            .at(27, 120)
            .size(28, 20)
            .with(field_def::bor_type, Border::old_3d)
            .with(field_def::colr, cream_);
        panel().combo_box("COMBO", towns).at(51, 120).size(28, 30);
        panel().combo_box("PICK", towns).at(59, 120).size(28, 30).with(field_def::type, FieldType::drop_down_no_entry);
        panel()
            .combo_box("FIXED", towns)
            .at(3, 154)
            .size(28, 24)
            .with(field_def::type, FieldType::drop_down_fixed)
            .with(field_def::colr, cream_);
        panel().add_field(ControlKind::horizontal_scroll_bar, "ACROSS").at(70, 83).size(65, 4).length(3);
        panel().custom("ROW").at(34, 155).size(22, 4).with(field_def::bor_type, Border::none);
        panel().scroll_bar("BAR").at(34, 177).size(4, 20).with(field_def::output, Protection::display_only);
        panel().repeat({"ROW"}, 20, 5).scroll_bar("BAR").with(repeat_def::bor_type, Border::standard);
    }

    void add_texts() {
        int row = 3;
        for (const Justify justify : {Justify::left, Justify::centre, Justify::right}) {
            panel()
                .label("Justified")
                .at(row, 188)
                .size(38)
                .with(static_def::justify, justify)
                .with(static_def::colr, cream_);
            row += 5;
        }
        panel()
            .label("Gradient")
            .at(18, 188)
            .size(38, 8)
            .with(static_def::justify, Justify::centre_vertically)
            .with(static_def::colr, sky_);
        panel().label("Large").at(28, 188).size(38, 7).with(static_def::font_id, define_font("Times New Roman", 0, 26));
        panel().label("Fixed pitch").at(36, 188).with(static_def::font_id, -1);
        panel()
            .label("A paragraph that wraps at the edge of its rectangle.")
            .at(42, 188)
            .size(30, 14)
            .with(static_def::type, StaticType::multi_line);
        panel().label("Upright").at(42, 221).size(5, 14).with(static_def::font_id, define_font("Arial", 0, 16, 90));
        panel()
            .with(panel_def::static_text_mnemonics)
            .label("~Underlined")
            .at(60, 188)
            .with(static_def::colr, clear_red_);
        line(line_char::horizontal, 84, 3).size(224, 1).with(static_def::line_3d);
        line(line_char::vertical, 3, 184).size(1, 78).with(static_def::line_3d);
        using namespace line_char;
        const uint8_t grid[3][3] = {
            {top_left, top_t, top_right}, {left_t, cross, right_t}, {bottom_left, bottom_t, bottom_right}};
        for (int i = 0; i < 9; ++i) line(grid[i / 3][i % 3], 68 + i / 3, 190 + i % 3).size(1, 1);
    }

    StaticBuilder& line(uint8_t code, int row, int col) {
        return panel()
            .label(std::string(1, static_cast<char>(code)))
            .at(row, col)
            .with(static_def::type, StaticType::line);
    }

    void add_frames() {
        int place = 0;
        for (const char border : std::string_view{"lf3tPaAbBcCdDeEgh"}) {
            GroupBuilder& group = panel().group().at(92 + place / 7 * 23, 5 + place % 7 * 32).size(27, 15);
            group.frame(std::string{"Frame "} + border).with(group_def::bor_type, static_cast<Border>(border));
            if (border == 'h') group.with(group_def::colr, sky_);
            ++place;
        }
    }

    void show() {
        for (const char* list : {"LIST", "LIST3D", "COMBO", "PICK", "FIXED"}) set_value(list, "Ghent");
        for (int row = 1; row <= 20; ++row) set_value("ROW", "Row " + std::to_string(row), row);
        set_value("MAIL", "m");
        set_value("ACROSS", "030");
        display();
    }

    std::vector<COLORREF> some_pixels() const {
        std::vector<COLORREF> pixels;
        for (int y = 1; y < 640; y += 13)
            for (int x = y % 17; x < 920; x += 17) pixels.push_back(pixel_at(window_handle(), x, y));
        return pixels;
    }

    void repaint() const {
        RedrawWindow(window_handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
        dispatch_waiting_messages();
    }

    const uint8_t cream_ = define_colour(RGB(0, 0, 128), RGB(255, 250, 220));
    const uint8_t clear_red_ = define_transparent_colour(RGB(192, 0, 0));
    const uint8_t sky_ = define_gradient(RGB(160, 200, 250), RGB(255, 255, 255));
};

TEST_F(Gallery, LooksTheSameAfterARepaintAndLeaksNothing) {
    show();
    const std::vector<COLORREF> first = some_pixels();
    const int handles = owned_handle_count;
    repaint();
    EXPECT_TRUE(some_pixels() == first);
    EXPECT_EQ(owned_handle_count, handles);
    call(Function::close_window);
    call(Function::end_session);
    EXPECT_EQ(owned_handle_count, 0);
}

} // namespace
} // namespace wyn::test
