#pragma once
// The parts of the Klassenquiz's teams: in the lobby the choice of teams and their names, and the
// button that moves the chosen player to the next team; on the verdict and at the end the teams'
// ranking. Each team's colour stands beside its name, never alone.
#include "image.h"
#include "label.h"
#include "namelabel.h"
#include <QComboBox>
#include <QLineEdit>
#include <array>

struct ClassTeamsScreen {
    static constexpr std::size_t MaxTeams = 6;
    Label* heading = nullptr;                       // "Teams:"
    QComboBox* count = nullptr;                     // "keine", "2 Teams" … "6 Teams"
    std::array<QLineEdit*, MaxTeams> names{};       // each team's name, its colour on the field's edge
    Image* moveButton = nullptr;                    // "Team wechseln" (T): the chosen player to the next team
    std::array<NameLabel*, MaxTeams> verdictLines{}; // "1. Team Rot – 59 Punkte", in the team's colour
    Label* endHeading = nullptr;                    // "Teams"
    std::array<NameLabel*, MaxTeams> endLines{};    // "1. Team Rot – 559 Punkte"
};
