// The desktop's stand-in for the Java side: no advertisements, no store and no game services.
#pragma once

#include "engine/platform/Java.h"
#include "state/ShortWords.h"

#include <sys/types.h>

#include <functional>

enum class JavaRequest : int;

class DesktopJava final : public engine::Java {
public:
    static constexpr double kVideoSeconds = 1;
    static constexpr double kNextVideoSeconds = 30;
    static constexpr const char* kPackage = "com.quorvex.brontavelle";

    DesktopJava(Language language, bool sandboxStore) : language_(language), sandboxStore_(sandboxStore) {}

    // Tells the bridge what a phone tells it before the launch.
    void introduce();
    // Sends the answers that have come due. An answer never arrives inside its own request.
    void update(double seconds);

    void callVoid(const std::string& className, const std::string& method, const engine::JavaArguments& args) override;
    std::optional<bool> callBool(const std::string& className, const std::string& method) override;
    std::optional<std::string> callString(const std::string& className, const std::string& method) override;

private:
    void handle(JavaRequest request, int value);
    void after(double seconds, std::function<void()> answer);
    void openPage(std::string url);

    Language language_;
    bool sandboxStore_;
    double now_ = 0;
    std::multimap<double, std::function<void()>> answers_;
    std::vector<pid_t> browsers_;
};
