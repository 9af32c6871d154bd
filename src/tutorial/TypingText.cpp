/*
 * Types a text into a label from a coroutine that a tap can cut short. Enabling picks the language
 * and starts the routine. A tap during typing fills the label and raises text_cut, which the
 * routine reads before adding its next letter; a tap once isDone is set calls the finish callback
 * instead.
 */
#include "tutorial/TypingText.h"

#include "platform/Reflect.h"
#include "ui/Localization.h"

std::vector<std::string> Letters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xEA >> 4 is 0xe, so three bytes form
        // one letter. A stray continuation byte counts as one, so the loop still advances.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 1;
        n = std::min(n, text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

void TypingText::OnEnable() {
    currentText = IsKorean() ? krText : enText;
    StartTyping();
}

void TypingText::StartTyping() {
    // One routine at a time, typing into an empty label: otherwise the text is typed after itself.
    Engine::Get().StopRoutine(typing_);
    if (contentText) contentText->text.clear();
    text_cut = false;
    typing_ = Engine::Get().StartRoutine(this, Typing());
}

Routine TypingText::Typing() {
    for (const std::string& letter : Letters(currentText)) {
        // The tap has already put the whole text in the label, so appending another letter would
        // repeat part of it.
        if (text_cut) {
            text_full = true;
            co_return;
        }
        if (contentText) contentText->text += letter;
        co_await WaitForSeconds(delay);
    }
    text_full = true;
    isDone = true;
}

void TypingText::End_Typing() {
    if (isDone) {
        if (onFinishedTap) onFinishedTap();
        return;
    }
    if (!text_full) {
        text_cut = true;
        if (contentText) contentText->text = currentText;
        isDone = true;
    }
}

void TypingText::Get_Typing() {
    StartTyping();
}

BW_REFLECT(TypingText) {
    r.field("isDone", &TypingText::isDone);
    r.field("contentText", &TypingText::contentText);
    r.field("currentText", &TypingText::currentText);
    r.field("krText", &TypingText::krText);
    r.field("enText", &TypingText::enText);
    r.field("text_cut", &TypingText::text_cut);
    r.field("text_full", &TypingText::text_full);
    r.field("delay", &TypingText::delay);
    r.op("End_Typing", &TypingText::End_Typing);
    r.op("Get_Typing", &TypingText::Get_Typing);
}
