/*
 * Applies the stored ambient sound switch at scene start and finds the main camera on first
 * request, keeping it for later calls.
 */
#include "settings/SettingsLoader.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SoundSource.h"
#include "platform/render/Camera.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {

void SettingsLoader::Start() {
    ApplyAmbientSound();
    MainCamera();
}

void SettingsLoader::ApplyAmbientSound() {
    if (!AmbiantSound) return;
    if (store().ReadInt(keys::kAmbientSound) == keys::kOn)
        AmbiantSound->Play();
    else
        AmbiantSound->Stop();
}

Camera* SettingsLoader::MainCamera() {
    // A failed search is not remembered: the result stays null, which callers must check, and the
    // next call searches again.
    if (!mainCamera)
        if (GameObject* o = scene().FindWithTag("MainCamera"))
            mainCamera = o->GetComponent<Camera>();
    return mainCamera;
}

void SettingsLoader::Describe(Describer& d) {
    d.Field("AmbiantSound", AmbiantSound);
    d.Field("mainCamera", mainCamera);
}

}  // namespace bd
