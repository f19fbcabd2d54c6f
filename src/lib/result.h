// A value or the error text that the user is shown in its place: the one
// result type of the shell, the platform layer included.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace dorvex {

struct error_text {
    std::string text;
};

inline error_text fail(std::string text) { return error_text{std::move(text)}; }

template <class T>
class [[nodiscard]] result {
public:
    result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
    result(error_text e) : v_(std::in_place_index<1>, std::move(e)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const std::string& error() const { return std::get<1>(v_).text; }
    error_text take_error() { return std::move(std::get<1>(v_)); }

private:
    std::variant<T, error_text> v_;
};

struct nothing {};
using status = result<nothing>;
inline status success() { return nothing{}; }

} // namespace dorvex
