/*
 * A one-shot trigger: the `crossed` latch is set before either link is touched, so later entries
 * change nothing, and a null link is skipped.
 */
#include "play/levels/CourseStartLine.h"

#include "platform/GameObject.h"
#include "play/levels/LevelFinishItem.h"

namespace bd {

void CourseStartLine::OnTriggerEnter(GameObject& other) {
    if (crossed || other.tag != "Player") return;
    crossed = true;
    if (clock) clock->SetActive(true);
    if (finish) finish->CanCollid = false;
}

void CourseStartLine::Describe(Describer& d) {
    d.Field("clock", clock);
    d.Field("finish", finish);
    d.Field("crossed", crossed);
}

}  // namespace bd
