// Reading a panel's definitions back through the GET- functions.
#pragma once

#include "tools/panel_builder/calls.h"
#include "wyn/record_buffer.h"

#include <vector>

namespace wyn::test {

// A record that asks for the whole variable part.
RecordBuffer request(const Layout& layout);

// These fail the test when there is no such item.
RecordBuffer panel_definition(Name name);
RecordBuffer field_definition(int id);
RecordBuffer group_definition(int id);
RecordBuffer repeat_definition(int id);

// All that a GET-NEXT- function answers.
std::vector<RecordBuffer> all_definitions(Function get_next, const Layout& layout);
// One item of each.
std::vector<int> words_of(const std::vector<RecordBuffer>& definitions, Word item);

} // namespace wyn::test
