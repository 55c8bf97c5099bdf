#include "notation/cycleparser.h"

#include <algorithm>

#include "notation/conversions.h"
#include "notation/textaccess.h"

namespace zyk {

namespace {

std::string charText(std::string_view text, long p) {
    int c = CharAt(text, p);
    return c == kNoChar ? std::string() : std::string(1, static_cast<char>(c));
}

// The reader looks at fixed offsets; this is what the user actually wrote
// inside the cycle, to tell when the two disagree.
struct WrittenPoints {
    std::vector<long long> values;
    std::vector<int32_t> positions;  // 1-based in the cycle
    int32_t tooLong = 0;             // position of the first point with three digits or more, or 0
};

// w's buffers are reused from cycle to cycle.
void writtenPoints(std::string_view cycle, WrittenPoints &w) {
    w.values.clear();
    w.positions.clear();
    w.tooLong = 0;
    size_t start = cycle.find('(');
    start = start == std::string_view::npos ? 0 : start + 1;
    size_t i = start;
    while (i < cycle.size()) {
        if (cycle[i] < '0' || cycle[i] > '9') {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < cycle.size() && cycle[j] >= '0' && cycle[j] <= '9') ++j;
        w.positions.push_back(static_cast<int32_t>(i + 1));
        if (j - i > 2) {
            if (w.tooLong == 0) w.tooLong = static_cast<int32_t>(i + 1);
            w.values.push_back(-1);
        } else {
            w.values.push_back(std::stoll(std::string(cycle.substr(i, j - i))));
        }
        i = j;
    }
}

// Of several misreadings the kind listed first wins, of equal kinds the first.
void noteMisreading(CycleError &worst, bool &any, CycleFault fault, int32_t position) {
    if (any && worst.fault <= fault) return;
    worst = CycleError{fault, position, 0, {}};
    any = true;
}

// Points outside the row are read but have nowhere to go.
void store(ParsedGenerator &r, std::vector<int32_t> &from, long point, int32_t value, int32_t position) {
    if (point < 1 || point >= static_cast<long>(r.image.size())) return;
    r.image[static_cast<size_t>(point)] = value;
    from[static_cast<size_t>(point)] = position;
}

// The reader trusts the layout: one or two characters from q on, then q
// moves past them and one separator.
std::string pointAt(std::string_view cycle, long &q) {
    std::string token = charText(cycle, q);
    if (IsDigitAt(cycle, q + 1)) {
        token += charText(cycle, q + 1);
        q += 3;
    } else {
        q += 2;
    }
    return token;
}

struct CycleReading {
    std::vector<long long> read;
    std::vector<int32_t> positions;  // 1-based in the cycle, where each point was read
};

// The first point must be a number, the others are taken as far as they
// read. offset is where the cycle starts in the text; from records, for
// each point, where its image was read. False when the first point is no number.
bool readCycle(std::string_view cycle, long offset, ParsedGenerator &r, std::vector<int32_t> &from, CycleReading &out) {
    const long e = static_cast<long>(cycle.size());
    long q = 3;
    const std::string firstToken = pointAt(cycle, q);
    int32_t first = 0;
    try {
        first = StrToInt(firstToken);
    } catch (const ConversionError &) {
        // A cycle cut short at the end of the text points at its last character.
        r.errors.push_back(
            CycleError{CycleFault::NotANumber, static_cast<int32_t>(offset + std::min(3L, e)), 0, firstToken});
        return false;
    }
    out.read.clear();
    out.positions.clear();
    out.read.push_back(first);
    out.positions.push_back(3);
    long current = first;
    while (q < e - 1) {
        const long at = q;
        const ValOutcome v = Val(pointAt(cycle, q));
        store(r, from, current, v.value, static_cast<int32_t>(offset + at));
        current = v.value;
        out.read.push_back(v.value);
        out.positions.push_back(static_cast<int32_t>(at));
    }
    store(r, from, current, first, static_cast<int32_t>(offset + 3));
    return true;
}

void checkMisreading(std::string_view cycle, long offset, const CycleReading &c, long degree, WrittenPoints &written,
                     CycleError &worst, bool &any) {
    writtenPoints(cycle, written);
    if (written.tooLong != 0) {
        noteMisreading(worst, any, CycleFault::TooManyDigits, static_cast<int32_t>(offset + written.tooLong));
    } else if (written.values != c.read) {
        size_t k = 0;
        while (k < written.values.size() && k < c.read.size() && written.values[k] == c.read[k]) ++k;
        const int32_t at = k < c.positions.size() ? c.positions[k] : 1;
        noteMisreading(worst, any, CycleFault::Shifted, static_cast<int32_t>(offset + at));
    }
    bool anyInside = false;
    for (size_t k = 0; k < c.read.size(); ++k) {
        if (c.read[k] == 0)
            noteMisreading(worst, any, CycleFault::ZeroPoint, static_cast<int32_t>(offset + c.positions[k]));
        if (c.read[k] >= 1 && c.read[k] <= degree) anyInside = true;
    }
    if (!anyInside) noteMisreading(worst, any, CycleFault::OutsideDegree, static_cast<int32_t>(offset + 1));
}

// A cycle ends at the first ")"; the character behind it goes with it, so
// the next cycle must start right after one separator. False when the
// reading stopped at a first point that is no number.
bool readCycles(std::string_view text, int32_t cycles, long degree, ParsedGenerator &r, std::vector<int32_t> &from) {
    CycleError worst;
    bool any = false;
    size_t start = 0;
    CycleReading reading;
    WrittenPoints written;
    for (int32_t k = 1; k <= cycles; ++k) {
        const std::string_view rest = text.substr(start);
        const size_t close = rest.find(')');
        const size_t e = close == std::string_view::npos ? 0 : close + 1;
        const std::string_view cycle = rest.substr(0, e);
        if (!readCycle(cycle, static_cast<long>(start), r, from, reading)) return false;
        checkMisreading(cycle, static_cast<long>(start), reading, degree, written, worst, any);
        start += std::min(rest.size(), e + 1);
    }
    if (any) r.errors.push_back(worst);
    return true;
}

// Unmentioned points, and images that read as 0 or less, stay where they are.
void fillFixedPoints(std::vector<int32_t> &image) {
    for (size_t p = 1; p < image.size(); ++p)
        if (image[p] < 1) image[p] = static_cast<int32_t>(p);
}

void writeImageText(ParsedGenerator &r) {
    r.imageText = "{ ";
    for (size_t p = 1; p < r.image.size(); ++p) {
        if (p > 1) r.imageText += ", ";
        r.imageText += std::to_string(r.image[p]);
    }
    r.imageText += " }";
}

void checkRange(ParsedGenerator &r, const std::vector<int32_t> &from) {
    const long degree = static_cast<long>(r.image.size()) - 1;
    for (long p = 1; p <= degree; ++p) {
        if (r.image[static_cast<size_t>(p)] > degree) {
            r.errors.push_back(
                CycleError{CycleFault::AboveDegree, from[static_cast<size_t>(p)], static_cast<int32_t>(p), {}});
            return;
        }
    }
}

// Each image is counted once: a point gets the error when its image appears
// again at a larger point, so k equal images give k - 1 errors.
void checkDuplicates(ParsedGenerator &r, const std::vector<int32_t> &from) {
    const long degree = static_cast<long>(r.image.size()) - 1;
    // Two digits at most: every image lies below degree + 100.
    std::vector<bool> seenLater(static_cast<size_t>(degree + 100), false);
    std::vector<int32_t> repeated;
    for (long j = degree; j >= 1; --j) {
        const size_t img = static_cast<size_t>(r.image[static_cast<size_t>(j)]);
        if (img >= seenLater.size()) continue;
        if (seenLater[img]) repeated.push_back(from[static_cast<size_t>(j)]);
        seenLater[img] = true;
    }
    for (auto at = repeated.rbegin(); at != repeated.rend(); ++at)
        r.errors.push_back(CycleError{CycleFault::Repeated, *at, 0, {}});
}

}  // namespace

int32_t TextOutsideCycles(std::string_view text) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // A surplus ")" is the bracket scan's to refuse.
            if (depth > 0) --depth;
        } else if (depth == 0 && c != ' ') {
            return static_cast<int32_t>(i + 1);
        }
    }
    return 0;
}

