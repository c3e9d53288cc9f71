#pragma once

#include <string>

#include "garage/GarageTestSupport.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/StoreKeys.h"

namespace bd::test {

// The garage with its reward panels on an in-memory store, the game clock set and web
// addresses only recorded.
class RewardsRun : public GameRun {
  public:
    // The garage's first start has run (so a test's "CarsOpenedNum" stays as it wrote it).
    RewardsRun() {
        fx.engine.services().links.launch = false;
        store().WriteInt(keys::kFirstRun, keys::kOwned);
        store().WriteInt(keys::Car(0), keys::kOwned);
        SetClock("2024-01-15 12:00:00");
    }
    void SetClock(const std::string& local) {
        fx.engine.services().clock.Set(*FromLocal(*ParseIsoDateTime(local)));
    }
    GameClock& clock() { return fx.engine.services().clock; }
    std::string TextOf(const std::string& name) {
        GameObject* o = Object(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) return {};
        if (auto* t = o->GetComponent<Text>()) return t->text;
        if (auto* b = o->GetComponent<Button>()) return b->label;
        return {};
    }
    // Presses a button as a player would: only a shown, interactable one does anything.
    bool Press(const std::string& name) {
        GameObject* o = Object(name);
        auto* b = o ? o->GetComponent<Button>() : nullptr;
        EXPECT_NE(b, nullptr) << name;
        return b && b->Press();
    }
};

}  // namespace bd::test
