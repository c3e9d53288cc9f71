/*
 * Handles a press on a body-material button: it checks the index, takes payment where the material
 * has a price, changes the car's body and stores the choice. CarMaterialLoader reads the stored
 * index back when a car is created.
 */
#include "garage/body/CarMaterialSelect.h"

#include "garage/body/CarBodyParts.h"
#include "garage/body/CarMaterialLoader.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/ProgressStore.h"
#include "progress/MoneyCounter.h"
#include "progress/StoreKeys.h"

namespace bd {

void CarMaterialSelect::SetMaterial(int id) {
    const std::vector<GameObject*> cars = scene().FindAllWithTag("Player");
    log().Write(std::to_string(cars.size()));
    if (id < 0 || static_cast<std::size_t>(id) >= kPrices.size() ||
        static_cast<std::size_t>(id) >= Materials.size() || !Materials[id])
        return;
    const Price price = kPrices[static_cast<std::size_t>(id)];
    for (GameObject* car : cars) {
        // Cars without a loader are passed over before any payment.
        if (!car->GetComponentInChildren<CarMaterialLoader>(true)) continue;
        if (price.charge > 0) {
            // Holding and paying are separate tests: material 3 needs 1000 in the wallet but takes
            // 333. Below the threshold the offer opens and nothing is taken.
            if (!money || !money->CanPay(price.threshold)) {
                if (money) money->ShowOffer();
                continue;
            }
            if (!(money && money->Pay(price.charge))) continue;
        }
        PutOnBodyMaterial(*car, *Materials[id]);
        store().WriteInt(keys::CarMaterial(store().ReadInt(keys::kCarID)), id);
    }
}

void CarMaterialSelect::Describe(Describer& d) {
    d.Field("MoneyCounter", money);
    d.Property("Materials", [this] { return Value(static_cast<std::int64_t>(Materials.size())); });
    d.Field("renderer", renderer);
    d.Op("SetMaterial", [this](int id) { SetMaterial(id); });
}

}  // namespace bd
