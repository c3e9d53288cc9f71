#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;
class InputField;
class Text;

// The nickname window: stores what the player typed and shows it in the garage's label.
class NickName : public Component {
    BD_COMPONENT(NickName)
  public:
    InputField* nicknameInput = nullptr;
    GameObject* NicknameWindow = nullptr;
    GameObject* CloseNicknameWindowButton = nullptr;
    Text* NickGarage = nullptr;

    void SetNickname();
    void UpdateNickname();
    void CloseNick();
    void OnCloseButton();
    // Bound to the window's send button; sending a nickname anywhere is not part of the game.
    void SendNickname();
    void Describe(Describer& d) override;
};

}  // namespace bd
