/*
 * Puts one decal picture, or none, on all materials of the car's body renderers. Load passes the
 * stored index to Show, which draws it and remembers it in shown_ without writing to the store.
 */
#include "garage/vinyls/VinylLoader.h"

#include "garage/body/CarBodyParts.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {

void VinylLoader::Load() { Show(store().ReadInt(keys::CarVinyl(CarID))); }

void VinylLoader::Show(std::int32_t index) {
    const bool known = index >= 1 && index <= DecalCount();
    shown_ = known ? index : 0;
    // With no known decal this stays null and is still written below, which removes the previous
    // one.
    std::shared_ptr<const TextureImage> decal = known ? decalPicture(index) : nullptr;
    for (MeshRenderer* r : BodyRenderers(gameObject()))
        for (const auto& m : r->materials)
            if (m) m->decal = decal;
}

void VinylLoader::Describe(Describer& d) {
    d.Field("CarID", CarID);
    d.Property("shown", [this] { return Value(static_cast<std::int64_t>(shown_)); });
    d.Property("decals", [this] { return Value(static_cast<std::int64_t>(DecalCount())); });
    d.Op("Show", [this](int index) { Show(index); });
}

}  // namespace bd
