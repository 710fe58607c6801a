#pragma once
// Opening web links. Only http and https links are opened, by the system's opener started
// without a shell, the link passed as one argument; anything else is refused with an error line.
#include <functional>
#include <string>

class Application {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void OpenURL(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
    // Tests and frontends replace how a link is opened; an empty opener restores the system one.
    static UrlOpener SetUrlOpener(UrlOpener opener);
    static bool OpenWithSystem(const std::string& url);
};
