/*
 * Gives scripts and tests access by name to the members of a component. A Describer wraps a member
 * in closures that hold a reference to it, and detail::ToValue and detail::FromValue convert
 * between its type and Value at each call, so a read sees the current state. The conversion is
 * chosen at compile time, and a type without a branch fails to build. The described members have
 * to outlive the closures, including those in a copied FieldAccess.
 */
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/Value.h"

namespace bd {

// A named field reached by scripts and tests. Lists answer Size/At/SetAt; plain fields Get/Set.
struct FieldAccess {
    // For a list, get returns the number of elements and set refuses every value; the elements go
    // through at and setAt.
    std::function<Value()> get;
    std::function<bool(const Value&)> set;  // false when the value does not fit
    std::function<std::size_t()> size;      // set for lists only
    std::function<Value(std::size_t)> at;   // set for lists only
    std::function<bool(std::size_t, const Value&)> setAt;
    bool IsList() const { return static_cast<bool>(size); }
};

// A named operation; `arity` is 0 or 1. Returns false when the argument does not fit.
struct OperationAccess {
    int arity = 0;
    std::function<bool(const Value&)> call;
};

namespace detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsArray : std::false_type {};
template <typename T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <typename T>
Value ToValue(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(v);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<std::int64_t>(v);
    } else if constexpr (std::is_same_v<T, float>) {
        // Widen through the float's shortest text so 0.1f reads back as 0.1, not 0.10000000149.
        char buf[32];
        // The result's error code is not needed: the shortest text of a float fits well within 32
        // characters.
        auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
        double d = 0;
        std::from_chars(buf, end, d);
        return d;
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_same_v<T, GameObject*>) {
        return v;
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
        return static_cast<Component*>(v);
    } else {
        static_assert(sizeof(T) == 0, "type cannot be reflected");
    }
}

