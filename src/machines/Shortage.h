#pragma once
// What a kneader or an oven lacks for its next product, and how to say so.
#include <string>
#include <vector>

#include "core/Behaviours.h"

class GameObject;

// The inputs the chosen recipe of a kneader or oven lacks now, in the order egg, flour, milk, or
// the oven's dough; empty when it has enough, has no recipe, or is a kind that waits for nothing
// (its behaviour's row says).
std::vector<Shortage> ShortOf(GameObject* machine);

// How an input is named: lower case inside an English sentence, the Korean name, and whether it is
// counted in ingredient units (a kneader's) or in pieces (an oven's dough).
struct ShortageWords {
    std::string en, kr;
    bool units = true;
};
ShortageWords WordsOf(const std::string& item);
// "3단위" or "3개".
std::string KoreanCount(const ShortageWords& w, int n);

// "Waiting for eggs: 1 of 9" / "달걀을 기다립니다: 9단위 중 1단위"; several: "Waiting for eggs: 1 of 3,
// milk: 0 of 3". Empty for none.
std::string WaitingText(const std::vector<Shortage>& shortages);
// The first one, in two or three words: "needs eggs" / "달걀 부족".
std::string ShortWord(const Shortage& s);

// The subject particle after a Korean word: 이 after a final consonant, else 가 (and 을/를, 은/는
// the same way).
std::string KoreanParticle(const std::string& word, const char* afterConsonant, const char* afterVowel);
