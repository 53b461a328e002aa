// Remembers something for each long-lived caption, so that all of them can follow a change of language.
#pragma once

#include "engine/ui/Label.h"
#include "state/TextIds.h"

#include <algorithm>
#include <vector>

// Captions in the order in which they came. A caption keeps its first entry until it is destroyed.
template <class Value>
class LabelMap {
public:
    struct Entry {
        engine::Weak<engine::Label> label;
        Value value;
    };

    void add(engine::Label* label, Value value) {
        forgetDestroyed();
        if (!find(label))
            entries_.push_back({label, value});
    }

    // Null when the caption has no entry.
    const Value* find(const engine::Label* label) const {
        const auto entry = std::ranges::find_if(entries_, [label](const Entry& e) { return e.label == label; });
        return entry == entries_.end() ? nullptr : &entry->value;
    }

    const std::vector<Entry>& live() {
        forgetDestroyed();
        return entries_;
    }

private:
    void forgetDestroyed() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.label; });
    }

    std::vector<Entry> entries_;
};

// The width that a caption is shrunk to fit, and the size that it starts from, since a new text may be shorter.
struct FittedWidth {
    float width;
    float fullFontSize;
};
