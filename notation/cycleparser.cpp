#include "notation/cycleparser.h"

#include <algorithm>

#include "notation/textaccess.h"
#include "platform/conversions.h"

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
    bool tooLong = false;
};

WrittenPoints writtenPoints(std::string_view cycle) {
    WrittenPoints w;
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
        if (j - i > 2) {
            w.tooLong = true;
            w.values.push_back(-1);
        } else {
            w.values.push_back(std::stoll(std::string(cycle.substr(i, j - i))));
        }
        i = j;
    }
    return w;
}

enum class Misreading { None, TooManyDigits, Shifted, Zero, OutsideDegree };

std::string misreadingMessage(Misreading kind, int32_t generator) {
    const std::string g = std::to_string(generator);
    switch (kind) {
    case Misreading::TooManyDigits:
        return "Ein Punkt der " + g +
               "-ten Permutation\r hat mehr als zwei Ziffern  - Punkte nur von 1 bis 99 eingeben !!";
    case Misreading::Shifted:
        return "Die " + g +
               "-te Permutation\r ist so nicht lesbar  - Klammern und Zahlen durch je ein Leerzeichen trennen !!";
    case Misreading::Zero: return "Die " + g + "-te Permutation\r enthält den Punkt 0  - die Punkte beginnen bei 1 !!";
    case Misreading::OutsideDegree:
        return "Ein Zyklus der " + g + "-ten Permutation\r liegt ganz außerhalb von 1 bis PGrad !!";
    case Misreading::None: break;
    }
    return {};
}

// Of several misreadings in one text, the kind listed first is reported.
Misreading worse(Misreading a, Misreading b) {
    if (a == Misreading::None) return b;
    if (b == Misreading::None) return a;
    return std::min(a, b);
}

// Points outside the row are read but have nowhere to go.
void store(std::vector<int32_t> &image, long point, int32_t value) {
    if (point >= 1 && point < static_cast<long>(image.size())) image[static_cast<size_t>(point)] = value;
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

// The first point must be a number, the others are taken as far as they read.
std::vector<long long> readCycle(std::string_view cycle, ParsedGenerator &r) {
    const long e = static_cast<long>(cycle.size());
    long q = 3;
    const int32_t first = StrToInt(pointAt(cycle, q));
    r.valResult = first;
    r.valCode = 0;

    std::vector<long long> read{first};
    long current = first;
    while (q < e - 1) {
        const ValOutcome v = Val(pointAt(cycle, q));
        r.valResult = v.value;
        r.valCode = v.code;
        store(r.image, current, v.value);
        current = v.value;
        read.push_back(v.value);
    }
    store(r.image, current, first);
    return read;
}

Misreading misreadingOf(std::string_view cycle, const std::vector<long long> &read, long degree) {
    Misreading m = Misreading::None;
    const WrittenPoints written = writtenPoints(cycle);
    if (written.tooLong)
        m = worse(m, Misreading::TooManyDigits);
    else if (written.values != read)
        m = worse(m, Misreading::Shifted);
    bool anyInside = false;
    for (long long p : read) {
        if (p == 0) m = worse(m, Misreading::Zero);
        if (p >= 1 && p <= degree) anyInside = true;
    }
    if (!anyInside) m = worse(m, Misreading::OutsideDegree);
    return m;
}

// A cycle ends at the first ")"; the character behind it goes with it, so
// the next cycle must start right after one separator.
Misreading readCycles(std::string_view text, int32_t cycles, long degree, ParsedGenerator &r) {
    Misreading misread = Misreading::None;
    size_t start = 0;
    for (int32_t k = 1; k <= cycles; ++k) {
        const std::string_view rest = text.substr(start);
        const size_t close = rest.find(')');
        const size_t e = close == std::string_view::npos ? 0 : close + 1;
        const std::string_view cycle = rest.substr(0, e);
        const std::vector<long long> read = readCycle(cycle, r);
        misread = worse(misread, misreadingOf(cycle, read, degree));
        start += std::min(rest.size(), e + 1);
    }
    return misread;
}

// Unmentioned points, and images that read as 0 or less, stay where they are.
void fillFixedPoints(std::vector<int32_t> &image) {
    for (size_t p = 1; p < image.size(); ++p)
        if (image[p] < 1) image[p] = static_cast<int32_t>(p);
}

void writeImageText(ParsedGenerator &r, int32_t generator) {
    r.imageText = "{ ";
    for (size_t p = 1; p < r.image.size(); ++p) {
        if (p > 1) r.imageText += ", ";
        r.imageText += std::to_string(r.image[p]);
    }
    r.imageText += " }";
    r.memoLine = "Perm(" + std::to_string(generator) + ")  =  " + r.imageText;
}

void checkRange(ParsedGenerator &r, int32_t generator) {
    const long degree = static_cast<long>(r.image.size()) - 1;
    for (long p = 1; p <= degree; ++p) {
        if (r.image[static_cast<size_t>(p)] > degree) {
            r.messages.push_back("Das " + std::to_string(p) + "-te Element der " + std::to_string(generator) +
                                 "\r-ten Permutation ist größer als PGrad !!");
            r.rejected = true;
            return;
        }
    }
}

// Each image is counted once: a position gets the message when the same
// image appears again further on, so k equal images give k - 1 messages.
void checkDuplicates(ParsedGenerator &r, int32_t generator) {
    const long degree = static_cast<long>(r.image.size()) - 1;
    // Two digits at most: every image lies below degree + 100.
    std::vector<bool> seenLater(static_cast<size_t>(degree + 100), false);
    int repeats = 0;
    for (long j = degree; j >= 1; --j) {
        const size_t img = static_cast<size_t>(r.image[static_cast<size_t>(j)]);
        if (img >= seenLater.size()) continue;
        if (seenLater[img]) ++repeats;
        seenLater[img] = true;
    }
    for (int k = 0; k < repeats; ++k) {
        r.messages.push_back("Ein Element der " + std::to_string(generator) +
                             "-ten Permutation\r ist doppelt vorhanden  - also keine HPD !!");
        r.rejected = true;
    }
}

}  // namespace

ParsedGenerator ParseCycles(std::string_view text, int32_t generator, int32_t cycles, int32_t degree) {
    ParsedGenerator r;
    const long n = degree < 0 ? 0 : degree;
    r.image.assign(static_cast<size_t>(n + 1), 0);
    const Misreading misread = readCycles(text, cycles, n, r);
    fillFixedPoints(r.image);
    writeImageText(r, generator);
    if (misread != Misreading::None) {
        r.messages.push_back(misreadingMessage(misread, generator));
        r.rejected = true;
        return r;
    }
    checkRange(r, generator);
    checkDuplicates(r, generator);
    return r;
}

}  // namespace zyk
