#pragma once
// Opening web links. Only http and https links with a host are opened, by the system's opener
// started without a shell, the link passed as one argument; anything else is refused with an
// error line. Links are scene data, but the opener never trusts them to be well formed.
#include <functional>
#include <string>

class Application {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void OpenURL(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
    // Tests and frontends replace how a link is opened; an empty opener restores the system one.
    static UrlOpener SetUrlOpener(UrlOpener opener);
    // Starts xdg-open and returns at once (in the web page: opens a new tab); false when it could
    // not be started.
    static bool OpenWithSystem(const std::string& url);
};
