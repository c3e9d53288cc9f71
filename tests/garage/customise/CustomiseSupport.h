#pragma once

#include <gtest/gtest.h>

#include <string>

#include "flow/startup/LoopbackPort.h"
#include "garage/GarageTestSupport.h"
#include "platform/Services.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "progress/MoneyCounter.h"

namespace bd::test {

// The garage with an owned car on the stand and money in the wallet, opened on a tab of its
// customise screen the way a player opens it.
class CustomiseRun : public GameRun {
  public:
    void Start(int money, int car = 0) {
        // Online, so no notice comes up over the panels while the pointer works on them.
        fx.engine.services().reachability.Configure("127.0.0.1", online_.Port(), 2000);
        store().WriteInt("Coins", money);
        store().WriteInt("CarID", car);
        store().WriteInt("Car" + std::to_string(car), 3);
        Load("Garage");
        Press("CustomizeButton");
    }
    void Press(const std::string& button) {
        GameObject* o = Object(button);
        ASSERT_NE(o, nullptr) << button;
        ASSERT_TRUE(o->GetComponent<Button>()->Press()) << button << " did not take the press";
        fx.Frames(1);
    }
    int Money() { return Get<MoneyCounter>().amount; }
    GameObject& Car() { return Require(scene().FindWithTag("Player"), "no car on the stand"); }
    // The drawing material of a part of the shown car, by its object's name.
    Material& MaterialOf(const std::string& part) {
        GameObject* o = Car().FindChild(part);
        auto* r = o ? o->GetComponent<MeshRenderer>() : nullptr;
        return Require(r ? r->material() : nullptr, "no material on " + part);
    }
    // Leaves for a driving scene and comes back, as the game does between races.
    void DriveAndReturn() {
        Load("Day_Scene");
        fx.Frames(3);
        Load("Garage");
    }

  private:
    LoopbackListener online_;
};

}  // namespace bd::test
