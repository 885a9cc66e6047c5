#include "controls/hosted/property_request.h"

#include "controls/hosted/hosted_controls.h"
#include "wyn/records/field_def.h"
#include "wyn/records/ocx_parm.h"

namespace wyn {
namespace {

// The words are those of KX4-OCX-PARM; the name is shorter. Libraries count on 500 bytes for the value.
constexpr size_t least_value_room = 500;
constexpr Layout short_layout{{12, 12, 60}, 2};
constexpr Text prop_name{Part::character, 0, 30};
constexpr Text object_ptr{Part::character, 30, 30};

constexpr size_t probe_value_length = 30;
constexpr size_t type_length = 10;
constexpr size_t parameter_length = 10;

// From the start of the value to the end of the record, whatever the lengths say.
Bytes value_room(const RecordBuffer& record) {
    return slice(record.all_bytes(), as_size(record.part(Part::variable).data() - record.address()));
}

void put_text(Bytes place, std::string_view text) { copy_padded(place, text, 0); }

} // namespace

PropertyRequest::PropertyRequest(std::string_view property) : property_{property}, record_{short_layout} {
    record_.resize_tail(std::max(least_value_room, as_size(field_[field_def::item_len])));
    record_.set(ocx_parm::id, field_.id());
    name_property(property);
    make_plain();
}

void PropertyRequest::name_property(std::string_view property) { put_text(record_.bytes(prop_name), property); }

void PropertyRequest::set_value_length(int length) { set_lengths(as_size(length), as_size(length), 0); }

void PropertyRequest::set_value(std::string_view value) {
    const bool typed = record_[ocx_parm::value_type.length()] != 0;
    copy_padded(record_.bytes(ocx_parm::value), value, typed ? ' ' : 0);
}

std::string PropertyRequest::value() const { return std::string{record_[ocx_parm::value]}; }

bool PropertyRequest::probe(std::string_view type) {
    set_lengths(probe_value_length + type_length, probe_value_length, type_length);
    record_.set(ocx_parm::options, ocx_parm::of_given_type);
    put_text(record_.bytes(ocx_parm::value_type), type);
    if (get()) return true;
    name_property(property_);
    fill_bytes(value_room(record_), 0);
    make_plain();
    return false;
}

void PropertyRequest::enter_object() {
    copy_bytes(record_.bytes(object_ptr), value_room(record_));
    make_plain();
    record_.set(ocx_parm::options, ocx_parm::of_object);
}

void PropertyRequest::construct(std::string_view type, std::span<const std::string> integers) {
    const size_t pair_length = parameter_length + type_length;
    make_plain();
    if (!integers.empty()) set_lengths((integers.size() + 1) * pair_length, parameter_length, type_length);
    const Bytes room = value_room(record_);
    put_text(room, type);
    for (size_t i = 0; i < integers.size(); ++i) {
        const Bytes pair = slice(room, (i + 1) * pair_length, pair_length);
        put_text(slice(pair, 0, parameter_length), integers[i]);
        put_text(slice(pair, parameter_length), "Int32");
    }
    record_.set(ocx_parm::access_type, ocx_parm::construct);
    record_.set(ocx_parm::parm_cnt, std::ssize(integers));
    set();
    record_.set(ocx_parm::access_type, 0);
    record_.set(ocx_parm::parm_cnt, 0);
}

bool PropertyRequest::set() const {
    const Restore field{current.field, field_};
    record_.set(record_head::ret_code, rc::ok);
    return set_hosted_property(record_.address()) == rc::ok;
}

bool PropertyRequest::get() const {
    const Restore field{current.field, field_};
    record_.set(record_head::ret_code, rc::ok);
    return get_hosted_property(record_.address()) == rc::ok;
}

void PropertyRequest::make_plain() {
    record_.set(ocx_parm::options, 0);
    set_value_length(field_[field_def::item_len]);
}

void PropertyRequest::set_lengths(size_t all, size_t value, size_t type) {
    record_.set(record_head::var_len, static_cast<int64_t>(all));
    record_.set(ocx_parm::value.length(), static_cast<int64_t>(value));
    record_.set(ocx_parm::value_type.length(), static_cast<int64_t>(type));
}

} // namespace wyn
