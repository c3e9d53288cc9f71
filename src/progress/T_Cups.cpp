#include "progress/T_Cups.h"

#include "platform/GameObject.h"
#include "platform/SoundSource.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Text.h"
#include "progress/WalletMath.h"

namespace bd {

void T_Cups::Awake() {
    audioSource = gameObject().GetComponent<SoundSource>();
    totalCups = store().ReadInt(totalCupsKey, 0);
    UpdateDisplay();
}

void T_Cups::UpdateDisplay() {
    std::string s = WalletText(totalCups, 2, "");
    for (Text* t : {totalCupsText, totalCupsTextLevelChoose, totalCupsTextShop})
        if (t) t->text = s;
}

void T_Cups::ShowOffer() {
    if (showOfferWindow) showOfferWindow->SetActive(true);
}

void T_Cups::SetCups(std::int32_t value) {
    totalCups = SaturatingAdd(totalCups, value);
    UpdateDisplay();
    store().WriteInt(totalCupsKey, totalCups);
}

void T_Cups::PlayAudio(int id) {
    if (audioSource) audioSource->PlayOneShot(id == 0 ? buyClip : errorClip);
}

void T_Cups::Describe(Describer& d) {
    d.Field("totalCups", totalCups);
    d.Field("totalCupsKey", totalCupsKey);
    d.Field("totalCupsText", totalCupsText);
    d.Field("totalCupsTextLevelChoose", totalCupsTextLevelChoose);
    d.Field("totalCupsTextShop", totalCupsTextShop);
    d.Field("showOfferWindow", showOfferWindow);
    d.Field("audioSource", audioSource);
    d.Field("buyClip", buyClip);
    d.Field("errorClip", errorClip);
    d.Op("UpdateDisplay", [this] { UpdateDisplay(); });
    d.Op("GetCups", [this] { GetCups(); });
    d.Op("ShowOffer", [this] { ShowOffer(); });
    d.Op("SetCups", [this](std::int32_t v) { SetCups(v); });
    d.Op("ChangeCups", [this](std::int32_t v) { ChangeCups(v); });
    d.Op("PlayAudio", [this](int id) { PlayAudio(id); });
}

}  // namespace bd
