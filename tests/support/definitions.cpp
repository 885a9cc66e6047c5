/*
 * Sets one key item in an otherwise unfilled record, makes the library call and returns that same
 * record with the answer in it. The getters for one definition share a template that expects
 * success. The loop over a GET-NEXT- function instead takes a code other than ok as the end of the
 * list.
 */
#include "tests/support/definitions.h"

#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"

#include <gtest/gtest.h>

namespace wyn::test {
namespace {

// EXPECT_EQ does not stop the test, so after a failed call the caller still gets the record.
template <class Item, class T>
RecordBuffer definition(Function get, const Layout& layout, Item key, const T& value) {
    RecordBuffer record = request(layout);
    record.set(key, value);
    EXPECT_EQ(client::call(get, record), rc::ok);
    return record;
}

} // namespace

RecordBuffer request(const Layout& layout) {
    RecordBuffer record{layout};
    record.empty_variable_items();
    record.resize(Part::variable, 2000);
    return record;
}

RecordBuffer panel_definition(Name name) {
    return definition(Function::get_panel_def, panel_def::layout, panel_def::name, name);
}

RecordBuffer field_definition(int id) {
    return definition(Function::get_field_def, field_def::layout, field_def::id, id);
}

RecordBuffer group_definition(int id) {
    return definition(Function::get_group_def, group_def::layout, group_def::id, id);
}

RecordBuffer repeat_definition(int id) {
    return definition(Function::get_repeat_def, repeat_def::layout, repeat_def::id, id);
}

std::vector<RecordBuffer> all_definitions(Function get_next, const Layout& layout) {
    std::vector<RecordBuffer> definitions;
    for (;;) {
        RecordBuffer record = request(layout);
        // The return code steers the walk: with two items the calls go out with -1, 0 and 0, and
        // the third answer ends the loop.
        record.set(record_head::ret_code, definitions.empty() ? -1 : 0);
        if (client::call(get_next, record) != rc::ok) return definitions;
        definitions.push_back(std::move(record));
    }
}

std::vector<int> words_of(const std::vector<RecordBuffer>& definitions, Word item) {
    std::vector<int> values;
    for (const RecordBuffer& definition : definitions) values.push_back(definition[item]);
    return values;
}

} // namespace wyn::test
