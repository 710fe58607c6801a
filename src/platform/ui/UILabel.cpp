/*
 * Stores a label's text and passes each actual change to a single observer shared by all labels.
 */
#include "platform/ui/UILabel.h"

namespace {
UILabel::TextObserver& Observer() {
    static UILabel::TextObserver observer;
    return observer;
}
}  // namespace

void UILabel::SetText(std::string_view value) {
    if (value == currentText) return;
    currentText.assign(value);
    // Runs after the assignment, so the observer already reads the new text; calling an empty
    // std::function would throw.
    if (Observer() && IsAlive()) Observer()(*this, currentText);
}

UILabel::TextObserver UILabel::SetTextObserver(TextObserver observer) {
    // Moved out before being overwritten, so the caller can reinstall it later.
    TextObserver previous = std::move(Observer());
    Observer() = std::move(observer);
    return previous;
}
