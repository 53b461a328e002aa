// Asks the Java side about the platform's privacy-consent process. A missing Java class never holds up the start.
#pragma once

#include "services/ServiceSupport.h"

class GdprManager : public Service<GdprManager> {
public:
    static void purgeGdprManager() { closeInstance(); }

    // Starts the process; true when there is nothing to wait for.
    bool initGdpr() const;
    // Starts the process; true when the game must wait for it.
    bool checkGdprOn() const { return !initGdpr(); }
    // Whether the process has ended.
    bool checkGdpr() const;
    // Whether privacy options apply to this player.
    bool getGdprCheckOn() const;
    void showPrivacyOptions() const;
};