namespace {

// The outermost cycles of a text, one blank apart, as the reader expects them.
std::string cyclesOnly(std::string_view text) {
    std::string out;
    int depth = 0;
    for (const char c : text) {
        if (c == '(' && depth++ == 0 && !out.empty()) out += ' ';
        if (depth > 0) out += c;
        if (c == ')' && depth > 0) --depth;
    }
    return out;
}

// Where one cycle names a point twice; 0 when none does. Only asked of a
// text the reader accepted, so each point is written as it was read.
int32_t pointNamedTwice(std::string_view text, int32_t cycles) {
    size_t start = 0;
    for (int32_t k = 1; k <= cycles && start < text.size(); ++k) {
        const std::string_view rest = text.substr(start);
        const size_t close = rest.find(')');
        const size_t e = close == std::string_view::npos ? rest.size() : close + 1;
        WrittenPoints written;
        writtenPoints(rest.substr(0, e), written);
        for (size_t a = 1; a < written.values.size(); ++a)
            for (size_t b = 0; b < a; ++b)
                if (written.values[a] == written.values[b]) return static_cast<int32_t>(start) + written.positions[a];
        start += std::min(rest.size(), e + 1);
    }
    return 0;
}

}  // namespace

ParsedGenerator ParseCheckedCycles(std::string_view text, int32_t cycles, int32_t degree) {
    if (const int32_t outside = TextOutsideCycles(text)) {
        ParsedGenerator r = ParseCycles(cyclesOnly(text), cycles, degree);
        if (r.imageText.empty()) {
            // The cycles alone were unreadable: the refusal shows the identity.
            for (size_t p = 0; p < r.image.size(); ++p) r.image[p] = static_cast<int32_t>(p);
            writeImageText(r);
        }
        r.errors.assign(1, CycleError{CycleFault::TextOutside, outside, 0, {}});
        return r;
    }
    ParsedGenerator r = ParseCycles(text, cycles, degree);
    if (!r.Rejected())
        if (const int32_t twice = pointNamedTwice(text, cycles))
            r.errors.push_back(CycleError{CycleFault::PointTwice, twice, 0, {}});
    return r;
}

ParsedGenerator ParseCycles(std::string_view text, int32_t cycles, int32_t degree) {
    ParsedGenerator r;
    const long n = degree < 0 ? 0 : degree;
    r.image.assign(static_cast<size_t>(n + 1), 0);
    std::vector<int32_t> from(static_cast<size_t>(n + 1), 0);
    const bool readable = readCycles(text, cycles, n, r, from);
    if (!readable) return r;
    fillFixedPoints(r.image);
    writeImageText(r);
    if (r.Rejected()) return r;
    checkRange(r, from);
    checkDuplicates(r, from);
    return r;
}

}  // namespace zyk
