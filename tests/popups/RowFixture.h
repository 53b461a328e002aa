// What the scenario tests of the list rows share: a rich player, and touches on one row's buttons.
#pragma once

#include "engine/scene/Director.h"
#include "popups/hPopupManager.h"
#include "popups/popupSlotImg.h"
#include "state/hGameData.h"
#include "tests/support/GameTest.h"

class RowTest : public GameTest {
protected:
    using Kind = _popupKind;

    static constexpr int64_t kFortune = 1'000'000'000'000'000;

    static hPopupManager& popups() { return *hPopupManager::getInstance(); }
    static hGameData& data() { return *hGameData::getInstance(); }

    void startRich(const Arrange& arrange = {}) {
        startGame([&arrange](hGameControl& game) {
            game.coin = kFortune;
            game.ruby = 1'000'000;
            if (arrange)
                arrange(game);
        });
    }

    void open(Kind kind) {
        popups().setPopupLayer(kind, true);
        driver.wait(0.5);
    }

    // The row's button of that code; nothing while the row is out of view or has none.
    static std::optional<ScreenNode> rowButton(Kind kind, int row, engine::Id code) {
        const engine::TableView* table = popups().getTable(kind);
        const engine::Node* cell = table ? table->cellAtIndex(row) : nullptr;
        for (const ScreenNode& button : findButtons(code))
            for (const engine::Node* node = button.node; cell && node; node = node->parent())
                if (node == cell)
                    return button;
        return std::nullopt;
    }

    static engine::Vec2 pointOf(Kind kind, int row, engine::Id code) {
        const auto button = rowButton(kind, row, code);
        EXPECT_TRUE(button && button->reachable) << "row " << row << " has no reachable button " << code.value;
        return button ? button->rect.centre() : engine::Vec2{};
    }

    void tapRow(Kind kind, int row, engine::Id code) { driver.tap(pointOf(kind, row, code)); }
    // Leaves the finger down.
    static void touchRow(Kind kind, int row, engine::Id code) {
        engine::director().touchBegan(pointOf(kind, row, code));
    }
};
