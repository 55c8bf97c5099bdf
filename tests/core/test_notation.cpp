#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "notation/brackets.h"
#include "notation/cycleformat.h"
#include "notation/cycleparser.h"
#include "notation/textaccess.h"
#include "platform/conversions.h"
#include "support/text.h"
#include "tools/fuzz/reference_spacing.h"

using namespace zyk;
using zyk::testing::b;

namespace {

// The rewrite and the reader as they were when every blank moved the rest
// of the text: the linear versions must give the same for any text,
// including the drift of the positions when brackets do not alternate.
namespace reference {

// The old blank rewrite is the one the fuzzer also holds the linear one to.
void referenceNormalizeSpacing(std::string &text, BracketScan &scan) { zyk::reference::NormalizeSpacing(text, scan); }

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

ParsedGenerator referenceParseCycles(std::string_view text, int32_t generator, int32_t cycles, int32_t degree) {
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

    std::string rest(text);
    for (int32_t k = 1; k <= cycles; ++k) {
        size_t close = rest.find(')');
        const long e = close == std::string::npos ? 0 : static_cast<long>(close + 1);
        const std::string_view cycle = std::string_view(rest).substr(0, static_cast<size_t>(e));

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
        if (written.tooLong)
            note(Misreading::TooManyDigits);
        else if (written.values != read)
            note(Misreading::Shifted);
        bool anyInside = false;
        for (long long p : read) {
            if (p == 0) note(Misreading::Zero);
            if (p >= 1 && p <= n) anyInside = true;
        }
        if (!anyInside) note(Misreading::OutsideDegree);

        if (k < cycles) rest.erase(0, std::min(rest.size(), static_cast<size_t>(e + 1)));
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

}  // namespace reference

using reference::referenceNormalizeSpacing;
using reference::referenceParseCycles;

// "·" in the tables below stands for one blank, as in the user's notes.

std::string normalized(const std::string &text) {
    std::string t = text;
    BracketScan scan = ScanBrackets(t);
    NormalizeSpacing(t, scan);
    return t;
}

std::vector<int32_t> images(std::initializer_list<int32_t> list) {
    std::vector<int32_t> v{0};
    v.insert(v.end(), list);
    return v;
}

ParsedGenerator parseTyped(const std::string &typed, int32_t degree, int32_t generator = 1) {
    std::string t = typed;
    BracketScan scan = ScanBrackets(t);
    NormalizeSpacing(t, scan);
    return ParseCycles(t, generator, scan.OpenCount, degree);
}

// Texts of every sort: bracket soup, blank runs, digits, letters and bytes
// no user types. Each text draws its own mix, so some are mostly brackets
// and some mostly blanks.
std::string randomSoup(std::mt19937 &rng) {
    static const std::string kinds[] = {"(",          ")",          " ",
                                        "0123456789", "abxyzAX$+-", std::string(",;.\t\r\0\x7f\x80\xff", 9)};
    int weight[6];
    int total = 0;
    for (int &w : weight) total += (w = static_cast<int>(rng() % 6));
    if (total == 0) return {};
    static const size_t lengths[] = {4, 12, 40, 200};
    const size_t length = rng() % (lengths[rng() % 4] + 1);
    std::string t;
    for (size_t i = 0; i < length; ++i) {
        int pick = static_cast<int>(rng() % static_cast<unsigned>(total));
        int k = 0;
        while (pick >= weight[k]) pick -= weight[k++];
        t += kinds[k][rng() % kinds[k].size()];
    }
    return t;
}

// Texts shaped like answers: cycles of small points with blanks doubled,
// missing or replaced, now and then a stray character, a third digit or 0.
std::string randomAnswer(std::mt19937 &rng) {
    static const char *gaps[] = {"", " ", " ", "  ", "   ", ",", ", ", "x"};
    auto gap = [&] { return std::string(gaps[rng() % 8]); };
    std::string t = rng() % 4 == 0 ? gap() : std::string();
    const int cycles = static_cast<int>(rng() % 5);
    for (int c = 0; c < cycles; ++c) {
        t += "(" + gap();
        const int points = static_cast<int>(rng() % 5);
        for (int k = 0; k < points; ++k) {
            if (k > 0) t += rng() % 6 == 0 ? gap() : std::string(" ");
            t += std::to_string(rng() % 20 == 0 ? rng() % 1000 : rng() % 13);
        }
        t += gap() + ")";
        if (rng() % 3 == 0) t += gap();
    }
    return t;
}

std::string randomText(std::mt19937 &rng) { return rng() % 2 ? randomSoup(rng) : randomAnswer(rng); }

void expectSameParse(std::string_view text, int32_t generator, int32_t cycles, int32_t degree) {
    std::string expectedError, actualError;
    ParsedGenerator expected, actual;
    try {
        expected = referenceParseCycles(text, generator, cycles, degree);
    } catch (const ConversionError &e) {
        expectedError = "error " + e.rejected();
    }
    try {
        actual = ParseCycles(text, generator, cycles, degree);
    } catch (const ConversionError &e) {
        actualError = "error " + e.rejected();
    }
    ASSERT_EQ(actualError, expectedError);
    EXPECT_EQ(actual.image, expected.image);
    EXPECT_EQ(actual.imageText, expected.imageText);
    EXPECT_EQ(actual.memoLine, expected.memoLine);
    EXPECT_EQ(actual.messages, expected.messages);
    EXPECT_EQ(actual.rejected, expected.rejected);
    EXPECT_EQ(actual.valResult, expected.valResult);
    EXPECT_EQ(actual.valCode, expected.valCode);
}

struct Layout {
    std::string text;
    std::vector<int32_t> open, close;
};

Layout normalizedLayout(const std::string &typed) {
    Layout l{typed, {}, {}};
    BracketScan scan = ScanBrackets(l.text);
    NormalizeSpacing(l.text, scan);
    EXPECT_EQ(scan.CurLen, static_cast<int32_t>(l.text.size()));
    l.open = std::move(scan.OpenPos);
    l.close = std::move(scan.ClosePos);
    return l;
}

// Names the first place where two long results part, instead of printing
// both of them whole.
template <class Seq>
std::string firstDifference(const Seq &got, const Seq &want) {
    const size_t n = std::min(got.size(), want.size());
    for (size_t i = 0; i < n; ++i)
        if (got[i] != want[i]) return "differ at " + std::to_string(i);
    if (got.size() == want.size()) return {};
    return "lengths " + std::to_string(got.size()) + " and " + std::to_string(want.size());
}

// Cycles that alternate keep their positions in step: the k-th cycle of
// width w starts at (k-1)(w+1)+1.
Layout repeatedLayout(const std::string &cycle, int32_t count) {
    Layout l;
    const int32_t w = static_cast<int32_t>(cycle.size());
    l.open = l.close = {count};
    for (int32_t k = 1; k <= count; ++k) {
        l.text += (k > 1 ? " " : "") + cycle;
        l.open.push_back((k - 1) * (w + 1) + 1);
        l.close.push_back((k - 1) * (w + 1) + w);
    }
    return l;
}

// Nested brackets are no cycles: the positions drift from the middle on,
// and most ")" come out in pairs.
Layout nestedLayout(int32_t depth) {
    Layout l;
    for (int32_t k = 0; k < depth; ++k) l.text += "( ";
    l.text += depth > 1 && depth % 2 == 1 ? "))" : ")";
    for (int32_t k = 0; k < (depth - 2) / 2; ++k) l.text += " ))";
    if (depth > 1) l.text += " )";
    const int32_t h = std::min(depth, (depth + 1) / 2 + 1);
    const int32_t g = (depth + 1) / 2;
    l.open = l.close = {depth};
    for (int32_t k = 1; k <= depth; ++k) {
        l.open.push_back(k <= h ? 2 * k - 1 : 2 * h - 1 + 3 * (k - h));
        l.close.push_back(k <= g ? 2 * k + depth : 2 * g + depth + 3 * (k - g));
    }
    return l;
}

}  // namespace

TEST(ScanBrackets, CountsAndPositions) {
    BracketScan s = ScanBrackets("(1 2)(3");
    EXPECT_EQ(s.OpenCount, 2);
    EXPECT_EQ(s.CloseCount, 1);
    EXPECT_EQ(s.OpenPos, (std::vector<int32_t>{2, 1, 6}));
    EXPECT_EQ(s.ClosePos, (std::vector<int32_t>{1, 5}));
    BracketScan empty = ScanBrackets("");
    EXPECT_EQ(empty.OpenCount, 0);
    EXPECT_EQ(empty.OpenPos, std::vector<int32_t>{0});
}

TEST(NormalizeSpacing, GivesTheFixedLayout) {
    const std::pair<const char *, const char *> cases[] = {
        {"(1·2·4)(3·7·5·6)", "(·1·2·4·)·(·3·7·5·6·)"},
        {"(1·2)(3·4)(5·6)", "(·1·2·)·(·3·4·)·(·5·6·)"},
        {"(1··2)", "(·1·2·)"},
        {"(1···2···3)", "(·1·2·3·)"},
        {"(1·2)··(3·4)", "(·1·2·)·(·3·4·)"},
        {"(1·2·)(3·4·)", "(·1·2·)·(·3·4·)"},
        {"(·1·2·)", "(·1·2·)"},
        {"·(1·2)", "·(·1·2·)"},
        {"··(1·2)", "··(·1·2·)"},
        {"(1·2)··", "(·1·2·)··"},
        {"(1·2)···", "(·1·2·)·"},
        {"(1··2)··", "(·1·2·)·"},
        {"···(1·2)", "··(·1·2·)"},
        {"()", "(·)"},
        {"(1,2,3)", "(·1,2,3·)"},
        {"", ""},
        {")(", ")(·"},
    };
    for (const auto &[typed, expected] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(normalized(b(typed)), b(expected));
    }
}

TEST(NormalizeSpacing, KeepsBracketPositionsInStep) {
    std::string t = b("(1·2·4)(3·7·5·6)");
    BracketScan scan = ScanBrackets(t);
    NormalizeSpacing(t, scan);
    EXPECT_EQ(scan.OpenPos, (std::vector<int32_t>{2, 1, 11}));
    EXPECT_EQ(scan.ClosePos, (std::vector<int32_t>{2, 9, 21}));
    EXPECT_EQ(scan.CurLen, 21);
}

TEST(NormalizeSpacing, SameAsTheReferenceOnRandomTexts) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 40000; ++round) {
        const std::string typed = randomText(rng);
        std::string expectedText = typed, actualText = typed;
        BracketScan expected = ScanBrackets(typed);
        BracketScan actual = expected;
        referenceNormalizeSpacing(expectedText, expected);
        NormalizeSpacing(actualText, actual);
        SCOPED_TRACE('"' + typed + '"');
        ASSERT_EQ(actualText, expectedText);
        ASSERT_EQ(actual.OpenPos, expected.OpenPos);
        ASSERT_EQ(actual.ClosePos, expected.ClosePos);
        ASSERT_EQ(actual.CurLen, expected.CurLen);
        ASSERT_EQ(actual.OpenCount, expected.OpenCount);
        ASSERT_EQ(actual.CloseCount, expected.CloseCount);
    }
}

