/*
 * Turns a product number into rubies and keys, sends them to the HUD through HudPort, and moves
 * the package offers on. creditProduct refuses numbers outside 0 to 11, and grant relies on that
 * when it indexes kProducts.
 */
#include "shell/Products.h"

#include "shell/Screens.h"
#include "state/MainTags.h"
#include "state/Ports.h"
#include "state/hGameControl.h"

namespace {

constexpr engine::Vec2 kRubySource{266.4f, 1241.6f};
constexpr engine::Vec2 kKeySource{540, 1241.6f};
constexpr int kPackPictures = 10;
constexpr int kBundlePictures = 5;

void grant(int product) {
    auto* game = hGameControl::getInstance();
    // Lives until grant returns, so that the saves made on the way are gathered into one write.
    const hGameControl::SaveBatch oneWrite(*game);
    if (product == kProductFirstBundle && game->isQuestStep(_questKind::UseBooster))
        game->checkMainQuest(_questKind::UseBooster, game->mainQuestTarget, false);

    // Product 7, a bundle, gives 4000 rubies and 30 keys, each thrown as 5 pictures.
    const auto [rubies, keys] = kProducts[product];
    const int pictures = product < kRubyPackCount ? kPackPictures : kBundlePictures;
    port<HudPort>().actionThrowMoney(_moneyOrderKind::Ruby, kRubySource, rubies, pictures, true);
    if (keys > 0)
        port<HudPort>().actionThrowMoney(_moneyOrderKind::Key, kKeySource, keys, pictures, true);

    if (product == kProductFirstOffer || product == kProductSecondOffer) {
        // A first offer confirmed late must not put the second on sale again.
        const PackageOffer next = product == kProductFirstOffer ? PackageOffer::Second : PackageOffer::Complete;
        // If the state is already Complete, a late first offer yields Second here and the larger
        // value, Complete, stays.
        game->packageOfferState = std::max(game->packageOfferState, next);
        game->gameData_Save(_saveGameDataKind::PackageOffer);
    }
}

} // namespace

void creditProduct(int product) {
    if (product < 0 || product >= kProductCount)
        return;
    grant(product);
    const engine::Node* scene = screens::mainScene();
    // Ruby packs, 0 to 5, never open the shop; bundles and offers do, unless a mini game or the
    // tutorial is on screen.
    if (product >= kRubyPackCount && scene && !scene->hasChild(MainTag::MiniGame) &&
        !scene->hasChild(MainTag::TutorialOverlay))
        screens::openPackageShop();
}
