#pragma once
// Puts question QuestionNumber of the bank into the question text and its answers into the four
// answer fields (the right one always into the first). A number outside 1 to 400 changes no field.
struct PlayScreen;
void loadQuestion(PlayScreen& play, int QuestionNumber);
