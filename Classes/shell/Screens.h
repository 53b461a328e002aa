// Everything that the shell asks of the main scene, the popups and the services, so that only one file includes them.
#pragma once

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace screens {

// Null while no main scene exists.
engine::Node* mainScene();
engine::Scene* newMainScene();
// The consent that must come before the logo; null when none is due.
engine::Scene* dueConsentScene();
bool isMoreGamesOffered();
// May be null.
engine::Scene* newMoreGamesScene(bool fromLogo);

// These do nothing while the screen in question does not exist.
void enableVideoButtons(bool enabled);
void refreshSignIn();
void refreshLabels();
void openPackageShop();
void showGiftNotice(int rubies);
// Credits the rubies of every open notice, a gift's or a space search's.
void confirmGiftNotices();
void rebuildMainScene();

void releaseAll();

} // namespace screens
