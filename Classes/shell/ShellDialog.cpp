#include "shell/ShellDialog.h"

#include "shell/hNetworkMessage.h"

namespace {

constexpr int kDimmerOpacity = 120;

} // namespace

ShellDialog::~ShellDialog() {
    // Through the port, which would not bring an ended bridge back to life.
    port<BridgePort>().JniMessage(JavaRequest::DialogClosed);
}

engine::Sprite* ShellDialog::open(engine::Size frameSize) {
    hNetworkMessage::getInstance()->JniMessage(JavaRequest::DialogWillOpen);
    hNetworkMessage::getInstance()->JniMessage(JavaRequest::DialogOpened);
    addDimmer(this, kDimmerOpacity);
    addDimmer(this, kDimmerOpacity);
    return addDialogFrame(this, frameSize, at(0.5f, 0.25f));
}
