/*
 * Turns the argument list into checked options in one pass from left to right, stopping at the
 * first mistake with a message about it. An option that needs a value takes the next argument, has
 * it parsed by StrictNumber or a helper here, and is stored only when it lies in its range. An
 * option given twice keeps the later value. Rules between options wait until the whole list has
 * been read. FrameCount stands apart from the parsing and turns a length in seconds into a number
 * of frames.
 */
#include "app/CommandLine.h"

#include <cmath>

#include "app/StrictNumber.h"

namespace {
// Splits at the first comma. The first number may already be written when the second one fails, so
// use `out` only after true.
template <class T>
bool ParsePair(const std::string& text, std::pair<T, T>& out) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    return StrictNumber::Parse(std::string_view(text).substr(0, comma), out.first) &&
           StrictNumber::Parse(std::string_view(text).substr(comma + 1), out.second);
}

bool IsChoiceIndex(int index) {
    return index >= 0 && index <= CommandLine::kMaxChoiceIndex;
}

// Reads exactly `count` digits, so signs and spaces are refused. The caller must make sure the
// text reaches that far, and `out` may hold a partial number after false.
bool Digits(const std::string& text, std::size_t at, std::size_t count, int& out) {
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, or the table is read outside its bounds.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t DaysFromEpoch(int year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    const int y = month <= 2 ? year - 1 : year;
    // An era is 400 years, or 146097 days. Taking off 399 first makes the division round down for
    // negative years: January of year 0 gives y = -1 and era -1, not 0.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // March 1 gives day 0 and January 1 gives (153 * 10 + 2) / 5 = 306.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01, y is 1969, the era 4, the year of the era 369 and the day of the era 135080;
    // 4 * 146097 + 135080 is 719468, so the result is 0.
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

std::optional<AdViewer> ViewerNamed(const std::string& name) {
    if (name == "watch") return AdViewer::Watch;
    if (name == "close") return AdViewer::Close;
    if (name == "click") return AdViewer::Click;
    return std::nullopt;
}
}  // namespace

std::optional<long long> FrameCount(double seconds, float dt) {
    // The added half rounds to the nearest frame. One second at a dt of 0.1f divides to just under
    // 10, which would otherwise be cut to 9.
    const double frames = seconds / dt + 0.5;
    // 2^63 is exact as a double; anything from there on (and NaN) does not fit a long long.
    if (!(frames >= 0.0 && frames < 9223372036854775808.0)) return std::nullopt;
    return static_cast<long long>(frames);
}

std::optional<std::int64_t> ParseUtcTime(const std::string& text) {
    // The length is tested first, so the fixed positions here and in the Digits calls stay inside
    // the text.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) ||
        !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
        return std::nullopt;
    // The month is tested before the day because DaysInMonth needs a valid one. Negative values
    // cannot occur, as Digits takes no sign, and a leap second written as 60 is refused.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    // 1970-01-02T01:00:00Z gives 1 * 86400 + 3600 = 90000.
    return DaysFromEpoch(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

std::string UsageText() {
    return "usage: pocket-duels [--headless] [--scene NAME] [--seconds S] [--dt D] [--seed N] [--prefs "
           "PATH]\n"
           "                    [--autoplay RATE] [--two-players RATE1,RATE2] [--choose LOCATION,CHARACTER]\n"
           "                    [--games N] [--trace-ui] [--script FILE] [--screenshot PATH]\n"
           "                    [--now YYYY-MM-DDTHH:MM:SSZ] [--ads-fill RATE] [--ads-viewer "
           "watch|close|click]\n"
           "  --now          the wall clock starts at this moment (UTC) instead of the real time\n"
           "  --ads-fill     fraction of ad loads that fill, 0 to 1 (default 1)\n"
           "  --ads-viewer   what the simulated viewer does with every ad shown (default watch)\n"
           "  --screenshot   saves the last frame of a window run; headless runs draw nothing";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    CommandLine& o = result.options;
    // The returned result still holds the options read so far, so look at the error before using
    // them.
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` on, so the loop does not read the value as an option. The next argument is
        // taken whatever it looks like: `--scene --headless` asks for a scene named --headless.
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
            // Parsing goes on after this, so a bad option later in the list still ends in an
            // error.
            o.help = true;
        } else if (arg == "--scene") {
            if (!value(v) || v.empty()) return fail("--scene needs a scene name");
            o.scene = v;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v) || !StrictNumber::Parse(v, s) || s < 0)
                return fail("--seconds needs a number of seconds, 0 or more");
            o.seconds = s;
        } else if (arg == "--dt") {
            float d = 0;
            // FrameCount divides by a frame time, so 0 must not get through.
            if (!value(v) || !StrictNumber::Parse(v, d) || d <= 0 || d > 1)
                return fail("--dt needs a frame time above 0 and at most 1 second");
            o.dt = d;
        } else if (arg == "--seed") {
            unsigned int s = 0;
            if (!value(v) || !StrictNumber::Parse(v, s)) return fail("--seed needs a whole number");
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
            if (!value(v) || !StrictNumber::Parse(v, r) || r <= 0 || r > 60)
                return fail("--autoplay needs taps per second, above 0 and at most 60");
            o.autoplayRate = r;
        } else if (arg == "--two-players") {
            std::pair<float, float> r;
            if (!value(v) || !ParsePair(v, r) || r.first <= 0 || r.second <= 0 || r.first > 60 || r.second > 60)
                return fail("--two-players needs two tap rates, as RATE1,RATE2");
            o.twoPlayerRates = r;
        } else if (arg == "--choose") {
            std::pair<int, int> c;
            // Only the index range is checked here. Whether the menu offers the choice, unlocked,
            // is found out by the simulated player once the menu is up.
            if (!value(v) || !ParsePair(v, c) || !IsChoiceIndex(c.first) || !IsChoiceIndex(c.second))
                return fail("--choose needs a location and a character index, 0 to " +
                            std::to_string(CommandLine::kMaxChoiceIndex) + ", as LOCATION,CHARACTER");
            o.choice = c;
        } else if (arg == "--games") {
            int n = 0;
            if (!value(v) || !StrictNumber::Parse(v, n) || n < 1)
                return fail("--games needs a number of games, 1 or more");
            o.games = n;
        } else if (arg == "--now") {
            // The assignment sits inside the condition: a time that does not parse leaves `now`
            // empty and fails.
            if (!value(v) || !(o.now = ParseUtcTime(v)))
                return fail("--now needs a date and time in UTC, as YYYY-MM-DDTHH:MM:SSZ");
        } else if (arg == "--ads-fill") {
            float r = 0;
            if (!value(v) || !StrictNumber::Parse(v, r) || r < 0 || r > 1)
                return fail("--ads-fill needs the fraction of ad loads that fill, 0 to 1");
            o.adsFill = r;
        } else if (arg == "--ads-viewer") {
            // A missing value and an unknown name both end up empty and share one message.
            const auto viewer = value(v) ? ViewerNamed(v) : std::nullopt;
            if (!viewer) return fail("--ads-viewer needs watch, close or click");
            o.adsViewer = *viewer;
            // Tells an explicit `watch` from the default, which the viewer's value alone cannot
            // do.
            o.adsViewerGiven = true;
        } else {
            return fail("unknown option " + arg);
        }
    }
    // Checked after the loop because the two options may come in either order.
    if (o.headless && o.screenshotPath)
        return fail("--screenshot needs a window: a headless run draws nothing");
    return result;
}
