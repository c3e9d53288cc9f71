/*
 * Finds what a script path such as `Car.wheels[0].speed` or `@Name/Type.field` means in a scene.
 * ResolveComponent handles the part before the first dot, then ResolvePlace walks the remaining
 * steps, describing each component afresh to find its field. The resulting ScriptPlace is an
 * object, a component, a field or one list element, and its methods read, write or follow it.
 * ResolveOperation builds on the same walk and takes the last name as an operation.
 */
#include "platform/headless/ScriptTarget.h"

#include <charconv>
#include <stdexcept>

#include "platform/headless/ScriptArgs.h"

namespace bd {
namespace {

using script::Fail;

std::size_t ParseIndex(const std::string& s, const std::string& whole) {
    std::size_t out = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character it cannot use, so the end must be reached as well:
    // "2x" fails, as do "-1" and a number too large for the type.
    if (ec != std::errc() || p != s.data() + s.size() || s.empty())
        Fail("bad index '" + s + "' in '" + whole + "'");
    return out;
}

// Splits "a.b[2].c" after the target part into steps.
std::vector<std::string> SplitSteps(const std::string& rest) {
    std::vector<std::string> steps;
    std::size_t start = 0;
    // The <= makes a trailing dot yield an empty last step, which is looked up like any other name
    // instead of being dropped.
    while (start <= rest.size()) {
        std::size_t dot = rest.find('.', start);
        steps.push_back(
            rest.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return steps;
}

// Returns null just for "@Name" without a type, where the object alone is known; the other forms
// set both the component and its object.
Component* ResolveComponent(Scene& scene, const std::string& target, GameObject** objectOut) {
    *objectOut = nullptr;
    if (target.empty()) Fail("missing target");
    if (target[0] == '@') {
        std::string name = target.substr(1), type;
        if (auto slash = name.find('/'); slash != std::string::npos) {
            type = name.substr(slash + 1);
            name = name.substr(0, slash);
        }
        GameObject* o = scene.Find(name, true);
        if (!o) Fail("no object named '" + name + "' in scene " + scene.name());
        *objectOut = o;
        if (type.empty()) return nullptr;
        Component* c = o->GetComponentByTypeName(type);
        if (!c) Fail("object '" + name + "' has no " + type);
        return c;
    }
    std::string type = target;
    std::size_t k = 0;
    bool numbered = false;
    if (auto hash = target.find('#'); hash != std::string::npos) {
        type = target.substr(0, hash);
        // Counting starts at 0, so `Car#1` is the second one. A numbered target skips the filter
        // below, so hidden components count too.
        k = ParseIndex(target.substr(hash + 1), target);
        numbered = true;
    }
    auto all = scene.ComponentsNamed(type);
    if (all.empty()) Fail("no " + type + " in scene " + scene.name());
    // Of several, the one that is shown (the car on the stand, not one kept hidden) is meant.
    if (!numbered && all.size() > 1) {
        std::vector<Component*> shown;
        for (Component* c : all)
            if (c->gameObject().activeInHierarchy()) shown.push_back(c);
        // The filter applies when exactly one is shown. With none or several shown the list stays
        // whole and the target is refused as ambiguous.
        if (shown.size() == 1) all = shown;
    }
    if (!numbered && all.size() > 1)
        Fail(std::to_string(all.size()) + " of " + type + " in scene " + scene.name() + "; use " +
             type + "#k");
    if (k >= all.size())
        Fail(type + "#" + std::to_string(k) + " not found: the scene has " +
             std::to_string(all.size()));
    *objectOut = &all[k]->gameObject();
    return all[k];
}

std::shared_ptr<Describer> Describe(Component& c) {
    auto d = std::make_shared<Describer>();
    c.Describe(*d);
    return d;
}

// On "@Name" without a type, a field is looked up on each of the object's components.
Component* ComponentWithField(GameObject& o, const std::string& field) {
    // The first component with a matching field or operation wins. Operations count because
    // ResolveOperation uses this search as well.
    for (auto& c : o.components()) {
        Describer d;
        c->Describe(d);
        if (d.FindField(field) || d.FindOperation(field)) return c.get();
    }
    return nullptr;
}

}  // namespace

Value ScriptPlace::Read() const {
    if (!field) {
        if (component) return Value(component);
        return Value(object);
    }
    if (indexed) return field->at(index);
    // A whole list reads as one text with spaces between the elements, and an empty list as an
    // empty text.
    if (field->IsList()) {
        std::string joined;
        for (std::size_t i = 0; i < field->size(); ++i) {
            if (i) joined += ' ';
            joined += ValueToDisplay(field->at(i));
        }
        return Value(joined);
    }
    return field->get();
}

bool ScriptPlace::Write(const Value& v) const {
    if (!field) return false;
    if (indexed) return field->setAt(index, v);
    return field->set(v);
}

// Null means that a field holds neither an object nor a component, or that its reference is empty.
GameObject* ScriptPlace::ShownObject() const {
    if (field) {
        Value v = Read();
        if (auto* o = std::get_if<GameObject*>(&v)) return *o;
        if (auto* c = std::get_if<Component*>(&v)) return *c ? &(*c)->gameObject() : nullptr;
        return nullptr;
    }
    return component ? &component->gameObject() : object;
}

Component* ScriptPlace::WidgetComponent() const {
    if (field) {
        Value v = Read();
        if (auto* c = std::get_if<Component*>(&v)) return *c;
        return nullptr;
    }
    return component;
}

ScriptPlace ResolvePlace(Scene& scene, const std::string& path) {
    std::size_t dot = path.find('.');
    ScriptPlace place;
    place.component = ResolveComponent(scene, path.substr(0, dot), &place.object);
    if (dot == std::string::npos) return place;

    auto steps = SplitSteps(path.substr(dot + 1));
    for (std::size_t s = 0; s < steps.size(); ++s) {
        std::string step = steps[s];
        std::optional<std::size_t> index;
        if (auto br = step.find('['); br != std::string::npos) {
            // For "b[2]" the bracket is at 1 and the size is 4, so one character from position 2
            // is the index. "b[]" gives an empty index, which ParseIndex refuses.
            if (step.back() != ']') Fail("bad index in '" + path + "'");
            index = ParseIndex(step.substr(br + 1, step.size() - br - 2), path);
            step = step.substr(0, br);
        }
        if (s > 0) {
            // Step through a field that holds a component.
            Value v = place.Read();
            auto* c = std::get_if<Component*>(&v);
            if (!c || !*c) Fail("'" + steps[s - 1] + "' holds no component in '" + path + "'");
            // The component pointer was read out first, because clearing the place also drops the
            // describer its old field came from.
            place = ScriptPlace{};
            place.component = *c;
            place.object = &(*c)->gameObject();
        }
        // Reached with no component just on the first step after a bare "@Name"; later steps have
        // set it above.
        if (!place.component) {
            place.component = ComponentWithField(*place.object, step);
            if (!place.component) Fail("object '" + place.object->name + "' has no field " + step);
        }
        // The field is found in this describer, so the place keeps the two together for as long as
        // it is used.
        place.describer = Describe(*place.component);
        place.field = place.describer->FindField(step);
        if (!place.field) Fail(std::string(place.component->TypeName()) + " has no field " + step);
        if (index) {
            if (!place.field->IsList()) Fail(step + " is not a list");
            // Read and Write use the index without another check in ScriptPlace, so a place should
            // be used at once and not kept while frames run, when the list may shrink.
            if (*index >= place.field->size())
                Fail(step + "[" + std::to_string(*index) + "] is out of range: it has " +
                     std::to_string(place.field->size()));
            place.indexed = true;
            place.index = *index;
        } else if (s + 1 < steps.size() && place.field->IsList()) {
            // A list may be the last step, where it is read whole, but a step in the middle has to
            // name a single element to go on from.
            Fail(step + " is a list; index it");
        }
    }
    return place;
}

std::pair<Component*, OperationAccess> ResolveOperation(Scene& scene, const std::string& path,
                                                        std::shared_ptr<Describer>& keep) {
    // Splits at the last dot: `Car.wheels[0].Spin` looks for the operation Spin on the component
    // that `Car.wheels[0]` holds.
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) Fail("'" + path + "' names no operation");
    std::string op = path.substr(dot + 1);
    ScriptPlace place = ResolvePlace(scene, path.substr(0, dot));
    Component* c = place.field ? place.WidgetComponent() : place.component;
    if (!c && place.object && !place.field) c = ComponentWithField(*place.object, op);
    if (!c) Fail("'" + path.substr(0, dot) + "' is no component");
    // Handed out through `keep` so that the describer outlives this function along with the copied
    // access.
    keep = Describe(*c);
    const OperationAccess* access = keep->FindOperation(op);
    if (!access) Fail(std::string(c->TypeName()) + " has no operation " + op);
    return {c, *access};
}

}  // namespace bd
