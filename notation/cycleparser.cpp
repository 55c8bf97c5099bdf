#include "notation/cycleparser.h"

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
        return "Ein Punkt der " + g + "-ten Permutation\r hat mehr als zwei Ziffern  - Punkte nur von 1 bis 99 eingeben !!";
    case Misreading::Shifted:
        return "Die " + g + "-te Permutation\r ist so nicht lesbar  - Klammern und Zahlen durch je ein Leerzeichen trennen !!";
    case Misreading::Zero:
        return "Die " + g + "-te Permutation\r enthält den Punkt 0  - die Punkte beginnen bei 1 !!";
    case Misreading::OutsideDegree:
        return "Ein Zyklus der " + g + "-ten Permutation\r liegt ganz außerhalb von 1 bis PGrad !!";
    case Misreading::None:
        break;
    }
    return {};
}

}  // namespace

ParsedGenerator ParseCycles(std::string_view text, int32_t generator, int32_t cycles,
                            int32_t degree) {
    ParsedGenerator r;
    const long n = degree < 0 ? 0 : degree;
    r.image.assign(static_cast<size_t>(n + 1), 0);
    auto store = [&](long point, int32_t value) {
        if (point >= 1 && point <= n) r.image[static_cast<size_t>(point)] = value;
    };

    Misreading misread = Misreading::None;
    auto note = [&](Misreading kind) {
        if (misread == Misreading::None || kind < misread) misread = kind;
    };

    std::string_view rest = text;
    for (int32_t k = 1; k <= cycles; ++k) {
        size_t close = rest.find(')');
        const long e = close == std::string_view::npos ? 0 : static_cast<long>(close + 1);
        const std::string_view cycle = rest.substr(0, static_cast<size_t>(e));

        std::string token = charText(cycle, 3);
        long q = 5;
        if (IsDigitAt(cycle, 4)) {
            token += charText(cycle, 4);
            q = 6;
        }
        const int32_t first = StrToInt(token);
        r.valResult = first;
        r.valCode = 0;

        std::vector<long long> read{first};
        long current = first;
        while (q < e - 1) {
            token = charText(cycle, q);
            if (IsDigitAt(cycle, q + 1)) {
                token += charText(cycle, q + 1);
                q += 3;
            } else {
                q += 2;
            }
            ValOutcome v = Val(token);
            r.valResult = v.value;
            r.valCode = v.code;
            store(current, v.value);
            current = v.value;
            read.push_back(v.value);
        }
        store(current, first);

        WrittenPoints written = writtenPoints(cycle);
        if (written.tooLong) note(Misreading::TooManyDigits);
        else if (written.values != read) note(Misreading::Shifted);
        bool anyInside = false;
        for (long long p : read) {
            if (p == 0) note(Misreading::Zero);
            if (p >= 1 && p <= n) anyInside = true;
        }
        if (!anyInside) note(Misreading::OutsideDegree);

        if (k < cycles) rest.remove_prefix(std::min(rest.size(), static_cast<size_t>(e + 1)));
    }

    for (long p = 1; p <= n; ++p)
        if (r.image[static_cast<size_t>(p)] < 1) r.image[static_cast<size_t>(p)] = static_cast<int32_t>(p);

    r.imageText = "{ ";
    for (long p = 1; p <= n; ++p) {
        if (p > 1) r.imageText += ", ";
        r.imageText += std::to_string(r.image[static_cast<size_t>(p)]);
    }
    r.imageText += " }";
    r.memoLine = "Perm(" + std::to_string(generator) + ")  =  " + r.imageText;

    if (misread != Misreading::None) {
        r.messages.push_back(misreadingMessage(misread, generator));
        r.rejected = true;
        return r;
    }

    for (long p = 1; p <= n; ++p) {
        if (r.image[static_cast<size_t>(p)] > n) {
            r.messages.push_back("Das " + std::to_string(p) + "-te Element der " + std::to_string(generator) +
                                 "\r-ten Permutation ist größer als PGrad !!");
            r.rejected = true;
            break;
        }
    }
    // Each image is counted once: a position gets the message when the same
    // image appears again further on.
    std::vector<int32_t> seenAfter(static_cast<size_t>(std::max<long>(n, 0) + 100), 0);
    std::vector<bool> repeatsLater(static_cast<size_t>(n + 1), false);
    for (long j = n; j >= 1; --j) {
        int32_t img = r.image[static_cast<size_t>(j)];
        size_t slot = static_cast<size_t>(img);
        if (slot < seenAfter.size()) {
            repeatsLater[static_cast<size_t>(j)] = seenAfter[slot] > 0;
            ++seenAfter[slot];
        }
    }
    for (long j = 1; j <= n - 1; ++j) {
        if (repeatsLater[static_cast<size_t>(j)]) {
            r.messages.push_back("Ein Element der " + std::to_string(generator) +
                                 "-ten Permutation\r ist doppelt vorhanden  - also keine HPD !!");
            r.rejected = true;
        }
    }
    return r;
}

}  // namespace zyk
