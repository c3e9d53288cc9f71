/*
 * Moves the nickname between the entry field, the store and the garage label. The label is copied
 * from the entry, not from the store, so Start and SetNickname both fill the entry before they
 * call UpdateNickname.
 */
#include "flow/startup/NickName.h"

#include "platform/GameObject.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

constexpr const char* kWhitespace = " \t\r\n";

// Inner spaces stay: for two spaces, "Max P" and one space, first is 2 and the last kept index is
// 6, so 5 characters are taken. Text of nothing but whitespace gives an empty string.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(kWhitespace);
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(kWhitespace) - first + 1);
}

}  // namespace

void NickName::Start() {
    const std::string stored = store().ReadText(keys::kNickname);
    if (stored.empty()) return;
    if (nicknameInput) nicknameInput->SetTextWithoutNotify(stored);
    UpdateNickname();
}

bool NickName::SetNickname() {
    const std::string name = Trimmed(nicknameInput ? nicknameInput->text() : std::string());
    if (name.empty()) {
        if (nicknameMessage) nicknameMessage->text = "Type a nickname first.";
        return false;
    }
    if (nicknameMessage) nicknameMessage->text.clear();
    // No null test is needed here: without an entry field the name is empty and the method has
    // already returned. Writing the trimmed name back makes the entry, the label and the store
    // agree.
    nicknameInput->SetTextWithoutNotify(name);
    store().WriteText(keys::kNickname, name);
    UpdateNickname();
    return true;
}

void NickName::UpdateNickname() {
    if (NickGarage) NickGarage->text = nicknameInput ? nicknameInput->text() : std::string();
}

// Closing counts as the answer whether or not a nickname was stored, so FirstStartWindows does not
// ask again.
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
    d.Field("nicknameMessage", nicknameMessage);
    d.Op("SetNickname", [this] { SetNickname(); });
    d.Op("UpdateNickname", [this] { UpdateNickname(); });
    d.Op("CloseNick", [this] { CloseNick(); });
    d.Op("OnCloseButton", [this] { OnCloseButton(); });
    d.Op("SendNickname", [this] { SendNickname(); });
}

}  // namespace bd
