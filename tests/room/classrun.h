#pragma once
// A whole Klassenquiz played by sixty players to a plan (ClassPlan): the room opened from a set,
// three real browsers and fifty-seven scripted phones, the host's clock moved by the test.
#include "browserpages.h"
#include "classgame.h"
#include "classplan.h"
#include "classroom.h"
#include "gamehistory.h"
#include "phoneclient.h"
#include "printing.h"
#include "random.h"
#include "roomclock.h"
#include "setquestions.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using Counts = std::array<int, 4>; // how many chose A (the right one), B, C and D

class ClassRun : public ::testing::Test {
protected:
    void SetUp() override;
    void openFromSet();
    void seat(int player);
    void playRound(int round);
    void doAt(int round, int tenth);
    void useJoker(int player, int round, int side);
    void answer(int player, int round, const ClassPlan::Move& m);
    void expectPointsAndPlaces();
    void expectPhonesShowTheirStanding();
    void expectSavedResultsAgree();
    void expectHistoryAgrees();
    void expectStoredRounds(const ClassGame& game);
    void expectStoredPlayers(const ClassGame& game);
    void expectRueckblickCounts(const ClassGame& game);
    void expectRueckblickShown(const ClassGame& game);
    void expectRankingShown(const QStringList& lines);
    void expectSingleGamesUntouched(GameHistory& history, const SetHighscoreTable::Entries& tableBefore);

    RoomPlayer seatOf(int player) const;
    int wrongAnswer(int player, int round) const;
    Counts plannedCounts(int round) const;
    int plannedPlace(int player) const;
    std::optional<int> plannedChoice(int player, int round) const;

    QTemporaryDir dir;
    Random random{7};
    ClassRoom room{random};
    std::optional<QuestionSet> set;
    std::unique_ptr<SetQuestions> source;
    std::unique_ptr<BrowserPages> browsers;
    std::array<std::unique_ptr<PhoneClient>, ClassPlan::Players> phones; // none for the browsers
    std::array<int, ClassPlan::Players> ids{};
    std::array<Counts, 20> countsSeen{}; // each round's verdict as the room gave it
    bool reloadLeftTheSeat = false;
};

