// Putting a variable back on every way out of a scope: `const Restore keep{current.field};`.
#pragma once

#include <type_traits>
#include <utility>

namespace wyn {

template <class T>
class [[nodiscard]] Restore {
public:
    explicit Restore(T& variable) : variable_{variable}, old_{variable} {}
    Restore(T& variable, std::type_identity_t<T> value) : Restore{variable} { variable = std::move(value); }
    ~Restore() { variable_ = std::move(old_); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& variable_;
    T old_;
};

} // namespace wyn
