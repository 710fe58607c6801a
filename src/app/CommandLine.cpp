#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (end != text.c_str() + text.size() || !std::isfinite(value)) return false;
        out = static_cast<T>(value);
        return true;
    } else {
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && ptr == text.data() + text.size();
    }
}

template <class T>
bool ParsePair(const std::string& text, std::pair<T, T>& out) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    return ParseNumber(text.substr(0, comma), out.first) && ParseNumber(text.substr(comma + 1), out.second);
}
}  // namespace

std::string UsageText() {
    return "usage: pocket-duels [--headless] [--scene NAME] [--seconds S] [--dt D] [--seed N] [--prefs PATH]\n"
           "                    [--autoplay RATE] [--two-players RATE1,RATE2] [--choose LOCATION,CHARACTER]\n"
           "                    [--games N] [--trace-ui] [--script FILE] [--screenshot PATH]";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    CommandLine& o = result.options;
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--trace-ui") {
            o.traceUi = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--scene") {
            if (!value(v) || v.empty()) return fail("--scene needs a scene name");
            o.scene = v;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v) || !ParseNumber(v, s) || s < 0) return fail("--seconds needs a number of seconds, 0 or more");
            o.seconds = s;
        } else if (arg == "--dt") {
            float d = 0;
            if (!value(v) || !ParseNumber(v, d) || d <= 0 || d > 1) return fail("--dt needs a frame time above 0 and at most 1 second");
            o.dt = d;
        } else if (arg == "--seed") {
            unsigned int s = 0;
            if (!value(v) || !ParseNumber(v, s)) return fail("--seed needs a whole number");
            o.seed = s;
        } else if (arg == "--prefs") {
            if (!value(v) || v.empty()) return fail("--prefs needs a file path");
            o.prefsPath = v;
        } else if (arg == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a file path");
            o.scriptPath = v;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file path");
            o.screenshotPath = v;
        } else if (arg == "--autoplay") {
            float r = 0;
            if (!value(v) || !ParseNumber(v, r) || r <= 0 || r > 60) return fail("--autoplay needs taps per second, above 0 and at most 60");
            o.autoplayRate = r;
        } else if (arg == "--two-players") {
            std::pair<float, float> r;
            if (!value(v) || !ParsePair(v, r) || r.first <= 0 || r.second <= 0 || r.first > 60 || r.second > 60)
                return fail("--two-players needs two tap rates, as RATE1,RATE2");
            o.twoPlayerRates = r;
        } else if (arg == "--choose") {
            std::pair<int, int> c;
            if (!value(v) || !ParsePair(v, c) || c.first < 0 || c.second < 0)
                return fail("--choose needs a location and a character index, as LOCATION,CHARACTER");
            o.choice = c;
        } else if (arg == "--games") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 1) return fail("--games needs a number of games, 1 or more");
            o.games = n;
        } else {
            return fail("unknown option " + arg);
        }
    }
    return result;
}