// Converts v into out and tells whether it fitted. On false, out keeps its old value, which lets
// the setters below write straight into the live field.
template <typename T>
bool FromValue(const Value& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        auto b = ValueToBool(v);
        if (b) out = *b;
        return b.has_value();
    } else if constexpr (std::is_enum_v<T>) {
        auto i = ValueToInt(v);
        if (i) out = static_cast<T>(*i);
        return i.has_value();
    } else if constexpr (std::is_integral_v<T>) {
        auto i = ValueToInt(v);
        // The range is checked before narrowing: for an 8-bit unsigned field 300 is refused rather
        // than stored as 44.
        if (!i || *i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            *i > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(*i);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        // 1e39 is refused for a float, whose largest finite value is about 3.4e38, while
        // infinities and NaN go through.
        auto d = ValueToDouble(v);
        // A finite number beyond the field's range does not fit (and would convert undefined).
        if (!d || (std::isfinite(*d) && std::fabs(*d) > std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(*d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        auto s = ValueToText(v);
        if (s) out = *s;
        return s.has_value();
    } else if constexpr (std::is_same_v<T, GameObject*>) {
        if (auto* p = std::get_if<GameObject*>(&v)) {
            out = *p;
            return true;
        }
        return false;
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
        if (auto* p = std::get_if<Component*>(&v)) {
            // A null component is accepted and clears the pointer. A component of another type
            // also comes out of the dynamic_cast as null, so *p has to be looked at to tell the
            // two apart.
            auto* typed = dynamic_cast<T>(*p);
            if (*p && !typed) return false;
            out = typed;
            return true;
        }
        return false;
    } else {
        static_assert(sizeof(T) == 0, "type cannot be reflected");
    }
}

// Reads the parameter list of a callable from its operator(), which therefore must be neither
// overloaded nor a template.
template <typename F>
struct CallTraits : CallTraits<decltype(&F::operator())> {};
template <typename C, typename R, typename... A>
struct CallTraits<R (C::*)(A...) const> {
    // Args holds decayed types so that Op can keep an argument of its own: a const std::string&
    // parameter becomes a std::string.
    static constexpr int arity = sizeof...(A);
    using Args = std::tuple<std::decay_t<A>...>;
};
// A mutable lambda has a non-const operator(); it takes its traits from the const form.
template <typename C, typename R, typename... A>
struct CallTraits<R (C::*)(A...)> : CallTraits<R (C::*)(A...) const> {};

}  // namespace detail

// Collects the documented fields and operations of one component instance.
class Describer {
  public:
    // Vectors and std::arrays become lists, anything else a plain field. The closures capture the
    // container and not its elements, so a vector may reallocate between calls. The index is not
    // checked here: callers keep it below size(). Describing a name again replaces the earlier
    // entry.
    template <typename T>
    void Field(const std::string& name, T& ref) {
        FieldAccess f;
        if constexpr (detail::IsVector<T>::value || detail::IsArray<T>::value) {
            using E = typename T::value_type;
            f.get = [&ref] { return Value(static_cast<std::int64_t>(ref.size())); };
            f.set = [](const Value&) { return false; };
            f.size = [&ref] { return ref.size(); };
            f.at = [&ref](std::size_t i) { return detail::ToValue<E>(ref[i]); };
            f.setAt = [&ref](std::size_t i, const Value& v) {
                // Indexing a std::vector<bool> yields a proxy, which cannot bind to the T& of
                // FromValue, so the value passes through a local bool.
                if constexpr (std::is_same_v<E, bool>) {
                    bool b{};
                    if (!detail::FromValue(v, b)) return false;
                    ref[i] = b;
                    return true;
                } else {
                    return detail::FromValue(v, ref[i]);
                }
            };
        } else {
            f.get = [&ref] { return detail::ToValue(ref); };
            f.set = [&ref](const Value& v) { return detail::FromValue(v, ref); };
        }
        fields_[name] = std::move(f);
    }

    // A plain field whose every accepted write is followed by `changed()`.
    template <typename T>
    void Field(const std::string& name, T& ref, std::function<void()> changed) {
        FieldAccess f;
        f.get = [&ref] { return detail::ToValue(ref); };
        // The callback runs after the write and so sees the new value. It also runs when the value
        // written equals the old one, but not after a refused write.
        f.set = [&ref, changed = std::move(changed)](const Value& v) {
            if (!detail::FromValue(v, ref)) return false;
            changed();
            return true;
        };
        fields_[name] = std::move(f);
    }

    // A field computed on read; writes are refused.
    void Property(const std::string& name, std::function<Value()> get) {
        FieldAccess f;
        f.get = std::move(get);
        f.set = [](const Value&) { return false; };
        fields_[name] = std::move(f);
    }

    // An operation with no argument or with one int, float, bool or text argument.
    template <typename F>
    void Op(const std::string& name, F fn) {
        // The closure holds its own copy of fn, and being mutable it lets a callable with state
        // keep that state from one call to the next.
        OperationAccess op;
        constexpr int arity = detail::CallTraits<F>::arity;
        op.arity = arity;
        if constexpr (arity == 0) {
            // Whatever value is passed is ignored, so a call without a meaningful argument
            // succeeds.
            op.call = [fn](const Value&) mutable {
                fn();
                return true;
            };
        } else {
            static_assert(arity == 1, "operations take at most one argument");
            using A = std::tuple_element_t<0, typename detail::CallTraits<F>::Args>;
            op.call = [fn](const Value& v) mutable {
                // The argument is converted before fn runs, so one that does not fit has no
                // effect. The parameter type has to be default constructible.
                A a{};
                if (!detail::FromValue(v, a)) return false;
                fn(a);
                return true;
            };
        }
        ops_[name] = std::move(op);
    }

    const std::map<std::string, FieldAccess>& Fields() const { return fields_; }
    const std::map<std::string, OperationAccess>& Operations() const { return ops_; }
    // Null when no field has this name. Map nodes stay in place when more fields are described, so
    // the pointer holds as long as this Describer does.
    const FieldAccess* FindField(const std::string& n) const {
        auto it = fields_.find(n);
        return it == fields_.end() ? nullptr : &it->second;
    }
    const OperationAccess* FindOperation(const std::string& n) const {
        auto it = ops_.find(n);
        return it == ops_.end() ? nullptr : &it->second;
    }

  private:
    std::map<std::string, FieldAccess> fields_;
    std::map<std::string, OperationAccess> ops_;
};

}  // namespace bd
