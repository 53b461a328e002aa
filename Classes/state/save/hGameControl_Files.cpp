// Keeping the save files in memory while they are edited, and writing each once a batch, in the order asked for.
#include "state/hGameControl.h"

#include "state/save/SaveKeys.h"

#include <utility>

using engine::PropertyList;

hGameControl::SaveBatch::SaveBatch(hGameControl& game, WriteOrder order) : game_(game) {
    ++game_.openBatches_;
    if (order == WriteOrder::OptionsFirst)
        game_.writeOrder_ = order;
}

hGameControl::SaveBatch::~SaveBatch() {
    if (--game_.openBatches_ == 0)
        game_.writeEditedFiles();
}

void hGameControl::writeEditedFiles() {
    // The second file waits while the disk refuses the first. The next save, whatever it is for, tries both again.
    if (std::exchange(writeDue_, false)) {
        const bool optionsFirst = writeOrder_ == WriteOrder::OptionsFirst;
        if (optionsFirst ? writeOptions() : writeProgress())
            optionsFirst ? writeProgress() : writeOptions();
    }
    if (!editedOptions_)
        writeOrder_ = WriteOrder::ProgressFirst;
}

bool hGameControl::writeProgress() {
    progressEdited_ = progressEdited_ && savedGameDict && !progressFile_.write(*savedGameDict);
    return !progressEdited_;
}

bool hGameControl::writeOptions() {
    if (editedOptions_ && optionsFile_.write(*editedOptions_))
        editedOptions_.reset();
    return !editedOptions_;
}

PropertyList& hGameControl::editProgress() {
    if (!savedGameDict)
        savedGameDict = progressFile_.read().value_or(PropertyList());
    progressEdited_ = true;
    writeDue_ = true;
    return *savedGameDict;
}

PropertyList& hGameControl::editOptions(bool markNewFile) {
    writeDue_ = true;
    if (!editedOptions_)
        editedOptions_ = optionsFile_.read();
    if (!editedOptions_) {
        editedOptions_.emplace();
        if (markNewFile) {
            userState = 0;
            editedOptions_->set(savekey::kUserState, std::to_string(userState));
        }
    }
    return *editedOptions_;
}

void hGameControl::savedGame_Save(bool flag) {
    PropertyList file = cloudFlagFile_.read().value_or(PropertyList());
    savedGameFlag = flag;
    file.set(savekey::kCloudRestored, flag ? "1" : "0");
    cloudFlagFile_.write(file);
}
