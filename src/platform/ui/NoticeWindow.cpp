/*
 * Fills in a dialog's words, then shows its object; without a message text the dialog still opens.
 */
#include "platform/ui/NoticeWindow.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace bd {

void NoticeWindow::Show(const std::string& words) {
    if (message) message->text = words;
    gameObject().SetActive(true);
}

void NoticeWindow::Describe(Describer& d) {
    d.Field("message", message);
    d.Op("Show", [this](const std::string& words) { Show(words); });
}

}  // namespace bd
