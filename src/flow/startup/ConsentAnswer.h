#pragma once

namespace bd {

class GameObject;
class ProgressStore;

// The consent window's answer as both consent components store it: "GDPRConsent" 0 for
// agreement or 1 for refusal, then "ConsentWindow" 1; the window is hidden afterwards.
void StoreConsentAnswer(ProgressStore& store, GameObject* window, bool agreed);

}  // namespace bd
