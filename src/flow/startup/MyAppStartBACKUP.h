#pragma once

#include <string>

#include "platform/Component.h"

namespace bd {

// Starts the analytics client when its scene starts and opens the game's web and store links.
// Store links are the configured store prefix followed by an identifier.
class MyAppStartBACKUP : public Component {
    BD_COMPONENT(MyAppStartBACKUP)
  public:
    std::string cross;
    std::string policy;
    std::string insta;
    std::string rate;
    // Secret: handed to the analytics client only; never reflected, logged or shown.
    std::string analyticsKey;

    void Start() override;
    void Policy();
    void Instagram();
    void RateApp();
    void Crosspromo();
    void Describe(Describer& d) override;

  private:
    void Open(const std::string& url);
    std::string StorePage(const std::string& id);
};

}  // namespace bd
