#pragma once
// A player's set of questions as read from its file: checked whole, playable only without any
// fault.
#include "setfield.h"
#include "setquestion.h"
#include <QList>
#include <QStringList>

class SetBudget;

struct QuestionSet {
    QString name; // the file's name without its extension
    QString path;
    QList<SetQuestion> questions; // empty when the set has a fault
    QStringList faults;           // one a line, in the player's words
    bool checking = false;        // listed while its check is under way: no questions, no faults yet

    bool playable() const { return !checking && faults.isEmpty() && !questions.isEmpty(); }
    // The rounds the set has questions for, ascending.
    QList<int> rounds() const;
    // The set's questions of one round, in the file's order.
    QList<SetQuestion> questionsOf(int round) const;

    // Reads and checks the file at path; a file that cannot be read is a set with that fault.
    // bytes, when given, receives what was read and checked.
    // The file is opened without following a link put in its place and without waiting on a pipe
    // or a device: only a regular file within the size limit is read.
    static QuestionSet read(const QString& path, const FitTest& fits, QByteArray* bytes = nullptr);
    // The same within a budget: a file that spends it is a set of that one fault, and a check
    // stopped meanwhile leaves a set of no use (budget.stopped()).
    static QuestionSet read(const QString& path, const FitTest& fits, QByteArray* bytes, SetBudget& budget);
    // Checks the bytes of a file as the set of that name and path.
    static QuestionSet fromBytes(const QString& name, const QString& path, const QByteArray& bytes, const FitTest& fits);
    static QuestionSet fromBytes(const QString& name, const QString& path, const QByteArray& bytes, const FitTest& fits,
                                 SetBudget& budget);
    // The name a file gives its set: "Erdkunde 7b" for "/home/x/Erdkunde 7b.csv".
    static QString nameOf(const QString& path);
};
