#pragma once
// Puts question QuestionNumber into Label1 and its answers into Labela to Labeld (the right one
// always into Labela). A number outside 1 to 400 changes no field.
struct Elements;
void LoadQuestion(Elements& ui, int QuestionNumber);
