// The replay driver's dumps and verbs: the JSON it writes has the agreed
// shape, and the exchange's verbs reach the exchange.
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>

#include "action/orbits.h"
#include "actionwin/actionwindow.h"
#include "latticewin/latticewindow.h"
#include "library/namedgroups.h"
#include "librarywin/groupexchange.h"
#include "librarywin/libraryasker.h"
#include "pictures/cosetorder.h"
#include "pictures/cyclegraph.h"
#include "pictures/picturegraphs.h"
#include "structure/naming.h"
#include "subgroup/subgroupgen.h"
#include "testkit/groups.h"
#include "testkit/perms.h"
#include "tools/replay/dumps/actiondump.h"
#include "tools/replay/dumps/exchangeverbs.h"
#include "tools/replay/dumps/latticejson.h"
#include "tools/replay/dumps/picturedump.h"
#include "tools/replay/dumps/structuredump.h"

using namespace zyk;

namespace {

// Answers each question with nothing (nullopt or an empty path), so a verb under test can never
// block on a dialog. Messages are kept instead of shown, which lets a test count them afterwards.
class ScriptedAsker : public LibraryAsker {
public:
    QStringList messages;
    std::optional<QString> AskText(const QString &) override { return std::nullopt; }
    std::optional<int> AskChoice(const QString &, const QStringList &) override { return std::nullopt; }
    void ShowMessage(const QString &text) override { messages << text; }
    QString AskOpenPath(const QString &) override { return QString(); }
    QString AskSavePath(const QString &) override { return QString(); }
};

// Plays the application around the exchange. A test sets G or clipboard before a verb and reads
// entered or clipboard after it, because the hooks work directly on these fields.
struct Window {
    std::vector<zyk::GroupText> entered;
    std::optional<zyk::GroupText> G;
    QString clipboard;

    // The lambdas capture this, so the Window must stay where it is and outlive the exchange built
    // from its hooks.
    GroupExchange::Hooks hooks() {
        GroupExchange::Hooks h;
        h.enterGroup = [this](const zyk::GroupText &g) { entered.push_back(g); };
        h.currentGroup = [this] { return G; };
        h.readClipboard = [this] { return clipboard; };
        h.writeClipboard = [this](const QString &t) { clipboard = t; };
        return h;
    }
};

// The dumped subgroups judged on the permutations themselves, not on the
// program's table: closure, normality, intersections and the orders the
// published families have.
class Judge {
public:
    // Copies the elements 1..OrdG out of the group's permutation table and builds the lookup both
    // ways, number to permutation and back. Slot 0 of perms_ stays empty so that element numbers
    // index it directly.
    explicit Judge(const zyk::BaseGroup &G) : G_(G) {
        perms_.resize(static_cast<size_t>(G.OrdG) + 1);
        for (int32_t k = 1; k <= G.OrdG; ++k) {
            // The leading 0 fills index 0, so entry i belongs to point i, points counting from 1.
            zyk::testing::Perm p{0};
            for (int32_t i = 1; i <= G.PGrad; ++i) p.push_back(G.ElemPerm.Row(k)[i]);
            // The map must take its copy of p before the next line moves it away.
            number_[p] = k;
            perms_[static_cast<size_t>(k)] = std::move(p);
        }
    }

    // Multiplies as permutations and looks the result up again. at() throws when the result is no
    // listed element, so an element list that is not closed ends in an exception, not in a wrong
    // number.
    int32_t product(int32_t a, int32_t b) const {
        return number_.at(zyk::testing::then(perms_[static_cast<size_t>(a)], perms_[static_cast<size_t>(b)]));
    }
    int32_t inverse(int32_t a) const { return number_.at(zyk::testing::inverse(perms_[static_cast<size_t>(a)])); }
    // Counts powers of a until the identity, which is element 1. For an element of order 3, x runs
    // a, a², 1 while n goes 1, 2, 3; for a = 1 the loop is skipped and the order is 1.
    int32_t order(int32_t a) const {
        int32_t n = 1;
        for (int32_t x = a; x != 1; x = product(x, a)) ++n;
        return n;
    }

    // Ascending element numbers of a subgroup: holds 1, closed under products.
    std::set<int32_t> subgroup(const QJsonValue &members) const {
        std::set<int32_t> out;
        // Starting at 0 lets the one comparison k <= last refuse zero, negative numbers, repeats
        // and wrong order. A value that is no number reads as 0 and is refused too.
        int32_t last = 0;
        for (const QJsonValue &v : members.toArray()) {
            const int32_t k = v.toInt();
            if (k <= last || k > G_.OrdG) throw std::runtime_error("members not ascending in range");
            last = k;
            out.insert(k);
        }
        // Null or missing members read as an empty array and are stopped here.
        if (!out.count(1)) throw std::runtime_error("no identity");
        // In a finite group closure under products is enough, since an inverse is a power of its
        // element. The cost grows with the square of the order: 336 elements take 112,896
        // products.
        for (int32_t a : out)
            for (int32_t b : out)
                if (!out.count(product(a, b))) throw std::runtime_error("not closed");
        return out;
    }
    // Tests that h⁻¹nh lies in N for each pair. It does not ask whether N lies in H; the
    // composition series check adds std::includes for that.
    bool normalIn(const std::set<int32_t> &N, const std::set<int32_t> &H) const {
        for (int32_t h : H)
            for (int32_t n : N)
                if (!N.count(product(product(inverse(h), n), h))) return false;
        return true;
    }
    std::set<int32_t> generated(const std::set<int32_t> &gens) const {
        std::set<int32_t> out{1};
        std::vector<int32_t> todo{1};
        while (!todo.empty()) {
            const int32_t x = todo.back();
            todo.pop_back();
            for (int32_t g : gens)
                if (out.insert(product(x, g)).second) todo.push_back(product(x, g));
        }
        return out;
    }

