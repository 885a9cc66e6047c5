// Expanding a template for a panel (docs/templates.md). The engine knows neither Windows nor the library's state.
#pragma once

#include "generator/template/directives.h"
#include "generator/template/host.h"

namespace wyn::generator {

using UserVariables = std::array<std::string, variable_count>;

enum class Outcome { done, nested_too_deeply, runs_too_long };

Outcome expand_template(std::string_view text, const PanelSnapshot& panel, Host& host, UserVariables& variables);

} // namespace wyn::generator
