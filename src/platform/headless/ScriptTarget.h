#pragma once

#include <string>

#include "platform/Reflection.h"
#include "platform/Scene.h"

namespace bd {

// What a script TARGET[.FIELD[i]...] names: an object, a component, or a field of one.
struct ScriptPlace {
    GameObject* object = nullptr;
    Component* component = nullptr;
    const FieldAccess* field = nullptr;  // owned by `describer`
    bool indexed = false;
    std::size_t index = 0;
    std::shared_ptr<Describer> describer;

    Value Read() const;
    bool Write(const Value& v) const;
    // The object that `shown` reports on: the field's object or component, else the target's.
    GameObject* ShownObject() const;
    // The component a widget command acts on: the field's component, else the target's.
    Component* WidgetComponent() const;
};

// Resolves "Type", "Type#k", "@Name" and "@Name/Type", followed by ".field", ".field[i]" and,
// through fields that hold components, further ".field" steps. Throws std::runtime_error
// naming what was not found.
ScriptPlace ResolvePlace(Scene& scene, const std::string& path);
// The operation named by the last step of "TARGET.Operation".
std::pair<Component*, OperationAccess> ResolveOperation(Scene& scene, const std::string& path,
                                                        std::shared_ptr<Describer>& keep);

}  // namespace bd
