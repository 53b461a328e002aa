#include "tools/drive/SaveEverything.h"

#include "state/hGameControl.h"

void saveEverything(hGameControl& game) {
    using Kind = _saveGameDataKind;
    constexpr int kMostEntries = 64; // an index beyond a kind's entries saves nothing
    const hGameControl::SaveBatch oneWrite(game);
    // An arranged balance has not been earned.
    game.lastCoin = game.coin;
    game.lastRuby = game.ruby;
    game.gameData_Save(Kind::ReviewCount, game.reviewCount);
    game.gameData_Save(Kind::RubyDelayTime, game.rubyDelayTime);
    for (int number = toInt(Kind::UserId); number <= toInt(Kind::AchievementCounts); ++number)
        if (const auto kind = static_cast<Kind>(number); kind != Kind::ReviewCount && kind != Kind::RubyDelayTime)
            for (int index = 0; index < kMostEntries; ++index)
                game.gameData_Save(kind, index);
    // Miners are saved for the current planet only.
    const _planetKind current = game.nowPlanetKind;
    for (game.nowPlanetKind = 0; game.nowPlanetKind < kPlanetCount; ++game.nowPlanetKind)
        game.gameData_Save(Kind::UnitInfo);
    game.nowPlanetKind = current;
}
