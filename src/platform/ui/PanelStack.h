#pragma once

#include <vector>

namespace bd {

class GameObject;
class Panel;
class Scene;
class Widget;

namespace ui {

// The stack of open dialogs (modal panels). Each shown dialog is a layer over the scene's
// other widgets; the layers lie in the order their dialogs were last shown, the newest on top,
// wherever a dialog sits in the object tree (a dialog opened from inside another lies over
// it). Only the top layer takes the player's input: presses, clicks and key shortcuts of
// everything under it go nowhere. ShownWidgets (WidgetHit.h) gives the drawing order.

// The newest open dialog, or null when none is open. The scene keeps it until its canvas
// changes (Scene::canvasVersion), so asking every frame costs nothing.
Panel* TopDialog(const Scene& scene);

// The same, from widgets in drawing order (ShownWidgets): the dialog of the last one.
Panel* TopDialog(const std::vector<Widget*>& shown);

// The dialog the object lies on: its own modal panel or its nearest ancestor's, else null. A
// modal panel whose component is turned off is no dialog: its widgets draw with the layer
// under it.
Panel* DialogOf(const GameObject& object);

// True when the player's input reaches the object: no dialog is open, or it lies on the top one
// (not on a dialog opened inside it).
bool TakesInput(const GameObject& object);

}  // namespace ui
}  // namespace bd
