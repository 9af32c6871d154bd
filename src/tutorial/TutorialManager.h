#pragma once
#include <string>
#include <utility>
#include <vector>

#include "content/TutorialSteps.h"
#include "platform/Engine.h"

// The tutorial screen's step sequence: one step object (a speech bubble, and for most steps a
// highlighted button with a pointing hand) shown at a time. A step moves on when the player taps
// its finished bubble, or presses the button it points at, whose step operation changes the
// mock-up screen first. Completing the last step saves the tutorial as seen and loads the play
// scene.
class TutorialManager : public Component {
  public:
    BW_INSTANCE(TutorialManager);
    std::vector<GameObject*> tutoObj;  // the step objects, in step order
    std::vector<TutorialStep> steps;   // what each step says and waits for (content data)
    int tutoCnt = 0;

    GameObject* gachaUI = nullptr;
    GameObject* gachaUI2 = nullptr;    // the boxes of the rail draw
    GameObject* gachaUI2_1 = nullptr;  // the boxes of the machine draw
    GameObject* rail_resultGachaUI = nullptr;
    GameObject* machine_resultGachaUI = nullptr;
    GameObject* select_Slot1 = nullptr;
    GameObject* select_Slot2 = nullptr;
    GameObject* inven_Equip1 = nullptr;
    GameObject* inven_Equip2 = nullptr;
    GameObject* rail = nullptr;
    GameObject* milkCow = nullptr;
    GameObject* slotItemUI1 = nullptr;
    GameObject* slotItemUI2 = nullptr;
    GameObject* loading = nullptr;  // the cover shown while the play scene loads

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void NextTutorial();
    void TutorialStart();
    void TutorialComplete();
    void HideSpeakBubble();
    void NextScene();
    // A tap on the finished bubble of the step shown.
    void BubbleTapped();
    // A press on a button of the tutorial screen: the step shown moves on if it waits for that
    // button; any other button does nothing.
    void Press(std::string button);
    void Skip();  // completes the tutorial as its last bubble does

    void Tutorial2_2();
    void Tutorial2_4();
    void Tutorial2_5();
    void CloseRailResultGahcaUI();
    void Tutorial2_8();
    void Tutorial2_9();
    void CloseMachineResultGahcaUI();
    void Tutorial3_1();
    void SelectSlot1();
    void SelectSlot2();
    void InstallSlot1();
    void InstallSlot2();
    void Tutorial3_4();
    void Tutorial4_3();
    void Tutorial4_4();
    void Tutorial4_6();
    void Tutorial4_7();

    // The step operation of that name (one of kTutorialStepOperations); false for another name.
    bool RunOperation(const std::string& name);
    // The screen's objects the steps show and hide, by name (the console's fields and the state).
    using ObjectField = GameObject* TutorialManager::*;
    static const std::vector<std::pair<const char*, ObjectField>>& Objects();
    // The name of what the player presses now: the step's button, or "SpeechBubble" for a tap step.
    std::string Target() const;
    bool completing() const { return completing_; }

  private:
    void Advance();  // after a step operation's own action
    bool completing_ = false;
};