    // The order the name of a family stands for; 0 for a product.
    static int64_t familyOrder(const QString &text) {
        // Both patterns are anchored at each end, so a product such as "S(3) × C(2)" matches
        // neither and yields 0. Callers must decide whether 0 means "cannot tell" or "wrong".
        static const QRegularExpression one(QStringLiteral("^(C|D|Q|Dic|SD|M|S|A)\\((\\d+)\\)$"));
        static const QRegularExpression two(QStringLiteral("^(PSL|SL|PGL|GL)\\(2,(\\d+)\\)$"));
        auto m = one.match(text);
        if (m.hasMatch()) {
            const QString f = m.captured(1);
            const int64_t n = m.captured(2).toLongLong();
            int64_t fact = 1;
            for (int64_t i = 2; i <= n; ++i) fact *= i;
            // What the number in the name means depends on the family: C(12) has order 12, but
            // D(6) and Dic(3) also have order 12, and A(5) has 120 / 2 = 60.
            if (f == "C" || f == "Q" || f == "SD" || f == "M") return n;
            if (f == "D") return 2 * n;
            if (f == "Dic") return 4 * n;
            return f == "S" ? fact : fact / 2;
        }
        m = two.match(text);
        if (!m.hasMatch()) return 0;
        const int64_t q = m.captured(2).toLongLong();
        // |SL(2,q)| = q(q² - 1), from which the other three follow. For q = 7 this gives 336 for
        // SL and PGL, 336 · 6 = 2016 for GL and 168 for PSL. For even q the centre of SL is
        // trivial, so PSL(2,4) keeps the full 60.
        const int64_t sl = q * (q * q - 1);
        if (m.captured(1) == "SL" || m.captured(1) == "PGL") return sl;
        if (m.captured(1) == "GL") return sl * (q - 1);
        return q % 2 == 0 ? sl : sl / 2;
    }

