// The row of the proofreading list: one localized text with sample values.
#include "popups/slot/RowKit.h"
#include "popups/slot/Rows.h"

using namespace engine;

namespace {

class TextRow final : public popupSlotImg {
    bool build() override {
        addLabel(slotBg, gameData().getTestString(index), at(0.1f, 0.43f), {.anchor = kAnchorLeft, .box = {300, 70}});
        return true;
    }

    void onButton(SlotCode /*code*/, Node* /*sender*/) override {}
};

} // namespace

popupSlotImg* makeTextRow() {
    return make<TextRow>();
}
