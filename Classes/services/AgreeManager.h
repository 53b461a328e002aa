// Decides whether a Korean device must be shown the terms, and remembers the player's consent.
#pragma once

#include "services/ServiceSupport.h"

#include <cstdint>

std::string agm_getDeviceLanguage();
std::string agm_getPackageName();
void agm_openUrl(const std::string& url);

class AgreeManager : public Service<AgreeManager> {
public:
    // Asked once at start-up. It may start a request for the policy version, but never waits for it.
    bool is_AgreeSceneView();
    void cdn_connect();
    void json_proc(const std::string& text);
    // The player has agreed.
    void cdn_data_save();
    void click_service_policy() const;
    void click_personal_policy() const;
    std::string get_nowTimeString() const;

private:
    enum class DocumentState { None = 0, Handled = 1, AgreedWithoutIt = 2 };

    void openPage(const std::string& page) const;

    std::string packageName;
    std::string osName;
    bool showConsent = false;
    int savedPolicyVersion = 0;
    int savedCheckDays = 0;
    int policyVersion = 0;
    int checkDays = 0;
    std::int64_t startTime = 0;
    DocumentState documentState = DocumentState::None;
};
