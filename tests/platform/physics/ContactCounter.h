/*
 * Keeps a text log of contact hooks in the order they fire, so a test can compare the whole
 * sequence or count one entry.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace bd::test {

// Records every contact hook its object receives, with the other object's name.
class ContactCounter : public Component {
    BD_COMPONENT(ContactCounter)
  public:
    std::vector<std::string> calls;  // "TriggerEnter Car", ...

    // Compares whole entries: "TriggerEnter 0_Car" can match, while "TriggerEnter" alone gives 0.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
    void OnCollisionEnter(GameObject& o) override { calls.push_back("CollisionEnter " + o.name); }
    void OnCollisionExit(GameObject& o) override { calls.push_back("CollisionExit " + o.name); }
    void OnTriggerEnter(GameObject& o) override { calls.push_back("TriggerEnter " + o.name); }
    void OnTriggerExit(GameObject& o) override { calls.push_back("TriggerExit " + o.name); }
    // The 2D entries put "2D" before Enter or Exit, unlike the hook names, so expected strings
    // must use "Trigger2DEnter".
    void OnTriggerEnter2D(GameObject& o) override { calls.push_back("Trigger2DEnter " + o.name); }
    void OnTriggerExit2D(GameObject& o) override { calls.push_back("Trigger2DExit " + o.name); }
};

}  // namespace bd::test
