#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace bd {

class GameObject;
class Component;

// A value passed through reflection: field reads and writes, operation arguments.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, GameObject*,
                           Component*>;

// Conversions used by reflection and the automation scripts. They fail (nullopt) instead of
// guessing when a value cannot stand for the wanted kind.
std::optional<bool> ValueToBool(const Value& v);
std::optional<std::int64_t> ValueToInt(const Value& v);
std::optional<double> ValueToDouble(const Value& v);
std::optional<std::string> ValueToText(const Value& v);
// Text as a script prints it: integers in decimal, floats in shortest exact form,
// booleans as true/false, objects as shown/hidden, components by their object's name.
std::string ValueToDisplay(const Value& v);

}  // namespace bd
