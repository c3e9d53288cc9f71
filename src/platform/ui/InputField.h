#pragma once

#include <string>

#include "platform/Event.h"
#include "platform/ui/Widget.h"

namespace bd {

class InputField : public Widget {
    BD_COMPONENT(InputField)
public:
    std::string placeholder;
    int characterLimit = 24;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // What typing does: cut to the limit, change event only when the text differs.
    void SetText(const std::string& t);
    void SetTextWithoutNotify(const std::string& t) { text_ = t; }
    void EndEdit() { onEndEdit.Invoke(text_); }
    void Describe(Describer& d) override;

private:
    std::string text_;
};

}  // namespace bd
