#pragma once

#include <string>
#include <string_view>

namespace bd {

class Scene;

// What a press of a button declared in a screen table does, written as text:
//
//     Type.Operation [ARG]         the operation of the one component of that type in the scene
//     @Name/Type.Operation [ARG]   the operation of that object's component
//     show NAME | hide NAME        show or hide the object of that name
//     load SCENE                   load the scene, replacing this one
//
// Several actions joined by " ; " run in order. The operations are the ones components
// describe for scripts, so a button runs exactly what `call` runs. Both functions return an
// empty text when every action resolves, else what was not found; RunButtonAction then runs
// nothing at all.
std::string RunButtonAction(Scene& scene, std::string_view action);
std::string CheckButtonAction(Scene& scene, std::string_view action);

}  // namespace bd
