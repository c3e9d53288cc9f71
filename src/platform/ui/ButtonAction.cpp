/*
 * Turns a button's action text into calls on the scene. The text is split at ';', each part is
 * resolved into a step that already holds the object, component or engine it needs, and the steps
 * run in order once the whole text has resolved. Running and checking share this resolving pass,
 * and checking simply drops the steps. A failure travels back as an empty step or list, with its
 * reason in the caller's error text.
 */
#include "platform/ui/ButtonAction.h"

#include <functional>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Reflection.h"
#include "platform/Scene.h"

namespace bd {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Empty parts are kept: "show A;" gives "show A" and "", and Resolve refuses the empty one, so a
// trailing ';' stops the whole action. The views point into the caller's text.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = s.find(sep, start);
        parts.push_back(Trim(s.substr(start, at == std::string_view::npos ? s.npos : at - start)));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// "Type" or "@Name/Type": the component, or null with `error` set.
Component* FindTarget(Scene& scene, std::string_view target, std::string& error) {
    if (!target.empty() && target.front() == '@') {
        const std::string_view path = target.substr(1);
        const std::size_t slash = path.find('/');
        const std::string name(path.substr(0, slash));
        GameObject* o = scene.Find(name, true);
        if (!o) {
            error = "no object named '" + name + "'";
            return nullptr;
        }
        // Without a slash the type stays empty, so "@Door" alone ends in the error below.
        const std::string type(slash == path.npos ? std::string_view() : path.substr(slash + 1));
        Component* c = type.empty() ? nullptr : o->GetComponentByTypeName(type);
        if (!c) error = "object '" + name + "' has no component '" + type + "'";
        return c;
    }
    // A bare type has to match exactly one component; for none or several the error gives the
    // count.
    const auto all = scene.ComponentsNamed(std::string(target));
    if (all.size() != 1)
        error = std::to_string(all.size()) + " components '" + std::string(target) + "'";
    return all.size() == 1 ? all.front() : nullptr;
}

// One action resolved into what it does, or an error.
std::function<void()> Resolve(Scene& scene, std::string_view action, std::string& error) {
    // Only the first space separates, so a name after "show" may hold spaces while a target before
    // the dot may not.
    const std::size_t space = action.find(' ');
    const std::string_view word = action.substr(0, space);
    const std::string_view rest =
        space == action.npos ? std::string_view() : Trim(action.substr(space));
    if (word == "show" || word == "hide") {
        GameObject* o = scene.Find(std::string(rest), true);
        if (!o) error = "no object named '" + std::string(rest) + "'";
        const bool on = word == "show";
        return o ? std::function<void()>([o, on] { o->SetActive(on); }) : nullptr;
    }
    if (word == "load") {
        Engine* engine = &scene.engine();
        const std::string name(rest);
        if (name.empty()) error = "load needs a scene name";
        return name.empty() ? nullptr
                            : std::function<void()>([engine, name] { engine->LoadScene(name); });
    }
    // The last dot splits, so "@Lamp.2/Light.Dim" gives the target "@Lamp.2/Light" and the
    // operation "Dim".
    const std::size_t dot = word.rfind('.');
    if (dot == word.npos) {
        error = "'" + std::string(action) + "' is no action";
        return nullptr;
    }
    Component* c = FindTarget(scene, word.substr(0, dot), error);
    if (!c) return nullptr;
    auto describer = std::make_shared<Describer>();
    c->Describe(*describer);
    const std::string op(word.substr(dot + 1));
    const OperationAccess* access = describer->FindOperation(op);
    // Both sides agree in the two refused cases: one argument wanted but none written, or text
    // written for an operation that does not take one.
    if (!access || (access->arity == 1) == rest.empty()) {
        error = std::string(c->TypeName()) + " has no operation '" + op + "' taking " +
                (rest.empty() ? "no argument" : "an argument");
        return nullptr;
    }
    const Value arg = rest.empty() ? Value() : Value(std::string(rest));
    // Capturing the describer keeps it alive as long as the step, because `access` was looked up
    // in it.
    return [describer, access, arg] { access->call(arg); };
}

std::vector<std::function<void()>> ResolveAll(Scene& scene, std::string_view action,
                                              std::string& error) {
    std::vector<std::function<void()>> steps;
    for (std::string_view part : Split(action, ';')) {
        auto step = Resolve(scene, part, error);
        if (!step) return {};
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace

// All targets are looked up before the first step runs, so a later step cannot name an object that
// an earlier one creates.
std::string RunButtonAction(Scene& scene, std::string_view action) {
    std::string error;
    // Resolved in full first, so an action that names something missing runs nothing.
    for (const auto& step : ResolveAll(scene, action, error)) step();
    return error;
}

std::string CheckButtonAction(Scene& scene, std::string_view action) {
    std::string error;
    ResolveAll(scene, action, error);
    return error;
}

}  // namespace bd
