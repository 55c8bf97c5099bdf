#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <regex>

#include "notation/brackets.h"
#include "notation/conversions.h"
#include "notation/cycleformat.h"
#include "notation/cycleparser.h"
#include "testkit/reference_spacing.h"
#include "testkit/text.h"

using namespace zyk;
using zyk::testing::b;

namespace {

// The rewrite and the reader as they were when every blank moved the rest
// of the text: the linear versions must give the same for any text,
// including the drift of the positions when brackets do not alternate.
namespace reference {

// The old blank rewrite is the one the fuzzer also holds the linear one to.
void referenceNormalizeSpacing(std::string &text, BracketScan &scan) { zyk::reference::NormalizeSpacing(text, scan); }

// What a generator text means, found a second way: the reader's fixed
// offsets taken literally from the layout's definition, and what the user
// wrote found with a regular expression.
struct Reading {
    std::vector<int32_t> image;
    std::string imageText;
    std::vector<CycleFault> faults;
    int32_t abovePoint = 0;
    std::string token;
};

// Character p (from 1) of s, or -1 past its end.
int at(std::string_view s, long p) {
    return p >= 1 && p <= static_cast<long>(s.size()) ? static_cast<unsigned char>(s[static_cast<size_t>(p - 1)]) : -1;
}
bool digitAt(std::string_view s, long p) { return at(s, p) >= '0' && at(s, p) <= '9'; }

// One or two characters from q on, then q moves past them and one blank.
std::string tokenAt(std::string_view cycle, long &q) {
    std::string token;
    if (at(cycle, q) >= 0) token += static_cast<char>(at(cycle, q));
    if (digitAt(cycle, q + 1)) {
        token += static_cast<char>(at(cycle, q + 1));
        q += 3;
    } else {
        q += 2;
    }
    return token;
}

// The numbers written after the first "(", -1 for one of three digits or more.
std::vector<long long> written(std::string_view cycle) {
    const size_t open = cycle.find('(');
    const std::string inside(cycle.substr(open == std::string_view::npos ? 0 : open + 1));
    static const std::regex number("[0-9]+");
    std::vector<long long> out;
    for (auto it = std::sregex_iterator(inside.begin(), inside.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(it->length() > 2 ? -1 : std::stoll(it->str()));
    return out;
}

Reading referenceParseCycles(std::string_view text, int32_t cycles, int32_t degree) {
    Reading r;
    const long n = std::max(degree, 0);
    r.image.assign(static_cast<size_t>(n + 1), 0);
    auto store = [&](long point, int32_t value) {
        if (point >= 1 && point <= n) r.image[static_cast<size_t>(point)] = value;
    };
    std::optional<CycleFault> misread;
    auto note = [&](CycleFault f) {
        if (!misread || f < *misread) misread = f;
    };

    std::string rest(text);
    for (int32_t k = 1; k <= cycles; ++k) {
        const size_t close = rest.find(')');
        const long e = close == std::string::npos ? 0 : static_cast<long>(close + 1);
        const std::string_view cycle = std::string_view(rest).substr(0, static_cast<size_t>(e));
        long q = 3;
        std::string token = tokenAt(cycle, q);
        int32_t first = 0;
        try {
            first = StrToInt(token);
        } catch (const ConversionError &) {
            r.faults = {CycleFault::NotANumber};
            r.token = token;
            return r;
        }
        std::vector<long long> read{first};
        long current = first;
        while (q < e - 1) {
            const int32_t v = Val(tokenAt(cycle, q)).value;
            store(current, v);
            current = v;
            read.push_back(v);
        }
        store(current, first);

        const std::vector<long long> w = written(cycle);
        if (std::find(w.begin(), w.end(), -1) != w.end())
            note(CycleFault::TooManyDigits);
        else if (w != read)
            note(CycleFault::Shifted);
        if (std::find(read.begin(), read.end(), 0) != read.end()) note(CycleFault::ZeroPoint);
        if (std::none_of(read.begin(), read.end(), [&](long long p) { return p >= 1 && p <= n; }))
            note(CycleFault::OutsideDegree);
        if (k < cycles) rest.erase(0, std::min(rest.size(), static_cast<size_t>(e + 1)));
    }

    for (long p = 1; p <= n; ++p)
        if (r.image[static_cast<size_t>(p)] < 1) r.image[static_cast<size_t>(p)] = static_cast<int32_t>(p);
    r.imageText = "{ ";
    for (long p = 1; p <= n; ++p) r.imageText += (p > 1 ? ", " : "") + std::to_string(r.image[static_cast<size_t>(p)]);
    r.imageText += " }";
    if (misread) {
        r.faults = {*misread};
        return r;
    }
    for (long p = 1; p <= n; ++p) {
        if (r.image[static_cast<size_t>(p)] > n) {
            r.faults.push_back(CycleFault::AboveDegree);
            r.abovePoint = static_cast<int32_t>(p);
            break;
        }
    }
    // Equal images: every one but the last is a repetition.
    std::map<int32_t, int> count;
    for (long p = 1; p <= n; ++p) ++count[r.image[static_cast<size_t>(p)]];
    for (const auto &[image, times] : count)
        for (int k = 1; k < times; ++k) r.faults.push_back(CycleFault::Repeated);
    return r;
}

}  // namespace reference

using reference::Reading;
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

ParsedGenerator parseTyped(const std::string &typed, int32_t degree) {
    std::string t = typed;
    BracketScan scan = ScanBrackets(t);
    NormalizeSpacing(t, scan);
    return ParseCycles(t, scan.OpenCount, degree);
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

std::vector<CycleFault> faultsOf(const ParsedGenerator &r) {
    std::vector<CycleFault> faults;
    for (const CycleError &e : r.errors) faults.push_back(e.fault);
    return faults;
}

void expectSameParse(std::string_view text, int32_t cycles, int32_t degree) {
    const Reading expected = referenceParseCycles(text, cycles, degree);
    const ParsedGenerator actual = ParseCycles(text, cycles, degree);
    ASSERT_EQ(faultsOf(actual), expected.faults);
    if (expected.faults == std::vector{CycleFault::NotANumber}) {
        EXPECT_EQ(actual.errors[0].token, expected.token);
        return;
    }
    EXPECT_EQ(actual.image, expected.image);
    EXPECT_EQ(actual.imageText, expected.imageText);
    for (const CycleError &e : actual.errors) {
        if (e.fault == CycleFault::AboveDegree) {
            EXPECT_EQ(e.point, expected.abovePoint);
        }
        // Every error points into the text, or nowhere for a fixed point.
        EXPECT_GE(e.position, 0);
        EXPECT_LE(e.position, static_cast<int32_t>(text.size()));
    }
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
        ParsedGenerator r = ParseCycles(text, cycles, c.degree);
        EXPECT_EQ(r.image, c.images);
        const std::vector<CycleFault> faults = faultsOf(r);
        EXPECT_EQ(std::count(faults.begin(), faults.end(), CycleFault::AboveDegree), c.rangeMessages);
        EXPECT_EQ(std::count(faults.begin(), faults.end(), CycleFault::Repeated), c.duplicateMessages);
        EXPECT_EQ(r.Rejected(), c.rangeMessages + c.duplicateMessages > 0);
        EXPECT_EQ(static_cast<int>(faults.size()), c.rangeMessages + c.duplicateMessages);
    }
}

// Each error names the point and the character where it shows.
TEST(ParseCycles, ErrorsNameWhereTheyShow) {
    struct Case {
        const char *text;  // as typed, "·" = blank
        int32_t degree;
        CycleFault fault;
        int32_t position;  // in the normalised text
        int32_t point;
    };
    const Case cases[] = {
        {"(12·5)", 10, CycleFault::AboveDegree, 3, 5},       // "( 12 5 )": 5's image 12 was read at 3
        {"(1·2·1)", 3, CycleFault::Repeated, 3, 0},          // 1's image 1 (from 7) repeats 2's image 1 (from 3)
        {"(1·2)(3·1)", 3, CycleFault::Repeated, 3, 0},       // 2's image 1 (from 3) comes again as 3's
        {"(·100·2·)", 10, CycleFault::TooManyDigits, 3, 0},  // the long point itself
        {"(1·0)", 10, CycleFault::ZeroPoint, 5, 0},
        {"(1·2)(12·15)", 10, CycleFault::OutsideDegree, 9, 0},  // the second cycle's "("
        {"(1·a·2)", 10, CycleFault::Shifted, 5, 0},             // the first point read otherwise than written
        {"(1·2)(x·3)", 10, CycleFault::NotANumber, 11, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedGenerator r = parseTyped(b(c.text), c.degree);
        ASSERT_FALSE(r.errors.empty());
        const CycleError &e = r.errors.front();
        EXPECT_EQ(e.fault, c.fault);
        EXPECT_EQ(e.position, c.position) << normalized(b(c.text));
        EXPECT_EQ(e.point, c.point);
    }
    const ParsedGenerator none = parseTyped(b("(x·2)"), 5);
    ASSERT_EQ(none.errors.size(), 1u);
    EXPECT_EQ(none.errors[0].token, "x");
}

TEST(ParseCycles, ImageText) {
    EXPECT_EQ(ParseCycles(b("(·1·2·4·)·(·3·7·5·6·)"), 2, 7).imageText, b("{·2,·4,·7,·1,·6,·3,·5·}"));
    // The equal images stand in the last two places.
    const ParsedGenerator last = ParseCycles(b("(·2·1·)·(·3·1·)"), 2, 3);
    EXPECT_EQ(last.imageText, b("{·3,·1,·1·}"));
    EXPECT_EQ(faultsOf(last), std::vector{CycleFault::Repeated});
}

TEST(ParseCycles, NotANumberWhenTheFirstPointIsNoNumber) {
    for (const char *text : {"(·)", "(·1·2·)·x·(·3·4·)", "(·a·2·)", "(·1·2"}) {
        SCOPED_TRACE(text);
        const std::string t = b(text);
        const int32_t cycles = static_cast<int32_t>(std::count(t.begin(), t.end(), '('));
        EXPECT_EQ(faultsOf(ParseCycles(t, cycles, 5)), std::vector{CycleFault::NotANumber});
    }
}

// Texts the fixed-offset reader would read as another permutation than the
// one written are refused, with one error.
TEST(ParseCycles, RefusesWhatItWouldMisread) {
    const std::pair<const char *, CycleFault> cases[] = {
        {"(·100·2·)", CycleFault::TooManyDigits}, {"·(12·3)", CycleFault::Shifted},
        {"(·1,·12·)", CycleFault::Shifted},       {"(·1·0·)", CycleFault::ZeroPoint},
        {"(·12·15·)", CycleFault::OutsideDegree}, {"(·1·a·2·)", CycleFault::Shifted},
    };
    for (const auto &[typed, fault] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(faultsOf(parseTyped(b(typed), 10)), std::vector{fault});
    }
}

TEST(ParseCycles, OneLeadingBlankStillReadsOneDigitPoints) {
    ParsedGenerator r = parseTyped(b("·(1·3)"), 4);
    EXPECT_FALSE(r.Rejected());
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
        const int32_t degree = degrees[rng() % std::size(degrees)];
        SCOPED_TRACE('"' + text + "\" cycles " + std::to_string(cycles) + ", degree " + std::to_string(degree));
        expectSameParse(text, cycles, degree);
        if (HasFailure()) return;
    }
}

// What the reader passes over unread is refused before anything else; a
// point named twice in one cycle where no other fault shows. The rest of
// the grammar reads as before.
TEST(ParseCheckedCycles, RefusesTextOutsideAndPointsNamedTwice) {
    struct Case {
        const char *typed;  // "·" = blank
        std::vector<CycleFault> faults;
        std::vector<int32_t> image;  // checked where not empty
    };
    const std::vector<int32_t> identity = images({1, 2, 3, 4});
    const Case cases[] = {
        {"abc", {CycleFault::TextOutside}, identity},
        {"1·2·3", {CycleFault::TextOutside}, identity},
        {"4", {CycleFault::TextOutside}, identity},
        {"(1·2)x", {CycleFault::TextOutside}, images({2, 1, 3, 4})},
        {"(1·2)x(3·4)", {CycleFault::TextOutside}, images({2, 1, 4, 3})},
        {"(1·2)·x·(3·4)", {CycleFault::TextOutside}, images({2, 1, 4, 3})},  // once the conversion error
        {"(·)x", {CycleFault::TextOutside}, identity},
        {"(1·1)", {CycleFault::PointTwice}, identity},
        {"(1,1)", {CycleFault::PointTwice}, identity},
        {"(1·2·2)", {CycleFault::PointTwice}, images({2, 1, 3, 4})},  // the reader alone makes it (1 2)
        {"(1·2·1)", {CycleFault::Repeated}, {}},                      // the duplicate keeps its own message
        {"(1·2)(1·2)", {}, images({2, 1, 3, 4})},
        {"", {}, identity},
        {"(·1·)", {}, identity},
        {"(1·2)···(3·4)··", {}, images({2, 1, 4, 3})},
        {"(1,2,3)", {}, images({2, 3, 1, 4})},
        {"(·)", {CycleFault::NotANumber}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        std::string text = b(c.typed);
        BracketScan scan = ScanBrackets(text);
        NormalizeSpacing(text, scan);
        const ParsedGenerator r = ParseCheckedCycles(text, scan.OpenCount, 4);
        EXPECT_EQ(faultsOf(r), c.faults);
        if (!c.image.empty()) {
            EXPECT_EQ(r.image, c.image);
        }
        if (!c.faults.empty() && c.faults.front() != CycleFault::NotANumber) {
            EXPECT_FALSE(r.imageText.empty());
        }
    }
    // The position names the first character outside, in the normalised text.
    EXPECT_EQ(ParseCheckedCycles("( 1 2 )x", 1, 4).errors.at(0).position, 8);
    EXPECT_EQ(TextOutsideCycles("( 1 2 ) ( 3 )"), 0);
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
        EXPECT_EQ(faultsOf(ParseCycles(got.text, 500'000, 5)), std::vector{CycleFault::NotANumber});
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
        EXPECT_EQ(faultsOf(ParseCycles(got.text, 500'000, 5)), std::vector{CycleFault::NotANumber});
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
        const ParsedGenerator r = ParseCycles(got.text, 200'000, 2);
        EXPECT_EQ(r.image, images({2, 1}));
        EXPECT_EQ(r.imageText, b("{·2,·1·}"));
        EXPECT_TRUE(r.errors.empty());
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

        const bool identity = text == "( 1 )";
        ParsedGenerator r = parseTyped(identity ? std::string() : text, degree);
        ASSERT_FALSE(r.Rejected()) << text;
        ASSERT_EQ(r.image, original) << text;
    }
}

// Found by the fuzzer: a cycle whose first point is no number and that runs
// into the end of the text; the place named must still lie in the text.
TEST(ParseCycles, NotANumberAtTheEndNamesAPlaceInTheText) {
    std::string text =
        "(099 \a1\xd5\xd6"
        "8\xcf ())";
    BracketScan scan = ScanBrackets(text);
    ASSERT_EQ(scan.OpenCount, scan.CloseCount);
    NormalizeSpacing(text, scan);
    const ParsedGenerator r = ParseCycles(text, scan.OpenCount, 10);
    ASSERT_TRUE(r.Rejected());
    for (const CycleError &e : r.errors) {
        EXPECT_GE(e.position, 0);
        EXPECT_LE(e.position, static_cast<int32_t>(text.size()));
    }
}
