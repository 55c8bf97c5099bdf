// The replay driver's dumps and verbs: the JSON it writes has the agreed
// shape, and the exchange's verbs reach the exchange.
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include "action/orbits.h"
#include "actionwin/actionwindow.h"
#include "latticewin/latticewindow.h"
#include "library/namedgroups.h"
#include "librarywin/groupexchange.h"
#include "librarywin/libraryasker.h"
#include "pictures/cosetorder.h"
#include "pictures/cyclegraph.h"
#include "pictures/picturegraphs.h"
#include "subgroup/subgroupgen.h"
#include "testkit/groups.h"
#include "tools/replay/dumps/actiondump.h"
#include "tools/replay/dumps/exchangeverbs.h"
#include "tools/replay/dumps/latticejson.h"
#include "tools/replay/dumps/picturedump.h"
#include "tools/replay/dumps/structuredump.h"

using namespace zyk;

namespace {

class ScriptedAsker : public LibraryAsker {
public:
    QStringList messages;
    std::optional<QString> AskText(const QString &) override { return std::nullopt; }
    std::optional<int> AskChoice(const QString &, const QStringList &) override { return std::nullopt; }
    void ShowMessage(const QString &text) override { messages << text; }
    QString AskOpenPath(const QString &) override { return QString(); }
    QString AskSavePath(const QString &) override { return QString(); }
};

struct Window {
    std::vector<zyk::GroupText> entered;
    std::optional<zyk::GroupText> G;
    QString clipboard;

    GroupExchange::Hooks hooks() {
        GroupExchange::Hooks h;
        h.enterGroup = [this](const zyk::GroupText &g) { entered.push_back(g); };
        h.currentGroup = [this] { return G; };
        h.readClipboard = [this] { return clipboard; };
        h.writeClipboard = [this](const QString &t) { clipboard = t; };
        return h;
    }
};

}  // namespace

