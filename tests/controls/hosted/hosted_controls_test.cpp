#include "controls/hosted/control_values.h"
#include "controls/hosted/hosted_controls.h"
#include "controls/hosted/ocx_list.h"
#include "core/panels/current.h"
#include "core/text/numbers.h"
#include "core/text/text.h"
#include "fields/records/field_selection.h"
#include "tests/controls/images/image_fixture.h"
#include "tests/support/definitions.h"
#include "tests/support/outside_library.h"
#include "windows/context/handles.h"
#include "windows/panel_window/panel_window.h"
#include "wyn/records/ocx_parm.h"

namespace wyn::test {
namespace {

// The runtime's short property record, read by its offsets.
struct Request {
    Bytes bytes;

    int word(size_t offset) const { return load<int16_t>(bytes, offset); }
    std::string text(size_t offset, size_t length) const {
        return std::string{trimmed(as_text(slice(bytes, offset, length)))};
    }
    std::string property() const { return text(26, 30); }
    std::string value() const { return text(86, word(10)); }
    std::string type() const { return text(86 + word(10), word(12)); }
    void answer(std::string_view value) const { copy_padded(slice(bytes, 86, word(10)), value); }
};

// The library's controls are static windows with a few properties.
class HostedControls : public ImageTest {
protected:
    HostedControls() {
        install_outside_library("WYNOCX64.DLL").hosted_control = [this](const HostedCall& call) { return serve(call); };
    }

    FieldBuilder& hosted(std::string_view name, std::string_view value = "grid.ocx rows=3") {
        return image(name, {value}, FieldType::hosted_control).with(field_def::output, Protection::none);
    }

    // Its value is the program's, and the control's name lies in the initial value.
    FieldBuilder& bound(std::string_view name, int length) {
        return hosted(name)
            .initial("        edit.ocx    ")
            .length(length)
            .with(field_def::item_len, length)
            .with(field_def::hosted_program_value);
    }

    std::string fetch(std::string_view field, std::string data) {
        select_field(id_of(field));
        move_control_to_data(data);
        return data;
    }

    bool logged(std::string_view line) const { return std::ranges::count(log, line) != 0; }

    std::vector<std::string> log;
    std::map<std::string, std::string> properties;
    std::string value_type = "String";

private:
    INT_PTR serve(const HostedCall& call) {
        switch (call.operation) {
        case 0: log.emplace_back("unload"); return 0;
        case -1:
            log.emplace_back(call.window == reinterpret_cast<HWND>(host_instance()) ? "start" : "start?");
            return 0;
        case -2: set(Request{{reinterpret_cast<uint8_t*>(call.data), 1000}}); return 0;
        case -3: get(Request{{reinterpret_cast<uint8_t*>(call.data), 1000}}); return 0;
        case -4: return paint(*static_cast<HDC*>(call.out));
        case -5: log.push_back(call.name ? state_of(call) : "notify"); return 0;
        case -6: return name_event(call);
        case -7: return reinterpret_cast<MSG*>(call.name)->wParam == VK_F5;
        default: return create(call);
        }
    }

    static std::string state_of(const HostedCall& call) {
        const bool filled = std::all_of(call.data, call.data + 20, [](char c) { return c == '\xFF'; });
        return "state " + std::string{call.name, 4} + (filled && call.window == wyn::window_handle() ? "" : "?");
    }

    INT_PTR create(const HostedCall& call) {
        const std::string rest{trimmed({call.data, as_size(static_cast<int16_t*>(call.out)[1])})};
        log.push_back("create " + std::string{call.name} + '|' + rest);
        return reinterpret_cast<INT_PTR>(CreateWindowA("STATIC", "", WS_CHILD, call.x, call.y, call.width, call.height,
                                                       call.window, reinterpret_cast<HMENU>(INT_PTR{call.operation}),
                                                       nullptr, nullptr));
    }

    // The runtime's own requests have a short character part and name the current field.
    static bool is_runtimes(const Request& request) {
        return request.word(2) == 12 && request.word(4) == 12 && request.word(6) == 60 &&
               request.word(14) == current.field.id();
    }

    void set(const Request& request) {
        if (!is_runtimes(request)) return store<int16_t>(request.bytes, 0, 42);
        std::string line = "set " + request.property() + '=' + request.value();
        for (int i = 0; i < request.word(24); ++i)
            line += ' ' + request.text(106 + 20 * i, 10) + ':' + request.text(116 + 20 * i, 10);
        log.push_back(line);
        if (request.word(22) == 7) request.answer("object");
        if (request.property() == "ReadOnly" && !properties.contains("ReadOnly")) store<int16_t>(request.bytes, 0, 1);
    }

