/*
 * Builds the JSON answers for the driver's report commands from the game's state, the nodes on
 * screen and the recorded Java calls. arrayOf() does most of the work, turning each list into an
 * array with a converter for its items. Reporting the state or the nodes takes nothing away, but
 * reportCalls() empties the record, so each call is reported once.
 */
#include "tools/drive/Reports.h"

#include "engine/platform/Files.h"
#include "popups/hPopupManager.h"
#include "shell/Screens.h"
#include "state/hGameControl.h"
#include "tools/drive/GameDriver.h"

namespace {

// The converter goes through std::invoke, so it may be a function, a lambda or a pointer to a data
// member, which picks that field out of each item. An empty range gives [] rather than null.
template <class Range, class Convert = std::identity>
Json::Value arrayOf(const Range& range, Convert convert = {}) {
    Json::Value array(Json::arrayValue);
    for (const auto& item : range)
        array.append(std::invoke(convert, item));
    return array;
}

Json::Value describeCall(const engine::JavaCall& call) {
    Json::Value entry;
    entry["method"] = call.method;
    entry["args"] = arrayOf(call.args, [](const engine::JavaValue& argument) {
        // Json::Value must be constructible from every type that a JavaValue can hold; a new type
        // without that fails to compile.
        return std::visit([](const auto& value) { return Json::Value(value); }, argument);
    });
    return entry;
}

Json::Value describeNode(const ScreenNode& node) {
    Json::Value entry;
    entry["rect"] = arrayOf(std::array{node.rect.x, node.rect.y, node.rect.width, node.rect.height});
    // Left out when empty, so a reader must not expect the member on every node.
    if (!node.picture.empty())
        entry["picture"] = node.picture;
    switch (node.type) {
    case ScreenNode::Type::Button:
        entry["type"] = "button";
        // Only buttons carry these three members.
        entry["id"] = node.id;
        entry["enabled"] = node.enabled;
        entry["reachable"] = node.reachable;
        break;
    case ScreenNode::Type::Sprite:
        entry["type"] = "sprite";
        break;
    case ScreenNode::Type::Label:
        entry["type"] = "label";
        entry["text"] = node.text;
        break;
    }
    return entry;
}

// Covers the direct children of the main scene, without those that have no tag. No main scene
// gives [].
Json::Value mainSceneTags() {
    Json::Value tags(Json::arrayValue);
    if (const engine::Node* scene = screens::mainScene())
        for (const engine::Node* child : scene->children())
            if (child->tag() != engine::kNoTag.value)
                tags.append(child->tag());
    return tags;
}

Json::Value popupStack() {
    // The empty vector stands in when there is no popup manager, so the report has an array either
    // way.
    return arrayOf(hPopupManager::isInstance() ? hPopupManager::getInstance()->popupStack : std::vector<_popupKind>(),
                   toInt<_popupKind>);
}

// Seconds left, -1 where nothing runs.
Json::Value timers(const hGameControl& game) {
    Json::Value report;
    report["car"] = game.carInfo.timeLeft;
    // Picks the time out of each item in the lists below. spaceSearchRemaindTime already holds
    // plain values and needs no converter.
    const auto timeLeft = &_propertyInfo::timeLeft;
    report["equip"] = arrayOf(game.equipInfo, timeLeft);
    report["elevator"] = arrayOf(game.elevatorInfo, timeLeft);
    report["drillHead"] = arrayOf(game.drillHeadInfo, timeLeft);
    report["drillBody"] = arrayOf(game.drillBodyInfo, timeLeft);
    report["drillTail"] = arrayOf(game.drillTailInfo, timeLeft);
    report["spaceSearch"] = arrayOf(game.spaceSearchRemaindTime);
    return report;
}

} // namespace

Json::Value reportCalls(GameDriver& driver) {
    Json::Value report;
    report["calls"] = arrayOf(driver.calls(), describeCall);
    return report;
}

Json::Value reportState(const GameDriver& driver) {
    const hGameControl* game = hGameControl::getInstance();
    Json::Value report;
    report["scene"] = driver.sceneName();
    report["coin"] = game->coin;
    report["ruby"] = game->ruby;
    report["bonusKey"] = game->bonusKey;
    report["nowPlanetKind"] = game->nowPlanetKind;
    // Just the floor number of each entry, in the order of deepInfo.
    report["floors"] = arrayOf(game->deepInfo, &_deepInfo::floor);
    report["resourceNum"] = arrayOf(game->resourceNum);
    report["timers"] = timers(*game);
    report["playGame"] = game->playGame;
    report["nowTutorialKind"] = toInt(game->nowTutorialKind);
    report["mainQuestIdx"] = game->mainQuestIdx;
    report["popups"] = popupStack();
    report["tags"] = mainSceneTags();
    // Counts live nodes across the engine, not just those on the running scene.
    report["liveNodes"] = engine::Node::liveCount();
    report["missing"] = arrayOf(engine::files().missingAssets());
    return report;
}

Json::Value reportNodes() {
    Json::Value report;
    report["nodes"] = arrayOf(screenNodes(), describeNode);
    return report;
}
