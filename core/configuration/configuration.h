// Looking configuration keys up. "?DBG" stands for the product prefix and DBG; its value comes from the text
// given by SET-CONFIGURATION, else the configuration file, else the environment (docs/configuration.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wyn {

inline constexpr std::string_view version_text = "1.0.00";

// Three letters, "WYN" unless the program has set others.
std::string config_prefix();
void set_config_prefix(std::string_view prefix);
void set_configuration(std::string_view text);

// A value of blanks alone comes back empty. A name that does not begin with "?" is an environment variable's.
// Every lookup may read the file, so readers keep their answer: `static const bool on = config_switch("?DUP");`.
std::optional<std::string> config_value(std::string_view key);
// The value's first character; 0 when the key is absent.
char config_letter(std::string_view key);
// Whether the value begins with '1'.
bool config_switch(std::string_view key);
// The number that the value's digits form.
int config_number(std::string_view key, int when_absent = 0);

// END-SESSION's part. Options that were already read stay in force.
void close_config_file();

} // namespace wyn
