#pragma once
// The tutorial's steps ("content/tutorial.json"), in order: what the guide says in each language,
// and for the steps that wait for a button, the button and the step operation it calls. Plain data.
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "content/Reader.h"

struct TutorialStep {
    enum class Pose { Talk, Point, Cheer };
    std::string name;  // for messages and screenshots ("welcome")
    std::string krText, enText;
    float delay = 0.04f;  // seconds between two letters
    Pose pose = Pose::Talk;
    // The button the step points at and waits for, and the operation it calls; both empty for a
    // step that a tap on the bubble finishes.
    std::string press;
    std::string operation;
};

struct TutorialSteps {
    std::vector<TutorialStep> steps;
    // The rail and the machine the mock-up gacha hands out (catalogue names).
    std::string railKind, machineKind;
    float railSpeed = 0.5f;  // world units per second
};

// Reads and checks "tutorial.json": every operation one of `operations`, the last step finished by
// a tap on its bubble, the prizes known to `kinds` (a rail and a machine). Throws ContentError.
TutorialSteps LoadTutorialSteps(const std::string& path, const std::vector<std::string>& operations,
                                const Catalogue& kinds);

// The step operations of the tutorial screen's manager, which the steps' buttons call.
inline const std::vector<std::string> kTutorialStepOperations = {"Tutorial2_2",
                                                                 "Tutorial2_4",
                                                                 "Tutorial2_5",
                                                                 "CloseRailResultGahcaUI",
                                                                 "Tutorial2_8",
                                                                 "Tutorial2_9",
                                                                 "CloseMachineResultGahcaUI",
                                                                 "Tutorial3_1",
                                                                 "SelectSlot1",
                                                                 "SelectSlot2",
                                                                 "InstallSlot1",
                                                                 "InstallSlot2",
                                                                 "Tutorial3_4",
                                                                 "Tutorial4_3",
                                                                 "Tutorial4_4",
                                                                 "Tutorial4_6",
                                                                 "Tutorial4_7"};
