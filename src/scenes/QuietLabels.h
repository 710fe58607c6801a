#pragma once
// The texts a scene starts with are not changes of text: a trace of the labels should show what
// happens in the game, not the scene being put together. A builder holds one of these while it runs.
#include "platform/ui/UILabel.h"

class QuietLabels {
public:
    QuietLabels() : observer(UILabel::SetTextObserver(nullptr)) {}
    ~QuietLabels() { UILabel::SetTextObserver(std::move(observer)); }
    QuietLabels(const QuietLabels&) = delete;
    QuietLabels& operator=(const QuietLabels&) = delete;

private:
    UILabel::TextObserver observer;
};
