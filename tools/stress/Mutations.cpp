/*
 * Returns a damaged copy of a save, a JSON text or raw bytes, with the choices drawn from the
 * caller's Dice. Saves and JSON are parsed, changed by entry or by node, and written out again.
 * Text that does not parse, and one in eight that does, goes to mutateBytes instead. All three
 * routes take replacement text from drawText.
 */
#include "tools/stress/Mutations.h"

#include "engine/platform/Json.h"
#include "engine/platform/PropertyList.h"
#include "state/save/SaveText.h"

namespace {

constexpr int kOneInForBytes = 8;

// clang-format off
constexpr const char* kNumbers[] = {
    "0", "1", "-1", "-2", "2", "3", "4", "5", "7", "8", "19", "20", "21", "23", "24", "28", "53", "100", "-99", "9999",
    "1000000", "1000000000", "2147483647", "-2147483648", "4294967296", "9223372036854775807", "-9223372036854775808",
    "0.5", "1e-30", "1e30", "3e38", "1e308", "-1e308"};
constexpr const char* kWords[] = {
    "", " ", ",", "|", "||||", "nan", "inf", "%s%n%d", "{}{0}{", "<&>", "\xff\xfe\xc3", "../../x", "http://", "PER", "\n\n"};
// clang-format on

void collectNodes(Json::Value& value, std::vector<Json::Value*>& nodes) {
    nodes.push_back(&value);
    for (Json::Value& child : value)
        collectNodes(child, nodes);
}

// Unless the first draw replaces it, an array is resized to between nothing and twice its length.
// The comparison with oneIn(8) flips the usual choice: a string becomes other text seven times in
// eight, while other values, whole objects included, become a number seven times in eight.
void mutateNode(Json::Value& value, Dice& dice) {
    if (dice.oneIn(6))
        value = dice.pick<Json::Value>({Json::nullValue, Json::arrayValue, Json::objectValue, true});
    else if (value.isArray())
        value.resize(dice.uniform(0, 2 * static_cast<int>(value.size())));
    else if (value.isString() != dice.oneIn(8))
        value = drawText(dice);
    else
        value = engine::parseJson(dice.pick(kNumbers)).value();
}

std::string mutateRecord(const std::string& record, Dice& dice) {
    auto fields = splitList(record);
    if (fields.empty() || dice.oneIn(10))
        return drawText(dice);
    // Fields 5, 7 and 2, with the second picked and -1 drawn, give "5,-1,2,": the last field gets
    // its comma too.
    dice.pick(fields) = dice.pick(kNumbers);
    std::string text;
    for (const std::string_view field : fields)
        text.append(field).append(",");
    return text;
}

} // namespace

std::string drawText(Dice& dice) {
    if (!dice.oneIn(4))
        return dice.oneIn(2) ? dice.pick(kNumbers) : dice.pick(kWords);
    std::string noise(dice.pick({1, 2, 30, 3000}), ' ');
    for (char& byte : noise)
        byte = static_cast<char>(dice.next());
    return noise;
}

std::string mutateBytes(std::string bytes, Dice& dice) {
    for (int changes = dice.uniform(1, 3); changes > 0; --changes) {
        // The place may equal the size, which resize, insert and replace all accept, so empty
        // bytes work as well.
        const std::size_t place = dice.below(bytes.size() + 1);
        if (dice.oneIn(4))
            bytes.resize(place);
        else if (dice.oneIn(10))
            bytes.insert(place, 100'000, dice.pick({'[', '{', '<', '9'}));
        else
            bytes.replace(place, dice.below(8), drawText(dice));
    }
    return bytes;
}

std::string mutateSave(const std::string& xml, Dice& dice) {
    auto save = engine::PropertyList::parse(xml);
    if (!save || dice.oneIn(kOneInForBytes))
        return mutateBytes(xml, dice);
    // An earlier change may have erased the last entry, which leaves nothing to pick.
    for (int changes = dice.pick({1, 10, 60, 300}); changes > 0 && !save->empty(); --changes) {
        const auto [key, record] = dice.pick(save->entries());
        if (dice.oneIn(10))
            save->erase(key);
        else
            save->set(key, mutateRecord(record, dice));
    }
    return save->toXml();
}

std::string mutateJson(const std::string& text, Dice& dice) {
    auto root = engine::parseJson(text);
    if (!root || dice.oneIn(kOneInForBytes))
        return mutateBytes(text, dice);
    std::vector<Json::Value*> nodes;
    collectNodes(*root, nodes);
    // With 200 nodes and a divisor of 20 this is 12, so about 17 nodes change. The + 2 keeps it at
    // 2 or more, so a small document may come through unchanged.
    const int oneIn = static_cast<int>(nodes.size()) / dice.pick({1, 3, 20, 100}) + 2;
    // Children before their parent, whose change would take them away.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        if (dice.oneIn(oneIn))
            mutateNode(**node, dice);
    return root->toStyledString();
}
