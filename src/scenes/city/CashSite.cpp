/*
 * Sets a spinning gold coin at each cash place of the city. The mesh, the material and the pay-out
 * window are made once and shared, while each CollisionItemCityCash also points to its own pick-up
 * object.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "content/CityPlaces.h"
#include "platform/carkit/Spinner.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiBuild.h"
#include "play/city/CollisionItemCityCash.h"
#include "scenes/city/CityProps.h"
#include "scenes/city/CityScene.h"

namespace bd {

// Gold coins standing on the lanes: pick-ups "CityCash" + k, each with its spinning coin.
void AddCityCash(Scene& s) {
    GameObject* window = &ui::MakePanel(s, "CashPointWindow",
                                        ui::At(Anchor::Center, 0, -80, 300, 60), city::kGoodColour)
                              ->gameObject();
    ui::MakeText(s, "CashPointWindowText", "+100 $", ui::At(Anchor::Center, 0, -80, 280, 50),
                 window, 32);
    window->SetActive(false);

    // The cylinder's axis runs along y; a quarter turn about x lays it along z, so the coin stands
    // on its edge. Turning the mesh itself leaves the model's rotation free for the Spinner.
    MeshData coin = MakeCylinder(0.6f, 0.14f, 20);
    coin.Transform(glm::rotate(glm::mat4(1.f), glm::half_pi<float>(), glm::vec3(1, 0, 0)));
    auto coinMesh = std::make_shared<const MeshData>(std::move(coin));
    auto gold = city::Paint("Coin", {1.f, 0.78f, 0.15f, 1.f}, 0.35f);
    gold->metallic = 0.9f;
    gold->smoothness = 0.8f;

    GameObject* root = s.CreateObject("CityCash");
    const auto places = CashPickUpPlaces();
    for (std::size_t k = 0; k < places.size(); ++k) {
        GameObject* pickUp = s.CreateObject("CityCash" + std::to_string(k), root);
        city::PlaceOnGround(*pickUp, places[k].x, places[k].z, places[k].yaw);
        // The volume reaches from the ground to 3 high and encloses the coin, which spans 0.7 to
        // 1.9.
        city::AddTriggerVolume(*pickUp, {3.f, 3.f, 3.f});
        // The coin is a child of its own, so the spin does not turn the trigger volume on the
        // pick-up.
        GameObject* model = s.CreateObject(pickUp->name + "_Coin", pickUp);
        model->transform.position = {0.f, 1.3f, 0.f};
        model->AddComponent<MeshRenderer>(coinMesh, gold);
        model->AddComponent<Spinner>();
        auto* cash = pickUp->AddComponent<CollisionItemCityCash>();
        cash->CashPointWindow = window;
        cash->CashPoint = pickUp;
    }
}

}  // namespace bd
