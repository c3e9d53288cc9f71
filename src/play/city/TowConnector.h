#pragma once

namespace bd {

class GameObject;
class Scene;

// Every car's tow ball: a small trigger "Connect_Trigger" just behind its rear bumper, which a
// trailer's hitch hooks on to. It carries no tag, so the city's pick-ups and gates ignore it.
void AddTowConnector(Scene& scene, GameObject& car, int number);

}  // namespace bd