struct ParseCase {
    const char *text;  // normalised already, "·" = blank
    int32_t degree;
    std::vector<int32_t> images;
    int rangeMessages;
    int duplicateMessages;
};

TEST(ParseCycles, ReadsTheDocumentedExamples) {
    const ParseCase cases[] = {
        {"(·1·2·4·)·(·3·7·5·6·)", 7, images({2, 4, 7, 1, 6, 3, 5}), 0, 0},
        {"(·9·10·)", 10, images({1, 2, 3, 4, 5, 6, 7, 8, 10, 9}), 0, 0},
        {"(·3·5·4·10·)·(·6·10·)", 10, images({1, 2, 5, 10, 4, 10, 7, 8, 9, 6}), 0, 1},
        {"(·1·4·)·(·2·4·)·(·3·4·)", 4, images({4, 4, 4, 3}), 0, 2},
        {"(·12·5·)", 10, images({1, 2, 3, 4, 12, 6, 7, 8, 9, 10}), 1, 0},
        {"(·1·12·)·(·2·12·)", 10, images({12, 12, 3, 4, 5, 6, 7, 8, 9, 10}), 1, 1},
        {"(·1·2·)", 1, images({2}), 1, 0},
        {"(·1·2·1·)", 3, images({1, 1, 3}), 0, 1},
        {"(·1·2·)·(·1·2·)", 3, images({2, 1, 3}), 0, 0},
        {"(·1,2,3·)", 3, images({2, 3, 1}), 0, 0},
        {"(·1,·2·)", 3, images({2, 1, 3}), 0, 0},
        {"", 3, images({1, 2, 3}), 0, 0},
        {"(·1·2·)x(·3·4·)", 4, images({2, 1, 4, 3}), 0, 0},
        {"(·2·1·)·(·3·1·)", 3, images({3, 1, 1}), 0, 1},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = b(c.text);
        const int32_t cycles = static_cast<int32_t>(std::count(text.begin(), text.end(), '('));
        ParsedGenerator r = ParseCycles(text, 1, cycles, c.degree);
        EXPECT_EQ(r.image, c.images);
        int range = 0, duplicate = 0;
        for (const std::string &m : r.messages) {
            range += m.find("größer als PGrad") != std::string::npos;
            duplicate += m.find("doppelt vorhanden") != std::string::npos;
        }
        EXPECT_EQ(range, c.rangeMessages);
        EXPECT_EQ(duplicate, c.duplicateMessages);
        EXPECT_EQ(r.rejected, c.rangeMessages + c.duplicateMessages > 0);
        EXPECT_EQ(static_cast<int>(r.messages.size()), c.rangeMessages + c.duplicateMessages);
    }
}

