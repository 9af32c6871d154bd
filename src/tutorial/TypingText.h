#pragma once
// A speech bubble whose text types itself out, one letter every `delay` seconds, in the player's
// language. The first tap shows the whole text at once; a tap on a finished bubble moves on.
#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/Render.h"
#include "platform/Routine.h"

class TypingText : public Component {
  public:
    bool isDone = false;
    Label* contentText = nullptr;
    std::string currentText;
    std::string krText, enText;
    bool text_cut = false;
    bool text_full = false;
    float delay = 0.04f;
    // What a tap on the finished bubble does (the tutorial moves on); empty: nothing.
    std::function<void()> onFinishedTap;

    void OnEnable() override;  // each showing: the language's text, an empty label, typing anew
    void End_Typing();
    void Get_Typing();  // types the text again from its first letter

  private:
    void StartTyping();
    Routine Typing();
    RoutineId typing_ = 0;
};

// The letters of a UTF-8 text (a Korean syllable is one letter).
std::vector<std::string> Letters(const std::string& text);
