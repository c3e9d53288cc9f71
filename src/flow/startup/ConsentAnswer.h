#pragma once

namespace bd {

class Engine;
class GameObject;

// The consent window's answer as both consent components store it: "GDPRConsent" 0 for
// agreement or 1 for refusal, then "ConsentWindow" 1; the window is hidden afterwards and the
// analytics client follows the answer at once.
void StoreConsentAnswer(Engine& engine, GameObject* window, bool agreed);

// Lets the analytics client record usage events only once the player has agreed: an
// unanswered question counts as no.
void ApplyConsent(Engine& engine);

}  // namespace bd
