// Keeping the save files in memory while they are edited, and writing each once a batch, in the order asked for.
#include "state/hGameControl.h"

#include "engine/platform/KeyValueStore.h"
#include "state/save/SaveKeys.h"

#include <utility>

using engine::PropertyList;

namespace {

// What a file holds, or is about to: the game reads each file once and keeps what it read or wrote.
std::optional<PropertyList> inHand(SaveFile& file, const std::optional<PropertyList>& edited) {
    if (edited)
        return edited;
    return file.held() ? file.held() : file.read();
}

// A file lost in play is written again, whole, from what the game holds, by whatever is saved next.
void takeInIfLost(SaveFile& file, std::optional<PropertyList>& edited) {
    if (file.lost() && !edited)
        edited = file.held();
}

// True once the disk holds the edit, or there is none.
bool writeEdited(SaveFile& file, std::optional<PropertyList>& edited) {
    if (edited && file.write(*edited))
        edited.reset();
    return !edited;
}

} // namespace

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
        if (progressFile_.lost() && savedGameDict)
            progressEdited_ = true;
        takeInIfLost(optionsFile_, editedOptions_);
        takeInIfLost(cloudFlagFile_, editedCloudFlag_);
        const bool optionsFirst = writeOrder_ == WriteOrder::OptionsFirst;
        if (optionsFirst ? writeOptions() : writeProgress())
            optionsFirst ? writeProgress() : writeOptions();
        writeEdited(cloudFlagFile_, editedCloudFlag_);
        // The settings of the consent and the cross-promotion lie beside the saves and are kept with them.
        engine::keyValueStore().restoreIfLost();
    }
    if (!editedOptions_)
        writeOrder_ = WriteOrder::ProgressFirst;
}

bool hGameControl::writeProgress() {
    progressEdited_ = progressEdited_ && savedGameDict && !progressFile_.write(*savedGameDict);
    return !progressEdited_;
}

bool hGameControl::writeOptions() {
    return writeEdited(optionsFile_, editedOptions_);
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
        editedOptions_ = optionsInHand();
    if (!editedOptions_) {
        editedOptions_.emplace();
        if (markNewFile) {
            userState = 0;
            editedOptions_->set(savekey::kUserState, std::to_string(userState));
        }
    }
    return *editedOptions_;
}

std::optional<PropertyList> hGameControl::optionsInHand() {
    return inHand(optionsFile_, editedOptions_);
}

void hGameControl::savedGame_Save(bool flag) {
    const SaveBatch batch(*this);
    editedCloudFlag_ = inHand(cloudFlagFile_, editedCloudFlag_).value_or(PropertyList());
    savedGameFlag = flag;
    editedCloudFlag_->set(savekey::kCloudRestored, flag ? "1" : "0");
    writeDue_ = true;
}
