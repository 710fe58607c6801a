/*
 * Stores a label's text and reports changes to one observer shared by all labels.
 */
#include "platform/ui/UILabel.h"

namespace {
UILabel::TextObserver& Observer() {
    static UILabel::TextObserver observer;
    return observer;
}
}  // namespace

void UILabel::SetText(const std::string& value) {
    if (value == currentText) return;
    currentText = value;
    // The text is stored first, so the observer already reads the new value through text().
    if (Observer() && IsAlive()) Observer()(*this, currentText);
}

UILabel::TextObserver UILabel::SetTextObserver(TextObserver observer) {
    TextObserver previous = std::move(Observer());
    Observer() = std::move(observer);
    return previous;
}
