/*
 * Converts reflection values from one kind to another. Each conversion tries the kinds it accepts
 * in turn and returns nullopt for the rest, so an empty value never becomes a bool, number or
 * text. ValueToText hands numbers and booleans to ValueToDisplay, which has a form for every kind,
 * even null pointers.
 */
#include "platform/Value.h"

#include <charconv>
#include <cmath>

#include "platform/Format.h"
#include "platform/GameObject.h"

namespace bd {

std::optional<bool> ValueToBool(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    // Any non-zero integer is true, but the text "2" fails, as does a double such as 1.0.
    if (auto* i = std::get_if<std::int64_t>(&v)) return *i != 0;
    if (auto* s = std::get_if<std::string>(&v)) {
        if (*s == "true" || *s == "on" || *s == "1") return true;
        if (*s == "false" || *s == "off" || *s == "0") return false;
    }
    return std::nullopt;
}

std::optional<std::int64_t> ValueToInt(const Value& v) {
    if (auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto* d = std::get_if<double>(&v)) {
        // Only whole numbers inside the 64-bit range convert; the range test comes first
        // because converting anything outside it is undefined.
        constexpr double kLimit = 9223372036854775808.0;  // 2^63
        // 3.0 gives 3 and 3.5 fails; -2^63 passes but 2^63 does not, and NaN fails the
        // comparisons.
        if (*d >= -kLimit && *d < kLimit && std::trunc(*d) == *d)
            return static_cast<std::int64_t>(*d);
        return std::nullopt;
    }
    if (auto* s = std::get_if<std::string>(&v)) {
        std::int64_t out{};
        auto [p, ec] = std::from_chars(s->data(), s->data() + s->size(), out);
        // The whole text must be used up: "12" gives 12, while "12px", empty text and numbers
        // beyond 64 bits fail.
        if (ec == std::errc() && p == s->data() + s->size()) return out;
    }
    return std::nullopt;
}

std::optional<double> ValueToDouble(const Value& v) {
    if (auto* d = std::get_if<double>(&v)) return *d;
    // Integers beyond 2^53 in size may be rounded here. Booleans fail, unlike in ValueToInt.
    if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (auto* s = std::get_if<std::string>(&v)) {
        double out{};
        auto [p, ec] = std::from_chars(s->data(), s->data() + s->size(), out);
        if (ec == std::errc() && p == s->data() + s->size()) return out;
    }
    return std::nullopt;
}

std::optional<std::string> ValueToText(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    // Objects and components fail here although they have a display form.
    if (std::holds_alternative<std::int64_t>(v) || std::holds_alternative<double>(v) ||
        std::holds_alternative<bool>(v))
        return ValueToDisplay(v);
    return std::nullopt;
}

std::string ValueToDisplay(const Value& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return FormatShortest(d); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(GameObject* o) const {
            if (!o) return "none";
            return o->activeInHierarchy() ? "shown" : "hidden";
        }
        std::string operator()(Component* c) const {
            return c ? c->gameObject().name : "none";
        }
    };
    return std::visit(Visitor{}, v);
}

}  // namespace bd
