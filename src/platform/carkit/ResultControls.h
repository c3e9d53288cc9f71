#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace bd {

class GameObject;
class Text;

// The kit's controls of a level's result panel: continue to the next level, retry this one,
// or leave for the exit scene. Each first shows `loading` with `loadingLabel` in
// `loadingText`. The level is the one stored under `levelKey`; continue is offered (its
// button shown) only while the next level exists and is open (`progressKey` at least it).
class ResultControls : public Component {
    BD_COMPONENT(ResultControls)
  public:
    std::string levelKey;
    std::string progressKey;      // empty: every next level is open
    std::int32_t levelCount = 0;  // 0: no last level
    std::string exitScene;
    GameObject* loading = nullptr;
    Text* loadingText = nullptr;
    std::string loadingLabel = "Loading...";
    GameObject* continueButton = nullptr;

    bool NextOpen() const;
    void Continue();
    void Retry();
    void Exit();

    void OnEnable() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    void ShowContinue();
    void ShowLoading();
};

}  // namespace bd
