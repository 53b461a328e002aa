// Remembers which text each long-lived caption shows, so that all of them can follow a change of language.
#pragma once

#include "engine/ui/Label.h"
#include "state/TextIds.h"

class LabelRegistry {
public:
    // With a width above 0 the label is fitted to it. A label keeps its first entry, until it is destroyed.
    void add(engine::Label* label, _localizingKind text, float width, float fullFontSize);
    void relocalize();

private:
    struct Entry {
        engine::Weak<engine::Label> label;
        _localizingKind text;
        float width;
        float fullFontSize;
    };

    void forgetDestroyed();

    std::vector<Entry> entries_;
};
