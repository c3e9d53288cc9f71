#pragma once

#include <string>

#include "platform/Component.h"

namespace bd {

class GameObject;
class InputField;
class Text;

// The nickname window: stores what the player typed and shows it in the garage's label, where
// the stored nickname shows again on every later start.
class NickName : public Component {
    BD_COMPONENT(NickName)
  public:
    InputField* nicknameInput = nullptr;
    GameObject* NicknameWindow = nullptr;
    GameObject* CloseNicknameWindowButton = nullptr;
    Text* NickGarage = nullptr;
    Text* nicknameMessage = nullptr;  // says why a nickname was refused

    // The stored nickname into the label and the entry.
    void Start() override;
    // Stores the typed nickname without the spaces around it and shows it; an empty one is
    // refused with a message and nothing is stored. True when stored.
    bool SetNickname();
    void UpdateNickname();
    void CloseNick();
    void OnCloseButton();
    // Bound to the window's send button; sending a nickname anywhere is not part of the game.
    void SendNickname();
    void Describe(Describer& d) override;
};

}  // namespace bd
