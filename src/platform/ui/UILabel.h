#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/UIWidget.h"

enum class TextAlignment { Left, Center, Right };

class UILabel : public UIWidget {
public:
    int fontSize = 40;
    TextAlignment alignment = TextAlignment::Center;
    bool bold = true;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.0f};  // alpha 0: no outline

    const std::string& text() const { return currentText; }
    void SetText(std::string_view value);

    // Told of every change of a label's text (the headless runner traces them).
    using TextObserver = std::function<void(const UILabel&, const std::string&)>;
    static TextObserver SetTextObserver(TextObserver observer);

private:
    std::string currentText;
};
