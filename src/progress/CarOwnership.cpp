/*
 * Keeps car ownership in the progress store alone, with no copy in memory. OwnCar leaves the count
 * as it is, and CountOpenedCar raises it without looking at ownership, so calling it twice for one
 * car counts two.
 */
#include "progress/CarOwnership.h"

#include <limits>

#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {

bool IsCarOwned(const ProgressStore& store, std::int32_t car) {
    return car >= 0 && store.ReadInt(keys::Car(car)) == keys::kOwned;
}

void OwnCar(ProgressStore& store, std::int32_t car) {
    store.WriteInt(keys::Car(car), keys::kOwned);
}

std::int32_t CountOpenedCar(ProgressStore& store) {
    const std::int32_t opened = store.ReadInt(keys::kCarsOpenedNum);
    // Compared before adding, because signed overflow is undefined: 2147483647 stays as it is.
    const std::int32_t count =
        opened < std::numeric_limits<std::int32_t>::max() ? opened + 1 : opened;
    store.WriteInt(keys::kCarsOpenedNum, count);
    return count;
}

void OwnFirstCar(ProgressStore& store) {
    // Without this return, a later start would set the count back to 1.
    if (store.ReadInt(keys::kFirstRun) == keys::kOwned) return;
    OwnCar(store, 0);
    store.WriteInt(keys::kFirstRun, keys::kOwned);
    store.WriteInt(keys::kCarsOpenedNum, 1);
    store.WriteInt(keys::kCarChoose, 0);
    // The kit's own first-start step: a new player hears the ambient sound.
    store.WriteInt(keys::kAmbientSound, keys::kOn);
}

}  // namespace bd