    // Checks what each node's kind claims; the size of the group it describes.
    int64_t node(const QJsonObject &d, const std::set<int32_t> *expected, int &extensions) const {
        // Walks the proof tree from the root down and throws at the first claim that fails. A
        // non-null expected fixes the exact member set; direct factors pass null, because their
        // parent checks how they fit together. The counter extensions is only ever raised, so a
        // caller can sum it over several trees.
        const QString kind = d.value("kind").toString();
        const QString text = d.value("text").toString();
        const QJsonArray parts = d.value("parts").toArray();
        if (text.isEmpty()) throw std::runtime_error("node without a name");
        // This throws on null members, so a quotient node must not be passed to this function; the
        // extension branch inspects its quotient in place.
        const std::set<int32_t> H = subgroup(d.value("members"));
        if (expected && H != *expected) throw std::runtime_error("node is not the group it should describe");
        const auto size = static_cast<int64_t>(H.size());
        // Only these three kinds are built from parts. Any other kind is a leaf, whose claim rests
        // on its own members and text.
        if (kind == "direct" || kind == "semidirect" || kind == "extension") {
            if (parts.size() < 2) throw std::runtime_error("product with fewer than two parts");
        } else if (!parts.isEmpty()) {
            throw std::runtime_error("family node with parts");
        }
        if (kind == "direct") {
            // Commuting factors that generate H make H an image of their direct product, and equal
            // orders make that map one to one. For S(3) × C(3) the sizes must give 6 · 3 = 18.
            int64_t total = 1;
            std::vector<std::set<int32_t>> factors;
            std::set<int32_t> all;
            for (const QJsonValue &p : parts) {
                total *= node(p.toObject(), nullptr, extensions);
                factors.push_back(subgroup(p.toObject().value("members")));
                if (!normalIn(factors.back(), H)) throw std::runtime_error("direct factor not normal");
                all.insert(factors.back().begin(), factors.back().end());
            }
            for (size_t i = 0; i < factors.size(); ++i)
                for (size_t j = 0; j < i; ++j)
                    for (int32_t a : factors[i])
                        for (int32_t b : factors[j])
                            if (product(a, b) != product(b, a)) throw std::runtime_error("factors do not commute");
            if (total != size || generated(all) != H) throw std::runtime_error("factors do not make the product");
        } else if (kind == "semidirect" || kind == "extension") {
            // The normal subgroup is the first part. Ruling out 1 and H itself keeps the claimed
            // split from being an empty one.
            const std::set<int32_t> N = subgroup(parts[0].toObject().value("members"));
            if (!normalIn(N, H) || N.size() == 1 || N.size() == H.size())
                throw std::runtime_error("N not a proper normal subgroup");
            // N is handed down as the expected set, so the subtree has to describe this very
            // subgroup.
            node(parts[0].toObject(), &N, extensions);
            const QJsonObject second = parts[1].toObject();
            const auto index = size / static_cast<int64_t>(N.size());
            if (kind == "semidirect") {
                // If N and K share only the identity, the products nk are all different, and |N| ·
                // |K| = |H| says that there are enough of them. For (C(3) x C(3)) : C(4) that is 9
                // · 4 = 36.
                const std::set<int32_t> K = subgroup(second.value("members"));
                for (int32_t k : K)
                    if (k != 1 && N.count(k)) throw std::runtime_error("N and K meet");
                if (static_cast<int64_t>(K.size()) != index) throw std::runtime_error("orders do not multiply");
                node(second, &K, extensions);
            } else {
                // A quotient is no subgroup of G, so it has no element numbers to test. What
                // remains is its name against the index: S(4) over a normal subgroup of order 2 in
                // a group of order 48 gives 24 = 48 / 2. A name that familyOrder cannot read is
                // accepted.
                ++extensions;
                if (!second.value("members").isNull() || !second.value("parts").toArray().isEmpty())
                    throw std::runtime_error("quotient with members or parts");
                const int64_t q = familyOrder(second.value("text").toString());
                if (q != 0 && q != index) throw std::runtime_error("quotient of the wrong order");
            }
        } else if (kind == "cyclic") {
            // One element whose order equals the group's size proves the claim. The trivial group
            // passes through its identity, of order 1.
            if (std::none_of(H.begin(), H.end(), [&](int32_t x) { return order(x) == size; }))
                throw std::runtime_error("cyclic without a generator");
        } else if (kind == "abelian") {
            // The text is cut at the product signs and the orders multiplied: "C(2) × C(4)" gives
            // 8. A piece that is no known family contributes 0, so the total then never equals the
            // size.
            int64_t total = 1;
            for (const QString &f : text.split(QStringLiteral(" \u00D7 "))) total *= familyOrder(f);
            for (int32_t a : H)
                for (int32_t b : H)
                    if (product(a, b) != product(b, a)) throw std::runtime_error("abelian node does not commute");
            if (total != size) throw std::runtime_error("abelian factors of the wrong orders");
        } else if (familyOrder(text) != size) {
            // Reached by the remaining kinds, such as symmetric, alternating and linear. Here an
            // unreadable name fails as well, since 0 is never the size of a set that holds the
            // identity.
            throw std::runtime_error("family name of the wrong order");
        }
        return size;
    }

private:
    // Held by reference, so the group must outlive the judge.
    const zyk::BaseGroup &G_;
    std::vector<zyk::testing::Perm> perms_;
    std::map<zyk::testing::Perm, int32_t> number_;
};

// SL(2,7) on the 48 non-zero row vectors (x, y) of F(7)², point 7x + y.
std::shared_ptr<zyk::BaseGroup> SL27() {
    // Turns the matrix with rows (a b) and (c d) into cycles on the points, sending the row vector
    // (x, y) to (xa + yc, xb + yd) mod 7. With matrix(1, 1, 0, 1) the vector (1, 0), point 7, goes
    // to (1, 1), point 8. The matrix must be invertible, or the walk would not close into cycles.
    auto matrix = [](int32_t a, int32_t b, int32_t c, int32_t d) {
        zyk::testing::Cycles cs;
        std::vector<bool> seen(49, false);
        // Starts at 1 because point 0 is the zero vector, which each matrix fixes.
        for (int32_t start = 1; start < 49; ++start) {
            std::vector<int32_t> cycle;
            for (int32_t p = start; !seen[static_cast<size_t>(p)];) {
                seen[static_cast<size_t>(p)] = true;
                cycle.push_back(p);
                const int32_t x = p / 7, y = p % 7;
                p = ((x * a + y * c) % 7) * 7 + (x * b + y * d) % 7;
            }
            // Drops the empty cycle of a start already visited and the cycles of length 1. The
            // first generator, for instance, fixes the points 1 to 6.
            if (cycle.size() > 1) cs.push_back(cycle);
        }
        return cs;
    };
    // Both matrices have determinant 1 mod 7 (6 stands for -1) and together generate SL(2,7), of
    // order 7 · 48 = 336.
    return zyk::testing::MakeGroup(48, {matrix(1, 1, 0, 1), matrix(0, 6, 1, 0)});
}

// Every claim of a Structure dump checked on the permutations.
void judgeStructure(const zyk::BaseGroup &G, const QJsonObject &o, const std::vector<int32_t> &ug, int &extensions) {
    const Judge judge(G);
    // The root of the tree has to describe the whole group, so its expected set is all element
    // numbers.
    std::set<int32_t> all;
    for (int32_t k = 1; k <= G.OrdG; ++k) all.insert(k);
    judge.node(o.value("decomposition").toObject(), &all, extensions);
    if (!ug.empty()) {
        const std::set<int32_t> U(ug.begin(), ug.end());
        judge.node(o.value("UG").toObject().value("decomposition").toObject(), &U, extensions);
    }

    // Sylow: every prime of |G| once, ascending; n_p counted as the
    // conjugates of the one shown (all Sylow p-subgroups are conjugate).
    int64_t rest = G.OrdG;
    int32_t lastP = 0;
    for (const QJsonValue &v : o.value("sylow").toArray()) {
        const QJsonObject s = v.toObject();
        const int32_t p = s.value("p").toInt();
        // With lastP starting at 0, p = 0 is refused before rest % p could divide by it. Lower
        // primes are already divided out of rest, so after 2 neither 4 nor 6 can pass.
        if (p <= lastP || rest % p != 0) throw std::runtime_error("Sylow primes wrong");
        lastP = p;
        // Collects the full power of p in |G|. For order 24, p = 2 gives power 8 and leaves rest
        // 3; p = 3 then gives power 3 and leaves 1.
        int64_t power = 1;
        while (rest % p == 0) rest /= p, power *= p;
        const std::set<int32_t> P = judge.subgroup(s.value("members"));
        if (s.value("order").toInt() != power || static_cast<int64_t>(P.size()) != power)
            throw std::runtime_error("Sylow subgroup of the wrong order");
        // A set of sets, so elements g that lead to the same conjugate count once. In S(4) with p
        // = 3 the 24 conjugations leave 4 different subgroups.
        std::set<std::set<int32_t>> conjugates;
        for (int32_t g = 1; g <= G.OrdG; ++g) {
            std::set<int32_t> c;
            for (int32_t x : P) c.insert(judge.product(judge.product(judge.inverse(g), x), g));
            conjugates.insert(c);
        }
        const int32_t count = s.value("count").toInt();
        // The first comparison also guards the last one: there is at least one conjugate, so a
        // count of 0 stops before it is used as a divisor. The rest are Sylow's conditions; for
        // S(4) and p = 3, 4 % 3 = 1 and 8 % 4 = 0.
        if (static_cast<size_t>(count) != conjugates.size() || count % p != 1 % p || (G.OrdG / power) % count != 0)
            throw std::runtime_error("n_p wrong");
        const QString name = s.value("name").toString();
        // A product name gives 0 and only has to be non-empty; a single family must have exactly
        // the order p^a.
        const int64_t named = Judge::familyOrder(name);
        if (name.isEmpty() || (named != 0 && named != power)) throw std::runtime_error("Sylow name wrong");
    }
    if (rest != 1) throw std::runtime_error("a prime of |G| without Sylow subgroup");

    // Composition series: G down to 1, each term normal in the one above
    // with a factor of the order its name stands for (a prime or a simple group).
    const QJsonArray series = o.value("compositionSeries").toArray();
    const QJsonArray factors = o.value("compositionFactors").toArray();
    // The size comparison comes first because it proves that the series is not empty before
    // first() and last() are called.
    if (series.size() != factors.size() + 1 || series.first().toObject().value("order").toInt() != G.OrdG ||
        series.last().toObject().value("order").toInt() != 1)
        throw std::runtime_error("series does not run from G to 1");
    // Holds the term above and moves down by one at the end of each round. G itself enters as all
    // element numbers, so the members of the first term are not read.
    std::set<int32_t> upper = all;
    for (qsizetype i = 1; i < series.size(); ++i) {
        const std::set<int32_t> lower = judge.subgroup(series[i].toObject().value("members"));
        if (static_cast<int64_t>(lower.size()) != series[i].toObject().value("order").toInt() ||
            !judge.normalIn(lower, upper) || !std::includes(upper.begin(), upper.end(), lower.begin(), lower.end()))
            throw std::runtime_error("term not normal in the one above");
        const auto index = static_cast<int64_t>(upper.size() / lower.size());
        // Unlike the Sylow names, a factor's name must be readable, as 0 never equals an index.
        // For S(4) the orders 24, 12, 4, 2, 1 give the indices 2, 3, 2, 2.
        if (Judge::familyOrder(factors[i - 1].toString()) != index) throw std::runtime_error("factor misnamed");
        upper = lower;
    }
}

}  // namespace

