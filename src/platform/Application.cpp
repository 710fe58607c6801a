#include "platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "platform/Debug.h"

extern char** environ;

namespace {
Application::UrlOpener& Opener() {
    static Application::UrlOpener opener;
    return opener;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}
}  // namespace

bool Application::IsOpenableUrl(const std::string& url) {
    const bool schemeOk = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
    const auto hostStart = url.find("//") + 2;
    const bool hasHost = schemeOk && url.size() > hostStart && url[hostStart] != '/';
    const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
    return hasHost && clean;
}

void Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogError("OpenURL: refused to open \"" + url + "\": only http and https links are opened");
        return;
    }
    const bool opened = Opener() ? Opener()(url) : OpenWithSystem(url);
    if (!opened) Debug::LogError("OpenURL: could not start the system's link opener for " + url);
}

Application::UrlOpener Application::SetUrlOpener(UrlOpener opener) {
    UrlOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}

bool Application::OpenWithSystem(const std::string& url) {
    std::string program = "xdg-open";
    std::string link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return false;
    // xdg-open hands the link to the browser and returns; reap it so that no zombie stays behind.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
