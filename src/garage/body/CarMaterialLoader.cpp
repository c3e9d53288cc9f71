#include "garage/body/CarMaterialLoader.h"

#include "garage/CarNumberText.h"
#include "garage/body/CarBodyParts.h"
#include "platform/GameObject.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {

void CarMaterialLoader::Load() {
    const std::int32_t car = CarNumberOf(CarID);
    if (car < 0) return;
    const std::int32_t index = store().ReadInt(keys::CarMaterial(car));
    if (index < 0 || index >= kMostMaterials ||
        static_cast<std::size_t>(index) >= Materials.size() || !Materials[index])
        return;
    // The loader sits on the car itself or on one of its parts; the car is the top object.
    GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    PutOnBodyMaterial(*root, *Materials[index]);
}

void CarMaterialLoader::Describe(Describer& d) {
    d.Property("Materials", [this] { return Value(static_cast<std::int64_t>(Materials.size())); });
    d.Field("CarID", CarID);
}

}  // namespace bd