TEST(ParseCycles, MemoLineAndMessageTexts) {
    ParsedGenerator r = ParseCycles(b("(·1·2·4·)·(·3·7·5·6·)"), 1, 2, 7);
    EXPECT_EQ(r.memoLine, b("Perm(1)··=··{·2,·4,·7,·1,·6,·3,·5·}"));
    ParsedGenerator range = ParseCycles(b("(·12·5·)"), 3, 1, 10);
    ASSERT_EQ(range.messages.size(), 1u);
    EXPECT_EQ(range.messages[0], "Das 5-te Element der 3\r-ten Permutation ist größer als PGrad !!");
    ParsedGenerator dup = ParseCycles(b("(·1·2·1·)"), 2, 1, 3);
    ASSERT_EQ(dup.messages.size(), 1u);
    EXPECT_EQ(dup.messages[0], "Ein Element der 2-ten Permutation\r ist doppelt vorhanden  - also keine HPD !!");
    // The equal images stand in the last two places.
    ParsedGenerator last = ParseCycles(b("(·2·1·)·(·3·1·)"), 1, 2, 3);
    EXPECT_EQ(last.imageText, b("{·3,·1,·1·}"));
    EXPECT_EQ(last.memoLine, b("Perm(1)··=··{·3,·1,·1·}"));
    ASSERT_EQ(last.messages.size(), 1u);
    EXPECT_EQ(last.messages[0], "Ein Element der 1-ten Permutation\r ist doppelt vorhanden  - also keine HPD !!");
}

