#pragma once
// Puts a round's question into the play screen: its text, its category, and its answers into the
// four answer fields (the right one always into the first). An empty question changes no field.
struct PlayScreen;
struct Question;
void loadQuestion(PlayScreen& play, const Question& question);
