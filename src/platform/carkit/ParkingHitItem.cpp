/*
 * Passes the tagged car's collisions on to the judge, spaced by a quiet time.
 */
#include "platform/carkit/ParkingHitItem.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/carkit/ParkingJudge.h"

namespace bd {

void ParkingHitItem::OnCollisionEnter(GameObject& other) {
    if (other.tag != playerTag || !judge) return;
    const double now = time().time;
    // hitBefore_ lets the first contact count even when the clock reads less than quietSeconds.
    // Ignored contacts do not extend the wait: after a hit at 10 s, one at 12 s is dropped and one
    // at 13 s counts.
    if (hitBefore_ && now - lastHit_ < quietSeconds) return;
    hitBefore_ = true;
    lastHit_ = now;
    judge->CountHit(kind);
}

void ParkingHitItem::Describe(Describer& d) {
    d.Field("kind", kind);
    d.Field("judge", judge);
    d.Field("playerTag", playerTag);
    d.Field("quietSeconds", quietSeconds);
}

}  // namespace bd
