/*
 * Copies a finished game's state into a history record and derives from its last round how the
 * game ended.
 */
#include "playedgame.h"
#include "game.h"

PlayedGame PlayedGame::fromFinished(const Game& game, const QDateTime& when)
{
    PlayedGame played;
    played.when = when.toUTC();
    played.player = game.enteredName();
    played.questionSet = game.questionSet();
    played.scoreTenths = game.score();
    played.points = game.enteredPoints();
    played.jokersLeft = game.jokersLeft();
    played.rounds = game.record();
    // Reads played.rounds, so it has to come after the record is copied.
    played.outcome = outcomeOf(played.rounds);
    return played;
}

PlayedGame::Outcome PlayedGame::outcomeOf(const std::vector<RoundRecord>& rounds)
{
    if (rounds.empty())
        return Outcome::Lost;
    if (rounds.back().timedOut())
        return Outcome::TimedOut;
    // A right last answer short of Game::Rounds falls through to Lost.
    if (rounds.back().right() && rounds.back().round == Game::Rounds)
        return Outcome::Won;
    return Outcome::Lost;
}