    void get(const Request& request) {
        if (!is_runtimes(request)) return store<int16_t>(request.bytes, 0, 42);
        const bool wrong_type = request.word(16) == 32 && request.type() != value_type;
        if (wrong_type || !properties.contains(request.property())) return store<int16_t>(request.bytes, 0, 1);
        request.answer(properties[request.property()]);
    }

    static INT_PTR paint(HDC dc) {
        const RECT all{0, 0, 80, 48};
        SetDCBrushColor(dc, blue);
        return FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }

    static INT_PTR name_event(const HostedCall& call) {
        copy_padded(as_writable_bytes({call.data, 30}), "Event" + std::to_string(call.x));
        return 0;
    }
};

TEST_F(HostedControls, OneLibraryMakesTheControlsOfItsExtensionAndIsUnloadedWithoutThem) {
    hosted("GRID");
    hosted("CHART", "Chart.OCX").with(field_def::colr, colr::window);
    hosted("OTHER", "other.xyz");
    display();

    EXPECT_EQ(log, (std::vector<std::string>{"start", "state n\1ny", "create grid.ocx| rows=3", "create Chart.OCX|"}));
    const HWND grid = control("GRID");
    EXPECT_TRUE(IsWindowVisible(grid));
    EXPECT_EQ(rectangle_of(grid).right, 88);
    EXPECT_EQ(GetDlgCtrlID(grid), 1001);
    EXPECT_EQ(GetDlgCtrlID(control("CHART")), 6002);
    EXPECT_TRUE(shows_hatch("OTHER"));

    call(Function::end_session);
    EXPECT_EQ(log.back(), "unload");
    EXPECT_FALSE(IsWindow(grid));
    EXPECT_EQ(GetModuleHandleA("WYNOCX64.DLL"), nullptr);
    forward_control_notification(nullptr, 0);
    int16_t id = 1001;
    EventName name{};
    EXPECT_FALSE(query_control_event(id, 0, name));
    EXPECT_FALSE(query_control_event(id, 0x105, name));
    EXPECT_EQ(log.back(), "unload");
}

TEST_F(HostedControls, TenLibrariesAtMostAreKeptAndOneWithoutTheEntryIsLetGo) {
    write_file("WYNBAD64.DLL", read_file(build_folder() + "\\WYN.dll"));
    hosted("BAD", "a.bad");
    for (int number = 10; number <= 20; ++number) {
        install_outside_library("WYNC" + std::to_string(number) + "64.DLL");
        hosted("C" + std::to_string(number), "a.c" + std::to_string(number));
    }
    display();

    EXPECT_TRUE(shows_hatch("BAD"));
    EXPECT_EQ(GetModuleHandleA("WYNBAD64.DLL"), nullptr);
    for (int number = 10; number < 20; ++number) EXPECT_TRUE(IsWindow(control("C" + std::to_string(number)))) << number;
    EXPECT_TRUE(shows_hatch("C20"));
    EXPECT_EQ(std::ranges::count(log, "start"), 10);
}

TEST_F(HostedControls, AnEmptyProgramValueStartsAsTheControlsInitialOne) {
    bound("GIVEN", 5).initial("        edit.ocx /init-val=abc/rows=3");
    bound("LAST", 5).initial("        edit.ocx /init-val=too long");
    bound("NONE", 5).initial("        edit.ocx /rows=3");
    // A numeric format decides how the value is shown, not that an empty one starts as zeros.
    bound("COUNT", 5).initial("        edit.ocx /init-val=12/rows=3").with(field_def::fmt, "9(5)");
    bound("TOTAL", 5).initial("        edit.ocx /rows=3").with(field_def::fmt, "9(5)");
    display();
    EXPECT_EQ(as_text(field_area()), "abc  too l     12        ");
}

// The picture makes the value a number from the start, so a blank one stays blank as the field asks.
TEST_F(HostedControls, ABlankNumberStaysBlankWhereTheFieldAsksForIt) {
    bound("PRICE", 6).with(field_def::fmt, "ZZ9.99").with(field_def::init_nums, YesNo::no);
    set_value("PRICE", "      ");
    display();
    const auto given = std::ranges::find_if(log, [](const std::string& line) { return line.starts_with("set Text="); });
    ASSERT_NE(given, log.end());
    EXPECT_EQ(trimmed(std::string_view{*given}.substr(9)), "");
}

TEST_F(HostedControls, AProgramsRecordGoesToTheLibraryOfItsField) {
    RecordBuffer record{ocx_parm::layout};
    record.set(ocx_parm::options, ocx_parm::set_mode);
    EXPECT_EQ(call(Function::set_ocx, record), rc::ok);
    hosted("GRID");
    hosted("OTHER", "other.xyz");
    panel().entry("FORGED").with(field_def::hosted_library, 200);
    display();
    EXPECT_TRUE(logged("state n\1yy"));

    for (const auto& [id, result] : {std::pair{1, 42}, {2, 0}, {3, 0}, {9, 1}}) {
        record.set(ocx_parm::id, id);
        EXPECT_EQ(call(Function::set_ocx, record), result) << id;
    }
}

TEST_F(HostedControls, ASetCanAskForWaitingMessagesInEitherByteOrder) {
    hosted("GRID");
    display();
    for (const bool high_byte_first : {false, true})
        for (const bool pump : {false, true}) {
            std::array<uint8_t, 1000> record{};
            record[2 + high_byte_first] = 12;
            record[16 + high_byte_first] = pump ? 0x40 : 0;
            PostMessageA(window_handle(), WM_APP, 0, 0);
            select_field(id_of("GRID"));
            set_hosted_property(record.data());
            MSG left;
            EXPECT_EQ(PeekMessageA(&left, nullptr, WM_APP, WM_APP, PM_REMOVE) == 0, pump) << high_byte_first;
        }
}

TEST_F(HostedControls, AnEventReachesTheProgramByName) {
    hosted("GRID");
    user().does([&] { post_user_request(window_handle(), UserRequest::control_event, MAKELPARAM(1001, 0x105)); });
    EXPECT_EQ(converse(), key::ocx);
    EXPECT_EQ(trimmed(data()[converse_data::menu_option]), "Event261");

    int16_t id = 1001;
    EventName name{};
    EXPECT_FALSE(query_control_event(id, 0x7F05, name)) << "no library has that slot";
}

TEST_F(HostedControls, OnlyTheNetLibrarySeesMessagesFirst) {
    install_outside_library("WYNNET64.DLL");
    hosted("GRID");
    display();
    MSG message{nullptr, WM_KEYDOWN, VK_F5, 0, 0, {}};
    EXPECT_FALSE(pretranslate_hosted_message(message));

    call(Function::set_field_def, hosted("FORM", "form.net").record());
    display();
    EXPECT_TRUE(pretranslate_hosted_message(message));
}

TEST_F(HostedControls, TextGoesIntoTheControlAndComesBackWhenItIsLeft) {
    bound("NOTE", 700);
    set_value("NOTE", std::string(699, 'a') + 'z');
    properties["Text"] = "changed";
    user().presses(enter);
    converse();
    EXPECT_TRUE(logged("set Text=" + std::string(699, 'a') + 'z'));
    EXPECT_EQ(trimmed(value_of("NOTE")), "changed");
}

TEST_F(HostedControls, HidingAndShowingThePanelLeavesTheValueInTheControl) {
    bound("NOTE", 4);
    set_value("NOTE", "kept");
    display();
    const RecordBuffer definition = panel_definition("MAIN");
    for (const bool hide : {true, false}) {
        definition.set(panel_def::hide, hide);
        call(Function::set_panel_def, definition);
        display();
    }
    EXPECT_FALSE(logged("set Text=")) << "a state change blanked the control";
    EXPECT_TRUE(logged("set Text=kept"));
}

TEST_F(HostedControls, AControlThatDoesNotTellItsValueLeavesTheProgramsAlone) {
    bound("NOTE", 4);
    set_value("NOTE", "kept");
    user().presses(enter);
    converse();
    EXPECT_EQ(value_of("NOTE"), "kept");
}

TEST_F(HostedControls, DatesTravelAsDateTimeObjects) {
    configure("CEN", "50");
    value_type = "DateTime";
    properties = {{"Value", "object"}, {"Month", "3"}, {"Day", "7"}, {"Year", "2031"}};
    bound("LONG", 10).with(field_def::fmt, "MM/DD/YYYY").with(field_def::caption, "Value");
    bound("SHORT", 8).with(field_def::fmt, "MM/DD/YY").with(field_def::caption, "Value");
    display();
    const auto send = [&](std::string_view field, std::string date) {
        log.clear();
        select_field(id_of(field));
        move_data_to_control(date);
        return log.at(0) + ", " + log.at(1);
    };

    EXPECT_EQ(send("LONG", "12/24/1999"), "set Value=DateTime 1999:Int32 12:Int32 24:Int32, set Value=object");
    EXPECT_EQ(send("SHORT", "01/02/49"), "set Value=DateTime 2049:Int32 01:Int32 02:Int32, set Value=object");
    EXPECT_EQ(send("LONG", "00/00/0000"), "set Value=DateTime, set Value=object");
    EXPECT_EQ(fetch("LONG", "??????????"), "03/07/2031");
    EXPECT_EQ(fetch("SHORT", "????????"), "03/07/31");
    properties = {{"Value", "object"}, {"Month", "1"}, {"Day", "1"}, {"Year", "1"}};
    EXPECT_EQ(fetch("LONG", "??????????"), "00/00/0000");
}

TEST_F(HostedControls, ATwoDigitYearIsOfTheLastCenturyWithoutACutOff) {
    value_type = "DateTime";
    properties["Value"] = "object";
    bound("SHORT", 8).with(field_def::fmt, "MM/DD/YY").with(field_def::caption, "Value");
    display();
    log.clear();
    select_field(id_of("SHORT"));
    std::string date = "01/02/03";
    move_data_to_control(date);
    EXPECT_EQ(log.at(0), "set Value=DateTime 1903:Int32 01:Int32 02:Int32");
}

TEST_F(HostedControls, DiscreteValuesTravelAsBooleans) {
    value_type = "Boolean";
    properties["Checked"] = "False";
    bound("BOTH", 1).values("Y", "N").with(field_def::caption, "Checked");
    bound("ONE", 1).values("Y").with(field_def::caption, "Checked");
    set_value("BOTH", "Y");
    display();

    EXPECT_TRUE(logged("set Checked=true"));
    EXPECT_EQ(fetch("BOTH", "?"), "N");
    EXPECT_EQ(fetch("ONE", "?"), "?");
    properties["Checked"] = "True";
    EXPECT_EQ(fetch("ONE", "?"), "Y");
}

TEST_F(HostedControls, OneWithoutAReadOnlyPropertyIsKeptReadOnlyByUs) {
    hosted("GRID");
    display();
    select_field(id_of("GRID"));
    log.clear();

    set_hosted_read_only(true);
    EXPECT_TRUE(is_control_read_only());
    set_hosted_read_only(false);
    EXPECT_FALSE(is_control_read_only());
    properties["ReadOnly"];
    set_hosted_read_only(true);
    EXPECT_FALSE(is_control_read_only());
    set_hosted_read_only(false);
    EXPECT_EQ(log, (std::vector<std::string>{"set ReadOnly=true", "set ReadOnly=true", "set ReadOnly=false"}));
}

TEST_F(HostedControls, OnlyThoseThatFollowProtectionAreMadeReadOnlyAndThenPassedOver) {
    bound("GUARDED", 4).with(field_def::output, Protection::protect).with(field_def::hosted_protection);
    bound("OPEN", 4).with(field_def::output, Protection::protect);
    user().presses(enter);
    converse();
    EXPECT_EQ(std::ranges::count(log, "set ReadOnly=true"), 1);
    EXPECT_EQ(data()[converse_data::last_fld_id], id_of("OPEN"));
}

// The program leaves the second row out; it is not marked display-only, but its control is read-only all the same.
TEST_F(HostedControls, ARowLeftOutOfADisplayOnlyColumnIsReadOnlyToo) {
    bound("CELL", 4).with(field_def::output, Protection::display_only).with(field_def::hosted_protection);
    panel().repeat({"CELL"}, 2, 2);
    type_area()[1] = 'r';
    set_value("CELL", "one ", 1);
    set_value("CELL", "two ", 2);
    display();
    EXPECT_EQ(std::ranges::count(log, "set ReadOnly=true"), 2);
    EXPECT_FALSE(logged("set ReadOnly=false"));
}

TEST_F(HostedControls, SnapshotsTurnThemIntoPicturesAndAreCleanedUp) {
    const auto snapshot = [](int16_t step) { return call(Function::snapshot_fields, &step); };
    write_file("DA000000.bmp", ""); // another process's series
    hosted("GRID", "a.ocx").initial("        a.ocx").with(field_def::item_len, 5);
    display();
    EXPECT_EQ(snapshot(3), 1);

    select_field(id_of("GRID"));
    for (const int16_t step : {0, 1, 2}) EXPECT_EQ(snapshot(step), 0);
    EXPECT_EQ(read_file("DB000001.bmp").size(), 4150U + 80 * 48 * 4);
    DestroyWindow(control("GRID"));
    repaint();
    EXPECT_EQ(pixel("GRID", 79, 47), blue);

    EXPECT_EQ(snapshot(3), 1);
    EXPECT_FALSE(file_exists("DB000001.bmp") || file_exists("DB000000.bmp"));
    EXPECT_TRUE(file_exists("DA000000.bmp"));
}

TEST_F(HostedControls, SnapshotsAreTakenOfHostedControlsAlone) {
    const auto snapshot = [](int16_t step) { return call(Function::snapshot_fields, &step); };
    const auto file_of = [&](std::string_view field) { return "DA000" + format_number(id_of(field), 3) + ".bmp"; };
    hosted("GRID", "a.ocx").initial("        a.ocx").with(field_def::item_len, 5);
    panel().entry("NAME").at(6, 1).size(10, 1);
    display();
    for (const std::string_view field : {"NAME", "GRID"}) {
        select_field(id_of(field));
        EXPECT_EQ(snapshot(0), 0);
    }
    for (const int16_t step : {1, 2}) EXPECT_EQ(snapshot(step), 0);
    EXPECT_TRUE(file_exists(file_of("GRID")));
    EXPECT_FALSE(file_exists(file_of("NAME")));
    EXPECT_EQ(snapshot(3), 1);
}

TEST_F(HostedControls, SnapshotsAreNotTakenWhenEverySeriesIsInUse) {
    const auto snapshot = [](int16_t step) { return call(Function::snapshot_fields, &step); };
    for (char letter = 'A'; letter <= 'Z'; ++letter) write_file(std::string{'D', letter} + "000000.bmp", "");
    hosted("GRID", "a.ocx").initial("        a.ocx").with(field_def::item_len, 5);
    display();
    select_field(id_of("GRID"));
    for (const int16_t step : {0, 1, 2}) EXPECT_EQ(snapshot(step), 0);
    EXPECT_FALSE(file_exists("D[000000.bmp") || file_exists("D[000001.bmp"));
    EXPECT_EQ(field_definition(id_of("GRID"))[field_def::type], FieldType::hosted_control);
}

TEST(OcxList, NamesTheRegisteredControlsWithTheirServers) {
    reserve_shared_services();
    const std::string key = "CLSID\\{0BADF00D-0000-0000-0000-000000000001}";
    for (const auto& [name, value] :
         {std::pair{"\\Control", ""}, {"\\ProgID", "Test.Grid"}, {"\\LocalServer32", "grid.exe"}})
        RegSetValueA(HKEY_CLASSES_ROOT, (key + name).c_str(), REG_SZ, value, 0);
    const HWND list = CreateWindowA("LISTBOX", "", 0, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
    fill_ocx_list(list);
    RegDeleteTreeA(HKEY_CLASSES_ROOT, key.c_str());
    EXPECT_NE(SendMessageA(list, LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("Test.Grid - grid.exe")), LB_ERR);
}

std::vector<WPARAM> keys_received;

// Consumes F6 when it is offered.
LRESULT CALLBACK note_keys(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_KEYDOWN) keys_received.push_back(w);
    if (message == WM_USER && w == 2) return reinterpret_cast<MSG*>(l)->wParam == VK_F6 ? 2 : 0;
    return DefWindowProcA(window, message, w, l);
}

TEST_F(HostedControls, TheUsageSaysWhichKeysTheControlGets) {
    install_outside_library("WYNNET64.DLL");
    hosted("ENTER").with(field_def::curs_skip, Usage::gets_enter);
    hosted("OFFERED").with(field_def::curs_skip, Usage::gets_all_keys);
    hosted("BOTH", "form.net").with(field_def::curs_skip, Usage::gets_tab_and_enter);
    panel().control_keys({key::f4, key::f5, key::f6});
    user().does([&] {
        for (const char* name : {"ENTER", "OFFERED", "BOTH"})
            SetWindowLongPtrA(control(name), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(note_keys));
    });
    user().presses(enter).presses(function_key(3)).presses(tab);
    user().presses(function_key(6)).presses(left_arrow).presses(tab);
    user().presses(tab).presses(enter).presses(function_key(5)).presses(function_key(4));
    EXPECT_EQ(converse(), key::f4);
    EXPECT_EQ(keys_received, (std::vector<WPARAM>{VK_RETURN, VK_F3, VK_LEFT, VK_TAB, VK_RETURN}));
}

} // namespace
} // namespace wyn::test
