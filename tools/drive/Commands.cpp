/*
 * Turns one line of text into an action on the game and answers with one line of JSON. Each reader
 * parses the words of the commands it knows and returns a closure, or an empty Command so that the
 * next reader is tried. Nothing acts on the game until readCommand() has checked the whole line
 * and runCommand() calls the closure. A std::runtime_error from reading or from acting becomes the
 * error answer.
 */
#include "tools/drive/Commands.h"

#include "services/Services.h"
#include "shell/hNetworkMessage.h"
#include "tools/drive/GameDriver.h"
#include "tools/drive/Reports.h"
#include "tools/drive/Words.h"

#include <json/writer.h>

namespace {

// A command that has been read whole and can now be carried out; a report adds its members to the answer.
using Command = std::function<void(Json::Value& answer)>;

// Roughly 317 years, in either direction.
constexpr double kLongestSpan = 1e10;

// Negative values are allowed here, because `clock` can set the time back.
double readOffset(Words& words) {
    const auto seconds = words.number<double>();
    if (std::abs(seconds) > kLongestSpan)
        throw std::runtime_error("too many seconds");
    return seconds;
}

// Shares the limit of readOffset() but refuses negative values: -5 is a valid offset and not a
// valid duration.
double readDuration(Words& words) {
    const double seconds = readOffset(words);
    if (seconds < 0)
        throw std::runtime_error("a duration cannot be negative");
    return seconds;
}

// Takes all the remaining words, each a number that is cut down to one byte: 200 becomes 0xC8. No
// words give an empty message.
std::vector<char> readBytes(Words& words) {
    std::vector<char> bytes;
    while (!words.empty())
        bytes.push_back(static_cast<char>(words.number<int>()));
    return bytes;
}

// A letter, or its character code.
int readKind(Words& words) {
    const std::string kind = words.word();
    // "A" and "65" both give 65. A lone digit is not a letter, so "7" gives 7, not the code of the
    // character. The cast is needed because isalpha is undefined for negative values.
    return kind.size() == 1 && std::isalpha(static_cast<unsigned char>(kind[0])) ? kind[0] : parseNumber<int>(kind);
}

// Arguments are read in the captures, while the closure is being made; the driver is called only
// when it runs. A new command must keep that split, or a line refused later would already have
// acted.
Command readPlayerCommand(GameDriver& driver, const std::string& name, Words& words) {
    if (name == "wait")
        return [&driver, seconds = readDuration(words)](auto&) { driver.wait(seconds); };
    if (name == "tap")
        return [&driver, point = words.point()](auto&) { driver.tap(point); };
    if (name == "hold") {
        const engine::Vec2 point = words.point();
        return [&driver, point, seconds = readDuration(words)](auto&) { driver.hold(point, seconds); };
    }
    if (name == "drag") {
        // Separate statements make sure that the words are taken in the order in which they stand
        // in the line.
        const engine::Vec2 from = words.point();
        const engine::Vec2 to = words.point();
        return [&driver, from, to, seconds = readDuration(words)](auto&) { driver.drag(from, to, seconds); };
    }
    if (name == "back")
        return [&driver](auto&) { driver.back(); };
    if (name == "background")
        return [&driver](auto&) { driver.background(); };
    if (name == "foreground")
        return [&driver](auto&) { driver.foreground(); };
    if (name == "clock")
        return [&driver, seconds = readOffset(words)](auto&) { driver.shiftClock(seconds); };
    return {};
}

Command readBridgeCommand(const std::string& name, Words& words) {
    // Keeps the function, not the object, so the instance is looked up only when the command runs.
    const auto bridge = hNetworkMessage::getInstance;
    if (name == "bytes")
        return [=, bytes = readBytes(words)](auto&) { bridge()->RiceiveGooglePlayMsg(bytes); };
    if (name == "int") {
        const int kind = readKind(words);
        return [=, value = words.number<int>()](auto&) { bridge()->ReceiveIntMessage(kind, value); };
    }
    if (name == "prices")
        return [=, list = words.rest()](auto&) { bridge()->RiceiveInappList(list); };
    if (name == "achievements")
        return [=, list = words.rest()](auto&) { bridge()->RiceiveAchievementList(list); };
    if (name == "language")
        return [=, code = words.number<int>()](auto&) { bridge()->setLanguageCode(code); };
    return {};
}

Command readServiceCommand(GameDriver& driver, const std::string& name, Words& words) {
    if (name == "more-set") {
        // Braces evaluate their items from left to right, so the four words land in the order that
        // the closure unpacks them.
        const std::array texts = {words.word(), words.word(), words.word(), words.word()};
        return [texts, flag = words.number<int>()](auto&) {
            const auto& [system, imageType, country, package] = texts;
            nativeMoreSet(system, imageType, country, package, flag);
        };
    }
    if (name == "installed")
        return [package = words.word()](auto&) { nativeInstallPackage(package); };
    if (name == "cross-set")
        return [](auto&) { nativeCrossSet(); };
    if (name == "settle")
        return [&driver](auto&) {
            // May block for up to 10 seconds of real time; a request still open after that becomes
            // an error answer.
            if (!driver.settle())
                throw std::runtime_error("a request is still under way");
        };
    return {};
}

Command readReportCommand(GameDriver& driver, const std::string& name, Words& words) {
    if (name == "calls")
        return [&driver](Json::Value& answer) { answer = reportCalls(driver); };
    if (name == "state")
        return [&driver](Json::Value& answer) { answer = reportState(driver); };
    if (name == "nodes")
        return [](Json::Value& answer) { answer = reportNodes(); };
    // Writes a file and leaves the answer without members, so success is a plain {"ok":true}.
    if (name == "shot")
        return [&driver, path = words.rest()](auto&) { driver.shot(path); };
    return {};
}

Command readCommand(GameDriver& driver, Words words) {
    // An empty line gives an empty name, which no reader knows, so it ends as an unknown command.
    const std::string name = words.empty() ? "" : words.word();
    Command command = readPlayerCommand(driver, name, words);
    if (!command)
        command = readBridgeCommand(name, words);
    if (!command)
        command = readServiceCommand(driver, name, words);
    if (!command)
        command = readReportCommand(driver, name, words);
    if (!command)
        throw std::runtime_error("unknown command '" + name + "'");
    // Checked before the closure is handed back, so a line with words left over is refused without
    // acting.
    words.requireEnd();
    // `calls` still works after the end, so that what the game asked of Java on its way out can be
    // fetched.
    if (!driver.isRunning() && name != "calls")
        throw std::runtime_error("the game has ended");
    return command;
}

// jsoncpp sorts members by name, and "ok" should come first.
std::string answerLine(bool ok, const Json::Value& members) {
    Json::StreamWriterBuilder style;
    // No indentation keeps the JSON on a single line, as the protocol needs.
    style["indentation"] = "";
    const std::string head = ok ? R"({"ok":true)" : R"({"ok":false)";
    // substr(1) drops the opening brace of the written members, so {"error":"x"} joins the head as
    // {"ok":false,"error":"x"}.
    return members.empty() ? head + '}' : head + ',' + Json::writeString(style, members).substr(1);
}

} // namespace

std::string runCommand(GameDriver& driver, const std::string& line) {
    Json::Value answer;
    // Only std::runtime_error becomes an answer; other exceptions go on to the caller.
    try {
        readCommand(driver, Words(line))(answer);
        return answerLine(true, answer);
    } catch (const std::runtime_error& error) {
        answer["error"] = error.what();
        return answerLine(false, answer);
    }
}
