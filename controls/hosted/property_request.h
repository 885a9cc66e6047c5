// The short property record in which the library itself talks to the current field's hosted control.
#pragma once

#include "core/panels/current.h"
#include "wyn/record_buffer.h"

#include <string>

namespace wyn {

class PropertyRequest {
public:
    // The value is ITEM-LEN bytes, and has no type.
    explicit PropertyRequest(std::string_view property);

    void name_property(std::string_view property);
    void set_value_length(int length);
    // Padded to the value's length.
    void set_value(std::string_view value);
    std::string value() const;

    // Asks whether the property is of that .NET type. If it is, the request keeps the type and the value that came
    // with the answer; otherwise it is as it was at first.
    bool probe(std::string_view type);
    // The value that the last request answered is an object; from here on the properties are that object's.
    void enter_object();
    // Has the control make an object from up to three integers, which becomes the value.
    void construct(std::string_view type, std::span<const std::string> integers);

    // True when the control has done it.
    bool set() const;
    bool get() const;

private:
    void make_plain();
    void set_lengths(size_t all, size_t value, size_t type);

    Field field_ = current.field;
    std::string property_;
    RecordBuffer record_;
};

} // namespace wyn
