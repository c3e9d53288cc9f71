#include "content/CarTemplates.h"

#include <string>

namespace bd {

void RegisterCarTemplates(Engine& engine) {
    for (int n = 0; n < kCarTemplateCount; ++n) {
        std::string name = std::to_string(n) + "_Car";
        engine.RegisterTemplate(name, [name](Scene& scene) {
            GameObject* car = scene.CreateObject(name);
            car->tag = "Player";
            GameObject* body = scene.CreateObject("Body", car);
            body->tag = "kuzov";
            return car;
        });
    }
}

}  // namespace bd
