#include "flow/startup/NickName.h"

#include "platform/GameObject.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "progress/StoreKeys.h"

namespace bd {

void NickName::SetNickname() {
    store().WriteText(keys::kNickname, nicknameInput ? nicknameInput->text() : std::string());
    UpdateNickname();
}

void NickName::UpdateNickname() {
    if (NickGarage) NickGarage->text = nicknameInput ? nicknameInput->text() : std::string();
}

void NickName::CloseNick() {
    if (NicknameWindow) NicknameWindow->SetActive(false);
    store().WriteInt(keys::kNicknameWindow, keys::kAnswered);
}

void NickName::OnCloseButton() {
    if (CloseNicknameWindowButton) CloseNicknameWindowButton->SetActive(true);
}

void NickName::SendNickname() {}

void NickName::Describe(Describer& d) {
    d.Field("nicknameInput", nicknameInput);
    d.Field("NicknameWindow", NicknameWindow);
    d.Field("CloseNicknameWindowButton", CloseNicknameWindowButton);
    d.Field("NickGarage", NickGarage);
    d.Op("SetNickname", [this] { SetNickname(); });
    d.Op("UpdateNickname", [this] { UpdateNickname(); });
    d.Op("CloseNick", [this] { CloseNick(); });
    d.Op("OnCloseButton", [this] { OnCloseButton(); });
    d.Op("SendNickname", [this] { SendNickname(); });
}

}  // namespace bd