TEST(ParseCycles, ConversionErrorWhenTheFirstPointIsNoNumber) {
    for (const char *text : {"(·)", "(·1·2·)·x·(·3·4·)", "(·a·2·)", "(·1·2"}) {
        SCOPED_TRACE(text);
        const std::string t = b(text);
        const int32_t cycles = static_cast<int32_t>(std::count(t.begin(), t.end(), '('));
        EXPECT_THROW(ParseCycles(t, 1, cycles, 5), ConversionError);
    }
}

// Texts the fixed-offset reader would read as another permutation than the
// one written are refused, with one message naming the generator.
TEST(ParseCycles, RefusesWhatItWouldMisread) {
    const std::pair<const char *, const char *> cases[] = {
        {"(·100·2·)", "mehr als zwei Ziffern"},
        {"·(12·3)", "nicht lesbar"},
        {"(·1,·12·)", "nicht lesbar"},
        {"(·1·0·)", "Punkt 0"},
        {"(·12·15·)", "außerhalb von 1 bis PGrad"},
        {"(·1·a·2·)", "nicht lesbar"},
    };
    for (const auto &[typed, reason] : cases) {
        SCOPED_TRACE(typed);
        ParsedGenerator r = parseTyped(b(typed), 10, 4);
        EXPECT_TRUE(r.rejected);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_NE(r.messages[0].find(reason), std::string::npos) << r.messages[0];
        EXPECT_NE(r.messages[0].find('4'), std::string::npos);
    }
}

