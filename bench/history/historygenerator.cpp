/*
 * Plays seeded games through the real core and stores each from the finished signal, so a game
 * reaches the history while playOne is still running. One Random drives game, player and dates, so
 * an added draw changes everything generated after it.
 */
#include "historygenerator.h"
#include "gamehistory.h"
#include "game.h"
#include <QDateTime>
#include <array>

namespace {

const std::array<const char*, 6> Names = {"Anna", "Ben", "Cleo", "Dana", "Emil", "Fritz"};

// One game to its end: a right answer is likelier the earlier the round.
void playOne(Game& game, Random& random, const QString& name)
{
    game.start(name);
    while (game.phase() != Game::Phase::Over) {
        game.transitionTick();
        if (!game.questionOpen())
            continue;
        const int seconds = random.below(25);
        for (int t = 0; t < seconds * 10; ++t)
            game.tick();
        if (random.uniform() < 0.15)
            game.useJoker(random.below(2) == 0 ? Game::Left : Game::Right);
        // From 0.95 in round 1 down to 0.57 in round 20; the next 0.03 of the draw lets the time
        // run out, the rest answers B.
        const double chance = 0.97 - 0.02 * game.round();
        const double draw = random.uniform();
        if (draw < chance)
            game.answer(Game::A);
        else if (draw < chance + 0.03) {
            while (game.questionOpen() && game.phase() == Game::Phase::Asking)
                game.tick(); // the time runs out
            if (game.questionOpen())
                game.answer(Game::C);
        } else
            game.answer(Game::B);
    }
    game.playAgain();
}

} // namespace

int generateGames(GameHistory& history, int games, unsigned seed)
{
    Random random(seed);
    Game game(random);
    game.setQuestionsAsked(&history);
    int stored = 0;
    QDateTime when = QDateTime(QDate(2025, 1, 1), QTime(18, 0), Qt::UTC);
    QObject::connect(&game, &Game::finished, [&] {
        // Adds 600 to 36599 seconds, so end times strictly rise from game to game, even when a
        // store fails.
        when = when.addSecs(600 + random.below(36000));
        stored += history.store(PlayedGame::fromFinished(game, when)) ? 1 : 0;
    });
    for (int i = 0; i < games; ++i)
        playOne(game, random, QString::fromLatin1(Names[std::size_t(random.below(int(Names.size())))]));
    return stored;
}
