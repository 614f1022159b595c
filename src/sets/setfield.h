#pragma once
// The fields of the play screen that show a set's texts, and the test of whether a text fits
// one of them. The window measures with its own fonts and boxes; the sets only ask.
#include <QString>
#include <functional>

enum class SetField { Question, Answer, Category };

// True when the text fits the field as the round shows it. An empty test lets every text pass.
using FitTest = std::function<bool(SetField field, const QString& text)>;