TEST(ParseCycles, OneLeadingBlankStillReadsOneDigitPoints) {
    ParsedGenerator r = parseTyped(b("·(1·3)"), 4);
    EXPECT_FALSE(r.rejected);
    EXPECT_EQ(r.image, images({3, 2, 1, 4}));
}

TEST(ParseCycles, SameAsTheReferenceOnRandomTexts) {
    std::mt19937 rng(20240612);
    static const int32_t degrees[] = {0, 1, 2, 3, 4, 7, 10, 12, 99};
    for (int round = 0; round < 40000; ++round) {
        std::string text = randomText(rng);
        BracketScan scan = ScanBrackets(text);
        // Mostly as task 1 hands them over; the rest tests the reader alone.
        if (rng() % 4 != 0) NormalizeSpacing(text, scan);
        int32_t cycles = scan.OpenCount;
        if (rng() % 8 == 0) cycles = static_cast<int32_t>(rng() % static_cast<unsigned>(cycles + 2));
        const int32_t generator = 1 + static_cast<int32_t>(rng() % 12);
        const int32_t degree = degrees[rng() % std::size(degrees)];
        SCOPED_TRACE('"' + text + "\" cycles " + std::to_string(cycles) + ", degree " + std::to_string(degree));
        expectSameParse(text, generator, cycles, degree);
        if (HasFailure()) return;
    }
}

