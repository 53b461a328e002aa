/*
 * Keeps a list of captions with their text ids and sets them anew in the current language;
 * destroyed ones drop out before the list is used.
 */
#include "popups/LabelRegistry.h"

#include "MyUtil/ScreenKit.h"

#include <algorithm>

using namespace engine;

void LabelRegistry::add(Label* label, _localizingKind text, float width, float fullFontSize) {
    forgetDestroyed();
    // Adding a caption again changes nothing: its first text, width and size stay.
    if (std::ranges::none_of(entries_, [label](const Entry& entry) { return entry.label == label; }))
        entries_.push_back({label, text, width, fullFontSize});
}

void LabelRegistry::relocalize() {
    forgetDestroyed();
    for (const Entry& entry : entries_) {
        entry.label->setText(localized(entry.text));
        // A width of 0 or less means that the caption is not fitted.
        if (entry.width <= 0)
            continue;
        // The new text may be shorter than the one that the font was shrunk for.
        entry.label->setFontSize(entry.fullFontSize);
        LabelHelper::CheckFontSize(entry.label, entry.width);
    }
}

void LabelRegistry::forgetDestroyed() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.label; });
}
