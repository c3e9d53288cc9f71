/*
 * Passes the pointer's trigger contacts on to its wheel, together with the pointer's image;
 * contacts with objects that have no SpinPart, or while no manager is set, are ignored.
 */
#include "rewards/spin/SpinPointer.h"

#include "platform/GameObject.h"
#include "rewards/spin/SpinManager.h"
#include "rewards/spin/SpinPart.h"

namespace bd {

void SpinPointer::OnTriggerEnter2D(GameObject& other) {
    if (manager && other.GetComponent<SpinPart>()) manager->HitStart(image);
}

void SpinPointer::OnTriggerExit2D(GameObject& other) {
    if (manager && other.GetComponent<SpinPart>()) manager->HitEnd(image);
}

void SpinPointer::Describe(Describer& d) {
    d.Field("image", image);
    d.Field("manager", manager);
}

}  // namespace bd