// A step that grows with the square of the length would take minutes here.
TEST(Notation, MegabyteAnswersOfEachKind) {
    {
        const Layout got = normalizedLayout([] {
            std::string t;
            for (int k = 0; k < 500'000; ++k) t += "()";
            return t;
        }());
        const Layout want = repeatedLayout("( )", 500'000);
        EXPECT_EQ(firstDifference(got.text, want.text), "");
        EXPECT_EQ(firstDifference(got.open, want.open), "");
        EXPECT_EQ(firstDifference(got.close, want.close), "");
        EXPECT_THROW(ParseCycles(got.text, 1, 500'000, 5), ConversionError);
    }
    {
        // The closed form of the drift is checked on small depths first.
        for (int32_t depth = 1; depth <= 40; ++depth) {
            const size_t d = static_cast<size_t>(depth);
            std::string text = std::string(d, '(') + std::string(d, ')');
            BracketScan scan = ScanBrackets(text);
            referenceNormalizeSpacing(text, scan);
            const Layout want = nestedLayout(depth);
            ASSERT_EQ(text, want.text) << depth;
            ASSERT_EQ(scan.OpenPos, want.open) << depth;
            ASSERT_EQ(scan.ClosePos, want.close) << depth;
        }
        const Layout got = normalizedLayout(std::string(500'000, '(') + std::string(500'000, ')'));
        const Layout want = nestedLayout(500'000);
        EXPECT_EQ(firstDifference(got.text, want.text), "");
        EXPECT_EQ(firstDifference(got.open, want.open), "");
        EXPECT_EQ(firstDifference(got.close, want.close), "");
        EXPECT_THROW(ParseCycles(got.text, 1, 500'000, 5), ConversionError);
    }
    {
        const Layout got = normalizedLayout([] {
            std::string t;
            for (int k = 0; k < 200'000; ++k) t += "(1 2)";
            return t;
        }());
        const Layout want = repeatedLayout("( 1 2 )", 200'000);
        EXPECT_EQ(firstDifference(got.text, want.text), "");
        EXPECT_EQ(firstDifference(got.open, want.open), "");
        EXPECT_EQ(firstDifference(got.close, want.close), "");
        const ParsedGenerator r = ParseCycles(got.text, 1, 200'000, 2);
        EXPECT_EQ(r.image, images({2, 1}));
        EXPECT_EQ(r.memoLine, b("Perm(1)··=··{·2,·1·}"));
        EXPECT_TRUE(r.messages.empty());
        EXPECT_EQ(r.valResult, 2);
    }
    {
        // Every run of blanks shrinks, the last one too, since blanks went before it.
        const Layout got = normalizedLayout([] {
            std::string t;
            for (int k = 0; k < 80'000; ++k) t += b("(··1···2··)··");
            return t;
        }());
        const Layout want = repeatedLayout("( 1 2 )", 80'000);
        EXPECT_EQ(firstDifference(got.text, want.text + " "), "");
        EXPECT_EQ(firstDifference(got.open, want.open), "");
        EXPECT_EQ(firstDifference(got.close, want.close), "");
    }
}

TEST(FormatHPD, WritesCyclesFromTheirSmallestPoint) {
    struct Case {
        std::vector<int32_t> images;
        const char *text;
    };
    const Case cases[] = {
        {images({2, 4, 7, 1, 6, 3, 5}), "·(·1·2·4·)·(·3·7·5·6·)"},
        {images({3, 1, 2, 5, 4}), "·(·1·3·2·)·(·4·5·)"},
        {images({1, 2, 3, 4, 5, 6, 7, 8, 10, 9}), "·(·9·10·)"},
        {images({1}), "(·1·)"},
        {images({1, 2, 3}), "(·1·)"},
    };
    for (const Case &c : cases) {
        std::vector<int32_t> p = c.images;
        const int32_t degree = static_cast<int32_t>(p.size() - 1);
        std::vector<uint8_t> bytes(p.begin(), p.end());
        EXPECT_EQ(FormatHPD(bytes.data(), degree), b(c.text));
        EXPECT_EQ(FormatHPD(p, degree), b(c.text));
    }
}

TEST(ImageKey, FixedWidthFields) {
    std::vector<int32_t> p = images({2, 3, 1, 4});
    EXPECT_EQ(EncodeImageKey(p, 4), b("·2·3·1·4"));
    std::vector<int32_t> t = images({1, 2, 3, 4, 5, 6, 7, 8, 10, 9});
    const std::string key = EncodeImageKey(t, 10);
    EXPECT_EQ(key, b("·1·2·3·4·5·6·7·810·9"));
    std::vector<int32_t> back(11, 0);
    DecodeImageKey(key, back, 10);
    EXPECT_EQ(back, t);
}

// What the program writes, the user can type back: format, then scan,
// normalise and parse give the same permutation, for every degree.
TEST(Notation, RoundTripOverRandomPermutations) {
    std::mt19937 rng(20261215);
    for (int round = 0; round < 3000; ++round) {
        const int32_t degree = 1 + static_cast<int32_t>(rng() % 99);
        std::vector<int32_t> p(static_cast<size_t>(degree) + 1);
        std::iota(p.begin(), p.end(), 0);
        std::shuffle(p.begin() + 1, p.end(), rng);
        const std::vector<int32_t> original = p;

        std::vector<int32_t> marked = p;
        const std::string text = FormatHPD(marked, degree);
        for (int32_t i = 1; i <= degree; ++i) {
            if (original[static_cast<size_t>(i)] != i) {
                EXPECT_LT(marked[static_cast<size_t>(i)], 0);
            }
        }

        const std::string key = EncodeImageKey(original, degree);
        ASSERT_EQ(key.size(), static_cast<size_t>(2 * degree));
        std::vector<int32_t> decoded(static_cast<size_t>(degree) + 1, 0);
        DecodeImageKey(key, decoded, degree);
        ASSERT_EQ(decoded, original);

        const bool identity = text == "( 1 )";
        ParsedGenerator r = parseTyped(identity ? std::string() : text, degree);
        ASSERT_FALSE(r.rejected) << text;
        ASSERT_EQ(r.image, original) << text;
    }
}