class tst_ReplayDumps : public QObject {
    Q_OBJECT
private slots:
    void structureDumpHasTheAgreedShape() {
        const auto G4 = zyk::testing::Symmetric(4);
        QJsonObject o = StructureJson(*G4, {});
        QCOMPARE(o.value("classes").toArray().size(), 5);
        const QJsonObject first = o.value("classes").toArray().first().toObject();
        QCOMPARE(first.keys(), (QStringList{"centraliser", "cycleType", "members", "order", "rep", "size"}));
        QCOMPARE(first.value("centraliser").toInt(), 24);
        QCOMPARE(o.value("derivedSeries").toArray(), (QJsonArray{24, 12, 4, 1}));
        QCOMPARE(o.value("lowerCentralSeries").toArray(), (QJsonArray{24, 12}));
        QCOMPARE(o.value("upperCentralSeries").toArray(), (QJsonArray{1}));
        QCOMPARE(o.value("abelianInvariants").toArray(), (QJsonArray{2}));
        QCOMPARE(o.value("name").toString(), QStringLiteral("S(4)"));
        QCOMPARE(o.value("otherNames").toArray(), QJsonArray());
        QVERIFY(o.value("UG").isNull());
        QVERIFY(o.value("classEquation").toString().startsWith(QStringLiteral("24 = 1 + ")));
        QCOMPARE(o.value("exponent").toInt(), 12);
        QVERIFY(o.value("solvable").toBool() && !o.value("nilpotent").toBool() && !o.value("abelian").toBool() &&
                !o.value("cyclic").toBool());

        const auto hexagon = zyk::testing::Dihedral(6);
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
    void subgroupsDumpHasTheAgreedShape() {
        LatticeWindow w;
        w.SetNamer([](const zyk::BaseGroup &G, const std::vector<int32_t> &members) -> std::string {
            if (members.size() == 1) return "1";
            if (static_cast<int32_t>(members.size()) == G.OrdG) return "S3";
            return "";
        });
        w.SetGroup(zyk::testing::Symmetric(3));
        QVERIFY(QTest::qWaitFor([&] { return !w.IsComputing(); }, 30000));
        const QJsonObject dump = SubgroupsJson(*w.Result());
        QCOMPARE(dump.value("complete").toBool(), true);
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
        QCOMPARE(loops.size(), 13);
        for (const auto &loop : loops) QCOMPARE(loop.toArray().last().toInt(), 1);

        const QJsonObject cayley = CayleyGraphDump(BuildCayleyGraph(*G));
        QCOMPARE(cayley[QStringLiteral("generators")].toArray(), (QJsonArray{G->GenRow[0], G->GenRow[1]}));
        const QJsonArray edges = cayley[QStringLiteral("edges")].toArray();
        QCOMPARE(edges.size(), 48);
        QCOMPARE(edges[0].toArray(), (QJsonArray{1, G->GenRow[0], 1}));
        QCOMPARE(edges[1].toArray(), (QJsonArray{1, G->GenRow[1], 2}));

        // UG = <(1 2)>, not normal.
        std::vector<int32_t> EUG{0, 0};
        for (int32_t k = 1; k <= G->OrdG; ++k)
            if (QString::fromStdString(G->ElemHPD[static_cast<size_t>(k)]).simplified() == QStringLiteral("( 1 2 )"))
                EUG[1] = k;
        QVERIFY(EUG[1] != 0);
        const SubgroupResult ug = GenerateSubgroup(*G, EUG);
        const QJsonObject table = CosetTableDump(OrderByCosets(*G, ug.UGList, ug.OrdUG));
        QCOMPARE(table[QStringLiteral("order")].toArray().size(), 24);
        QCOMPARE(table[QStringLiteral("order")].toArray()[0].toInt(), 1);
        QCOMPARE(table[QStringLiteral("order")].toArray()[1].toInt(), EUG[1]);
        QCOMPARE(table[QStringLiteral("normal")].toBool(), false);
    }
    // The rotations of the cube on its faces (opposite faces adding up to 7)
    // through the window, as the replay dumps it: every key against what is
    // known of the cube or follows from the permutations.
    void actionDumpOfTheCube() {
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
        QCOMPARE(index, (std::map<QString, QString>{{"[6,0,0,0,0,0]", "1/24"},
                                                    {"[2,2,0,0,0,0]", "1/8"},
                                                    {"[2,0,0,1,0,0]", "1/4"},
                                                    {"[0,3,0,0,0,0]", "1/4"},
                                                    {"[0,0,2,0,0,0]", "1/3"}}));

        QVERIFY(window.CountColours(3));
        QCOMPARE(ActionJson(window).value("colourings").toObject(),
                 (QJsonObject{{"colours", 3}, {"weights", QJsonValue()}, {"count", "57"}}));
        QVERIFY(window.CountWeights(QStringLiteral("2,2,2")));
        QCOMPARE(ActionJson(window).value("colourings").toObject(),
                 (QJsonObject{{"colours", 3}, {"weights", QJsonArray{2, 2, 2}}, {"count", "6"}}));

        std::vector<int32_t> fixing1;
        for (int32_t g = 1; g <= cube->OrdG; ++g)
            if (zyk::PointImage(*cube, g, 1) == 1) fixing1.push_back(g);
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
        w.G = w.entered.back();
        const QString path = dir.filePath("mit Leerzeichen.zyk");
        QCOMPARE(RunExchangeVerb(exchange, "save group " + path), VerbOutcome::Done);
        QCOMPARE(RunExchangeVerb(exchange, "open " + path), VerbOutcome::Done);
        QCOMPARE(w.entered.back(), *w.G);
        QCOMPARE(RunExchangeVerb(exchange, "copy gap"), VerbOutcome::Done);
        QCOMPARE(w.clipboard, "Group((1,2),(1,2,3),(4,5))");
        QCOMPARE(RunExchangeVerb(exchange, "copy sympy"), VerbOutcome::Done);
        QVERIFY(w.clipboard.startsWith("PermutationGroup("));
        QCOMPARE(RunExchangeVerb(exchange, "clipboard G := Group((1,2,3), (4,5));"), VerbOutcome::Done);
        QCOMPARE(w.clipboard, "G := Group((1,2,3), (4,5));");
        QCOMPARE(RunExchangeVerb(exchange, "paste group"), VerbOutcome::Done);
        QCOMPARE(w.entered.back().generators, (std::vector<std::string>{"(1 2 3)", "(4 5)"}));
        QCOMPARE(RunExchangeVerb(exchange, "open " + dir.filePath("fehlt.zyk")), VerbOutcome::Failed);
        // Verbs of the other windows stay theirs.
        for (const char *other : {"copy table", "copy list", "save x.csv", "select 1", "dump"})
            QCOMPARE(RunExchangeVerb(exchange, other), VerbOutcome::NotMine);
        QCOMPARE(asker.messages.size(), 2);
    }
};

QTEST_MAIN(tst_ReplayDumps)
#include "tst_dumps.moc"
