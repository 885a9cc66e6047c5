/*
 * Turns key codes into short names and back into numbers. The names lie in runs of consecutive
 * codes, found by arithmetic on the distance from the run's first code.
 */
#include "editor/keys/key_names.h"

#include "core/text/numbers.h"
#include "core/text/text.h"
#include "wyn/bytes.h"

namespace wyn::editor {
namespace {

constexpr int mnemonic_length = 3;

// The names of keys whose codes follow one another, each padded to a mnemonic and followed by a blank.
struct KeyRun {
    KeyCode first;
    std::string_view names;
};

// The runs must stand in ascending order of their first code, since the search stops at the first
// one that begins beyond the code. A key without a name still takes four blanks: after "PUP " they
// keep "LE" at home + 4.
constexpr KeyRun key_code_table[]{
    {key::ctrl_a, "^A  ^B  ^C  ^D  ^E  ^F  ^G  BSP TAB ^EN ^K  ^L  ENT ^N  ^O  ^P  "},
    {key::ctrl_q, "^Q  ^R  ^S  ^T  ^U  ^V  ^W  ^X  ^Y  ^Z  ESC ^\\  ^]  ^ES ^-  SPA "},
    {key::backtab, "BTB ~Q  ~W  ~E  ~R  ~T  ~Y  ~U  ~I  ~O  ~P  "},
    {key::alt_a, "~A  ~S  ~D  ~F  ~G  ~H  ~J  ~K  ~L  "},
    {key::alt_z, "~Z  ~X  ~C  ~V  ~B  ~N  ~M  "},
    {key::f1, "F1  F2  F3  F4  F5  F6  F7  F8  F9  F10 "},
    {key::home, "HOM UP  PUP     LE      RI      END DN  PDN INS DEL "},
    {key::shift_f1, "+F1 +F2 +F3 +F4 +F5 +F6 +F7 +F8 +F9 +FA "},
    {key::ctrl_f1, "^F1 ^F2 ^F3 ^F4 ^F5 ^F6 ^F7 ^F8 ^F9 ^FA "},
    {key::alt_f1, "~F1 ~F2 ~F3 ~F4 ~F5 ~F6 ~F7 ~F8 ~F9 ~FA ^PS ^LE ^RI ^EN ^PD ^HO "},
    {key::alt_1, "~1  ~2  ~3  ~4  ~5  ~6  ~7  ~8  ~9  ~0  ~-  ~=  ^PU "},
};

// Empty for a key without one.
std::string_view name_of_key(KeyCode code) {
    for (const KeyRun& run : key_code_table) {
        if (code < run.first) break;
        // Each name takes four characters: f1 + 2 gives offset 8, "F3". Past the end of a run the
        // slice is empty and the next run is tried; a blank entry ends the search with an empty
        // name.
        const std::string_view name =
            slice(run.names, as_size(code - run.first) * (mnemonic_length + 1), mnemonic_length);
        if (!name.empty()) return trimmed(name);
    }
    return {};
}

} // namespace

std::string key_code_to_text(KeyCode code) {
    std::string text = format_number(code);
    // A code that no run names is shown by its character if it is printable: 65 gives "65 A".
    if (const std::string_view name = name_of_key(code); !name.empty()) text.append(" ").append(name);
    else if (code >= '!' && code <= '~') text.append({' ', static_cast<char>(code)});
    return text;
}

// Undoes key_code_to_text() by reading only the leading number: "65 A" gives 65. Text of digits
// alone is taken whole.
KeyCode key_text_to_code(std::string_view text) {
    return parse_short(text.substr(0, text.find_first_not_of("-0123456789")));
}

// Both forms come out three characters wide, to fit where the digits of the code stand.
std::string key_code_mnemonic(KeyCode code) {
    const std::string_view name = name_of_key(code);
    return name.empty() ? format_number(code, mnemonic_length) : padded(name, mnemonic_length);
}

} // namespace wyn::editor
