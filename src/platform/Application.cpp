#include "platform/Application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <thread>

#include "platform/Debug.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace {
Application::UrlOpener& Opener() {
    static Application::UrlOpener opener;
    return opener;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    // std::equal reads prefix.size() characters of text with no bound of its own, so a shorter
    // text has to be turned away first.
    if (text.size() < prefix.size()) return false;
    // The prefix is lower case; std::equal hands its characters over first.
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
        return std::tolower(static_cast<unsigned char>(given)) == wanted;
    });
}

// Where the host begins, or npos for anything but an http or https link.
std::size_t HostStart(const std::string& url) {
    if (StartsWithNoCase(url, "https://")) return 8;
    if (StartsWithNoCase(url, "http://")) return 7;
    return std::string::npos;
}

// "user@host:port" without the user and the port must leave a host.
bool HasHost(const std::string& url, std::size_t start) {
    const std::size_t end = std::min(url.find_first_of("/?#", start), url.size());
    std::string authority = url.substr(start, end - start);
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        return close != std::string::npos && close > 1;
    }
    return !authority.empty() && authority.front() != ':';
}

bool IsClean(const std::string& url) {
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

#ifndef __EMSCRIPTEN__
void Reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}
#endif
}  // namespace

bool Application::IsOpenableUrl(const std::string& url) {
    const std::size_t hostStart = HostStart(url);
    // HostStart is tested first because substr in HasHost would throw on npos.
    return hostStart != std::string::npos && IsClean(url) && HasHost(url, hostStart);
}

void Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogError("OpenURL: refused to open \"" + url +
                        "\": only http and https links with a host are opened");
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

#ifdef __EMSCRIPTEN__
// In the page, a new tab; the link reaches the script as a string argument, never as its text.
bool Application::OpenWithSystem(const std::string& url) {
    return EM_ASM_INT(
               {
                   const tab = window.open(UTF8ToString($0), '_blank');
                   if (!tab) return 0;  // a blocked pop-up
                   tab.opener = null;
                   return 1;
               },
               url.c_str()) != 0;
}
#else
bool Application::OpenWithSystem(const std::string& url) {
    std::string program = "xdg-open";
    std::string link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return false;
    // Some openers stay until the browser closes; the frame loop must not wait for that.
    std::thread(Reap, pid).detach();
    return true;
}
#endif