// QtTest runs each private slot as a test of its own. Its check macros leave the function they
// stand in, which a helper returning a value cannot use; this is why the judge throws and a slot
// turns the exception into a failure.
class tst_ReplayDumps : public QObject {
    Q_OBJECT
private slots:
    void structureDumpHasTheAgreedShape() {
        const auto G4 = zyk::testing::Symmetric(4);
        QJsonObject o = StructureJson(*G4, {});
        QCOMPARE(o.value("classes").toArray().size(), 5);
        const QJsonObject first = o.value("classes").toArray().first().toObject();
        // QJsonObject returns its keys sorted, so the expected list must be alphabetical.
        QCOMPARE(first.keys(), (QStringList{"centraliser", "cycleType", "members", "order", "rep", "size"}));
        QCOMPARE(first.value("centraliser").toInt(), 24);
        // The series are given by their orders: S(4), A(4), the four-group, 1. The lower central
        // series stops at A(4), because commutators of A(4) with S(4) give A(4) again, and the
        // upper one never leaves the trivial centre.
        QCOMPARE(o.value("derivedSeries").toArray(), (QJsonArray{24, 12, 4, 1}));
        QCOMPARE(o.value("lowerCentralSeries").toArray(), (QJsonArray{24, 12}));
        QCOMPARE(o.value("upperCentralSeries").toArray(), (QJsonArray{1}));
        QCOMPARE(o.value("abelianInvariants").toArray(), (QJsonArray{2}));
        QCOMPARE(o.value("name").toString(), QStringLiteral("S(4)"));
        QCOMPARE(o.value("otherNames").toArray(), QJsonArray());
        QVERIFY(o.value("UG").isNull());
        QVERIFY(o.value("classEquation").toString().startsWith(QStringLiteral("24 = 1 + ")));
        // The least common multiple of the element orders 1, 2, 3 and 4.
        QCOMPARE(o.value("exponent").toInt(), 12);
        QVERIFY(o.value("solvable").toBool() && !o.value("nilpotent").toBool() && !o.value("abelian").toBool() &&
                !o.value("cyclic").toBool());

        const auto hexagon = zyk::testing::Dihedral(6);
        // Here UG is the whole group: one conjugate, normaliser of order 12, and as centraliser
        // the centre of D(6), the identity and the half turn.
        std::vector<int32_t> all(12);
        std::iota(all.begin(), all.end(), 1);
        o = StructureJson(*hexagon, all);
        QCOMPARE(o.value("name").toString(), QStringLiteral("D(6)"));
        QCOMPARE(o.value("otherNames").toArray(), QJsonArray{QStringLiteral("S(3) × C(2)")});
        const QJsonObject ug = o.value("UG").toObject();
        QCOMPARE(ug.value("order").toInt(), 12);
        QCOMPARE(ug.value("conjugates").toInt(), 1);
        QCOMPARE(ug.value("name").toString(), QStringLiteral("D(6)"));
        QCOMPARE(ug.value("normaliser").toArray().size(), 12);
        QCOMPARE(ug.value("centraliser").toArray().size(), 2);

        const QJsonObject c = CentraliserJson(*G4, 1);
        QCOMPARE(c.value("element").toInt(), 1);
        QCOMPARE(c.value("members").toArray().size(), 24);
    }
    void structureDumpHoldsItsProofs() {
        using zyk::testing::MakeGroup;
        struct Case {
            const char *label;
            std::shared_ptr<zyk::BaseGroup> G;
            const char *kind;  // of the root
            bool withUG;       // UG: the subgroup of order 48 with an element of order 8
        };
        // The roots cover five kinds of node. The third group consists of the translations of a 3
        // by 3 grid, order 9, with a map of order 4 that fixes point 1.
        const Case cases[] = {
            {"S(4)", zyk::testing::Symmetric(4), "symmetric", false},
            {"S(3) x C(3)", MakeGroup(6, {{{1, 2, 3}}, {{1, 2}}, {{4, 5, 6}}}), "direct", false},
            {"(C(3) x C(3)) : C(4)",
             MakeGroup(
                 9,
                 {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}, {{2, 4, 3, 7}, {5, 6, 9, 8}}}),
             "semidirect", false},
            {"A(5)", zyk::testing::Alternating5(), "alternating", false},
            {"S(5)", zyk::testing::Symmetric(5), "symmetric", false},
            {"SL(2,7)", SL27(), "linear", true},
        };
        // Shared by all cases, so a single extension node anywhere is enough for the check at the
        // end.
        int extensions = 0;
        for (const Case &c : cases) {
            std::vector<int32_t> ug;
            if (c.withUG) {
                const Judge judge(*c.G);
                // Tries pairs of an element of order 8 and one of order 3 until they generate
                // exactly 48 elements. Both loops stop as soon as ug is filled, and the set hands
                // over its members in ascending order.
                for (int32_t a = 2; a <= c.G->OrdG && ug.empty(); ++a) {
                    if (judge.order(a) != 8) continue;
                    for (int32_t b = 2; b <= c.G->OrdG && ug.empty(); ++b) {
                        if (judge.order(b) != 3) continue;
                        const std::set<int32_t> H = judge.generated({a, b});
                        if (H.size() == 48) ug.assign(H.begin(), H.end());
                    }
                }
                // Without this a failed search would leave ug empty, and the case would pass with
                // its subgroup unchecked.
                QCOMPARE(ug.size(), size_t{48});
            }
            const QJsonObject o = StructureJson(*c.G, ug);
            QCOMPARE(o.value("decomposition").toObject().value("kind").toString(), QString::fromLatin1(c.kind));
            // Ties the proof to the claim: the tree must prove the very name that the dump shows.
            QCOMPARE(o.value("decomposition").toObject().value("text").toString(), o.value("name").toString());
            try {
                judgeStructure(*c.G, o, ug, extensions);
            } catch (const std::exception &e) {
                QFAIL(qPrintable(QStringLiteral("%1: %2").arg(c.label, e.what())));
            }
        }
        // The binary octahedral group: its centre has no complement.
        QVERIFY(extensions > 0);
    }
    void everySubgroupClassIsNamed() {
        for (const auto &G : {zyk::testing::Symmetric(4), zyk::testing::Alternating5()}) {
            LatticeWindow w;
            // The real naming code is plugged in before the group is set, so that the computation
            // started afterwards can use it.
            w.SetNamer([](const zyk::BaseGroup &H, const std::vector<int32_t> &members) {
                return zyk::NameGroup(H, zyk::SubgroupOf(H, members)).shown();
            });
            w.SetGroup(G);
            QVERIFY(QTest::qWaitFor([&] { return !w.IsComputing(); }, 30000));
            for (const QJsonValue &v : SubgroupsJson(*w.Result()).value("classes").toArray()) {
                const QJsonObject c = v.toObject();
                const QString name = c.value("name").toString();
                QVERIFY2(!name.isEmpty(), qPrintable(QString::number(c.value("order").toInt())));
                // A single family must match the order of its class; for a product only the
                // non-empty name is checked.
                const int64_t named = Judge::familyOrder(name);
                QVERIFY2(named == 0 || named == c.value("order").toInt(), qPrintable(name));
            }
        }
    }
    void subgroupsDumpHasTheAgreedShape() {
        LatticeWindow w;
        // A stub that names only the trivial and the whole group. Its empty answer for the rest
        // must appear as null in the dump.
        w.SetNamer([](const zyk::BaseGroup &G, const std::vector<int32_t> &members) -> std::string {
            if (members.size() == 1) return "1";
            if (static_cast<int32_t>(members.size()) == G.OrdG) return "S3";
            return "";
        });
        w.SetGroup(zyk::testing::Symmetric(3));
        QVERIFY(QTest::qWaitFor([&] { return !w.IsComputing(); }, 30000));
        const QJsonObject dump = SubgroupsJson(*w.Result());
        QCOMPARE(dump.value("complete").toBool(), true);
        // S(3) has 6 subgroups in 4 classes: 1, three of order 2, one of order 3 and S(3). The
        // edges below join these classes, numbered from 1, where one lies directly under the
        // other.
        QCOMPARE(dump.value("total").toInt(), 6);
        const QJsonArray classes = dump.value("classes").toArray();
        QCOMPARE(classes.size(), 4);
        QCOMPARE(classes[0].toObject().value("name").toString(), QStringLiteral("1"));
        QVERIFY(classes[1].toObject().value("name").isNull());
        const QJsonObject c2 = classes[1].toObject();
        QCOMPARE(c2.keys(), (QStringList{"conjugates", "generators", "maximal", "members", "name", "normal", "order"}));
        QCOMPARE(c2.value("order").toInt(), 2);
        QCOMPARE(c2.value("conjugates").toInt(), 3);
        QCOMPARE(c2.value("normal").toBool(), false);
        QCOMPARE(c2.value("maximal").toBool(), true);
        QCOMPARE(c2.value("members").toArray().size(), 2);
        QCOMPARE(c2.value("members").toArray()[0].toInt(), 1);
        QCOMPARE(dump.value("edges").toArray(), QJsonDocument::fromJson("[[1,2],[1,3],[2,4],[3,4]]").array());
    }

    void dumpObjectsHoldWhatTheReplayShows() {
        const auto G = zyk::testing::Symmetric(4);
        const QJsonObject cycles = CycleGraphDump(BuildCycleGraph(*G));
        const QJsonArray loops = cycles[QStringLiteral("loops")].toArray();
        // One loop for each maximal cyclic subgroup of S(4): 3 of order 4, 4 of order 3 and 6 of
        // order 2. The double transpositions get none, as they are squares of 4-cycles.
        QCOMPARE(loops.size(), 13);
        for (const auto &loop : loops) QCOMPARE(loop.toArray().last().toInt(), 1);

        const QJsonObject cayley = CayleyGraphDump(BuildCayleyGraph(*G));
        QCOMPARE(cayley[QStringLiteral("generators")].toArray(), (QJsonArray{G->GenRow[0], G->GenRow[1]}));
        const QJsonArray edges = cayley[QStringLiteral("edges")].toArray();
        // 24 elements times 2 generators. An edge reads from, to, generator number, so the edges
        // leaving the identity end at the generators themselves.
        QCOMPARE(edges.size(), 48);
        QCOMPARE(edges[0].toArray(), (QJsonArray{1, G->GenRow[0], 1}));
        QCOMPARE(edges[1].toArray(), (QJsonArray{1, G->GenRow[1], 2}));

        // UG = <(1 2)>, not normal.
        std::vector<int32_t> EUG{0, 0};
        // Finds the transposition by its printed form, with simplified() evening out the blanks.
        // If the form ever changed, EUG[1] would stay 0 and the next check would report it.
        for (int32_t k = 1; k <= G->OrdG; ++k)
            if (QString::fromStdString(G->ElemHPD[static_cast<size_t>(k)]).simplified() == QStringLiteral("( 1 2 )"))
                EUG[1] = k;
        QVERIFY(EUG[1] != 0);
        const SubgroupResult ug = GenerateSubgroup(*G, EUG);
        const QJsonObject table = CosetTableDump(OrderByCosets(*G, ug.UGList, ug.OrdUG));
        QCOMPARE(table[QStringLiteral("order")].toArray().size(), 24);
        // The subgroup's own coset comes first, led by the identity.
        QCOMPARE(table[QStringLiteral("order")].toArray()[0].toInt(), 1);
        QCOMPARE(table[QStringLiteral("order")].toArray()[1].toInt(), EUG[1]);
        QCOMPARE(table[QStringLiteral("normal")].toBool(), false);
    }
    // The rotations of the cube on its faces (opposite faces adding up to 7)
    // through the window, as the replay dumps it: every key against what is
    // known of the cube or follows from the permutations.
    void actionDumpOfTheCube() {
        // Two quarter turns about different axes, one fixing faces 1 and 6, the other 2 and 5.
        // Together they generate all 24 rotations.
        const auto cube = zyk::testing::MakeGroup(6, {{{2, 3, 5, 4}}, {{1, 3, 6, 4}}});
        ActionWindow window(cube);
        QTRY_VERIFY(window.Result());
        QJsonObject o = ActionJson(window);
        QCOMPARE(o.keys(), (QStringList{"blockSystems", "burnside", "colourings", "cosetAction", "cycleIndex", "orbits",
                                        "primitive", "rank", "regular", "stabiliser", "subdegrees", "transitive",
                                        "transitivity"}));
        QCOMPARE(o.value("orbits").toArray(), (QJsonArray{QJsonArray{1, 2, 3, 4, 5, 6}}));
        // No rotation takes a pair of opposite faces to a pair of neighbours:
        // transitive but not 2-fold; the three axes are the only blocks.
        QVERIFY(o.value("transitive").toBool());
        QCOMPARE(o.value("transitivity").toInt(), 1);
        QVERIFY(!o.value("regular").toBool());
        QVERIFY(!o.value("primitive").toBool());
        QCOMPARE(o.value("blockSystems").toArray(),
                 (QJsonArray{QJsonArray{QJsonArray{1, 6}, QJsonArray{2, 5}, QJsonArray{3, 4}}}));
        // A face is fixed with its opposite, the four around it form one orbit.
        QCOMPARE(o.value("rank").toInt(), 3);
        QCOMPARE(o.value("subdegrees").toArray(), (QJsonArray{1, 1, 4}));
        QVERIFY(o.value("stabiliser").isNull());
        QVERIFY(o.value("colourings").isNull());
        QVERIFY(o.value("cosetAction").isNull());

        // Identity, 6 quarter turns and 3 half turns about a face axis (2
        // faces fixed), 8 turns about a vertex axis, 6 about an edge axis.
        std::multiset<std::pair<int, int>> sizeFixed;
        // Compared as a multiset so that the order of the classes does not matter. The fixed faces
        // are recounted from the permutations before a row is used.
        for (const QJsonValue &row : o.value("burnside").toArray()) {
            const QJsonObject r = row.toObject();
            int fixed = 0;
            for (int32_t p = 1; p <= 6; ++p) fixed += zyk::PointImage(*cube, r.value("rep").toInt(), p) == p;
            QCOMPARE(r.value("fixed").toInt(), fixed);
            sizeFixed.insert({r.value("size").toInt(), fixed});
        }
        QCOMPARE(sizeFixed, (std::multiset<std::pair<int, int>>{{1, 6}, {6, 2}, {3, 2}, {8, 0}, {6, 0}}));
        // Z = (a1^6 + 3 a1^2 a2^2 + 6 a1^2 a4 + 6 a2^3 + 8 a3^2) / 24.
        std::map<QString, QString> index;  // exponents as JSON → coefficient
        for (const QJsonValue &term : o.value("cycleIndex").toArray())
            index[QString::fromUtf8(
                QJsonDocument(term.toObject().value("exponents").toArray()).toJson(QJsonDocument::Compact))] =
                term.toObject().value("coefficient").toString();
        // Position i of the exponents belongs to cycles of length i, and coefficients are reduced:
        // 3/24 appears as 1/8.
        QCOMPARE(index, (std::map<QString, QString>{{"[6,0,0,0,0,0]", "1/24"},
                                                    {"[2,2,0,0,0,0]", "1/8"},
                                                    {"[2,0,0,1,0,0]", "1/4"},
                                                    {"[0,3,0,0,0,0]", "1/4"},
                                                    {"[0,0,2,0,0,0]", "1/3"}}));

        // Putting 3 for each variable of the cycle index gives (729 + 243 + 162 + 162 + 72) / 24 =
        // 57.
        QVERIFY(window.CountColours(3));
        QCOMPARE(ActionJson(window).value("colourings").toObject(),
                 (QJsonObject{{"colours", 3}, {"weights", QJsonValue()}, {"count", "57"}}));
        // Two faces of each colour: the identity keeps 90 colourings, the 3 half turns about face
        // axes 6 each, the 6 edge turns 6 each, the others none. (90 + 18 + 36) / 24 = 6.
        QVERIFY(window.CountWeights(QStringLiteral("2,2,2")));
        QCOMPARE(ActionJson(window).value("colourings").toObject(),
                 (QJsonObject{{"colours", 3}, {"weights", QJsonArray{2, 2, 2}}, {"count", "6"}}));

        std::vector<int32_t> fixing1;
        for (int32_t g = 1; g <= cube->OrdG; ++g)
            if (zyk::PointImage(*cube, g, 1) == 1) fixing1.push_back(g);
        // One orbit of 6 faces under 24 rotations leaves 24 / 6 = 4 for the stabiliser.
        QCOMPARE(fixing1.size(), size_t{4});
        window.ShowStabiliser(1);
        QTRY_COMPARE(window.StabiliserPoint(), 1);
        QJsonArray members;
        for (int32_t g : fixing1) members.append(g);
        QCOMPARE(ActionJson(window).value("stabiliser").toObject(), (QJsonObject{{"point", 1}, {"members", members}}));

        // On the cosets of a face's stabiliser G acts as on the faces: six
        // points, faithful.
        window.SetSubgroup(fixing1);
        QTRY_VERIFY(window.Result());
        QVERIFY(window.StartInduced(0));
        QTRY_VERIFY(window.ShownInduced().has_value());
        QCOMPARE(ActionJson(window).value("cosetAction").toObject(),
                 (QJsonObject{{"degree", 6}, {"kernel", QJsonArray{1}}, {"imageOrder", 24}}));
        // The action on the 2-subsets is no coset action.
        QVERIFY(window.StartInduced(2));
        QTRY_VERIFY(window.ShownInduced().has_value());
        QVERIFY(ActionJson(window).value("cosetAction").isNull());
    }

    // Orbits of a group that is not transitive, ascending and ordered by
    // their least point whatever order the generators name them in.
    void actionDumpOfAnIntransitiveGroup() {
        // The cycle is written as 6, 3, 1 on purpose, to show that the dump sorts. Points 4 and 7
        // are moved by no generator and must still appear as orbits of their own.
        const auto G = zyk::testing::MakeGroup(7, {{{2, 5}}, {{6, 3, 1}}});
        ActionWindow window(G);
        QTRY_VERIFY(window.Result());
        const QJsonObject o = ActionJson(window);
        QCOMPARE(o.value("orbits").toArray(),
                 (QJsonArray{QJsonArray{1, 3, 6}, QJsonArray{2, 5}, QJsonArray{4}, QJsonArray{7}}));
        QVERIFY(!o.value("transitive").toBool());
        QCOMPARE(o.value("transitivity").toInt(), 0);
        QCOMPARE(o.value("blockSystems").toArray(), QJsonArray());
        QCOMPARE(o.value("rank").toInt(), 0);
        QCOMPARE(o.value("subdegrees").toArray(), QJsonArray());
        // Orbits of ⟨(2 5), (1 3 6)⟩ counted by Burnside: 4.
        qint64 fixedSum = 0;
        for (const QJsonValue &row : o.value("burnside").toArray())
            fixedSum += row.toObject().value("size").toInt() * row.toObject().value("fixed").toInt();
        // The fixed points summed over the group equal the number of orbits times its order: 7 + 5
        // + 8 + 4 = 24 = 4 · 6.
        QCOMPARE(fixedSum, qint64{4 * G->OrdG});
    }

    void exchangeVerbsReachTheExchange() {
        QTemporaryDir dir;
        ScriptedAsker asker;
        Window w;
        GroupExchange exchange(w.hooks(), asker, nullptr);
        QCOMPARE(RunExchangeVerb(exchange, "library product S 3 C 2"), VerbOutcome::Done);
        QCOMPARE(w.entered.back().name, "Direktes Produkt S(3) × C(2)");
        QCOMPARE(RunExchangeVerb(exchange, "library D 2"), VerbOutcome::Failed);
        // The refused verb before this entered nothing, so the last entry is still the product.
        // The save and copy verbs below read it through currentGroup.
        w.G = w.entered.back();
        // The blank in the name checks that the verb takes the rest of the line as one path.
        const QString path = dir.filePath("mit Leerzeichen.zyk");
        QCOMPARE(RunExchangeVerb(exchange, "save group " + path), VerbOutcome::Done);
        QCOMPARE(RunExchangeVerb(exchange, "open " + path), VerbOutcome::Done);
        QCOMPARE(w.entered.back(), *w.G);
        QCOMPARE(RunExchangeVerb(exchange, "copy gap"), VerbOutcome::Done);
        QCOMPARE(w.clipboard, "Group((1,2),(1,2,3),(4,5))");
        QCOMPARE(RunExchangeVerb(exchange, "copy sympy"), VerbOutcome::Done);
        QVERIFY(w.clipboard.startsWith("PermutationGroup("));
        // Puts the rest of the line on the clipboard unchanged; the paste after it must cope with
        // the assignment and the semicolon.
        QCOMPARE(RunExchangeVerb(exchange, "clipboard G := Group((1,2,3), (4,5));"), VerbOutcome::Done);
        QCOMPARE(w.clipboard, "G := Group((1,2,3), (4,5));");
        QCOMPARE(RunExchangeVerb(exchange, "paste group"), VerbOutcome::Done);
        QCOMPARE(w.entered.back().generators, (std::vector<std::string>{"(1 2 3)", "(4 5)"}));
        QCOMPARE(RunExchangeVerb(exchange, "open " + dir.filePath("fehlt.zyk")), VerbOutcome::Failed);
        // Verbs of the other windows stay theirs.
        for (const char *other : {"copy table", "copy list", "save x.csv", "select 1", "dump"})
            QCOMPARE(RunExchangeVerb(exchange, other), VerbOutcome::NotMine);
        // Matches the two verbs above that are expected to fail, so neither the successful ones
        // nor those of other windows add a message.
        QCOMPARE(asker.messages.size(), 2);
    }
};

QTEST_MAIN(tst_ReplayDumps)
#include "tst_dumps.moc"
