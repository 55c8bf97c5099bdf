/*
 * Writes the structure analysis of a group, and of a chosen subgroup if there is one, as JSON. The
 * overload that takes a group runs the analysis and passes the reports to the one that builds the
 * keys; names and decompositions of group and subgroup go through the same helpers. The
 * centraliser of a single element is computed apart from these reports.
 */
#include "tools/replay/dumps/structuredump.h"

#include <QJsonArray>

namespace {

QJsonArray numbers(const std::vector<int32_t> &values) {
    QJsonArray a;
    for (int32_t v : values) a.append(v);
    return a;
}

// A name that is not proved is withheld as null, so a reader never takes a guess for a result.
QJsonValue shownName(const zyk::GroupName &name) {
    return name.proved() ? QJsonValue(QString::fromStdString(name.shown())) : QJsonValue(QJsonValue::Null);
}

// Calls itself for the parts, so the JSON nests as deeply as the decomposition does. An empty text
// means there is no decomposition and gives null; a factor that is not split further has an empty
// "parts" list.
QJsonValue decompositionJson(const zyk::Decomposition &d) {
    if (d.text.empty()) return QJsonValue(QJsonValue::Null);
    QJsonArray parts;
    for (const zyk::Decomposition &p : d.parts) parts.append(decompositionJson(p));
    // A quotient has no members to list as a subgroup would, so it gets null and not an empty
    // list.
    return QJsonObject{{"text", QString::fromStdString(d.text)},
                       {"kind", QString::fromStdString(d.kind)},
                       {"members", d.quotient ? QJsonValue(QJsonValue::Null) : QJsonValue(numbers(d.members))},
                       {"parts", parts}};
}

}  // namespace

QJsonObject StructureJson(const zyk::StructureReport &r, const zyk::SubgroupReport *ug) {
    QJsonArray classes;
    for (const zyk::ConjugacyClass &c : r.classes) {
        classes.append(QJsonObject{{"rep", c.rep},
                                   {"size", c.size},
                                   {"order", c.order},
                                   {"centraliser", c.centraliser},
                                   {"cycleType", numbers(c.cycleType)},
                                   {"members", numbers(c.members)}});
    }
    QJsonArray others;
    for (const std::string &n : r.name.others()) others.append(QString::fromStdString(n));
    // Stays null without a subgroup, so the key "UG" is present either way.
    QJsonValue ugValue(QJsonValue::Null);
    if (ug) {
        ugValue = QJsonObject{{"order", ug->order},
                              {"normaliser", numbers(ug->normaliser)},
                              {"centraliser", numbers(ug->centraliser)},
                              {"conjugates", ug->conjugates},
                              {"name", shownName(ug->name)},
                              {"decomposition", decompositionJson(ug->decomposition)}};
    }
    QJsonArray sylow;
    // The name here is plain text and is written as it stands, without the test for a proof that
    // shownName makes.
    for (const zyk::SylowSubgroup &s : r.sylow) {
        sylow.append(QJsonObject{{"p", s.p},
                                 {"order", s.order},
                                 {"count", s.count},
                                 {"members", numbers(s.members)},
                                 {"name", QString::fromStdString(s.name)}});
    }
    QJsonArray series;
    // Terms and factors are separate lists: the terms are subgroups with their members, the
    // factors only names.
    for (const zyk::Subgroup &t : r.composition.terms)
        series.append(QJsonObject{{"order", t.order()}, {"members", numbers(t.elements)}});
    QJsonArray factors;
    for (const std::string &f : r.composition.factors) factors.append(QString::fromStdString(f));
    return QJsonObject{{"classes", classes},
                       {"classEquation", QString::fromStdString(r.classEquation)},
                       {"exponent", r.exponent},
                       {"derivedSeries", numbers(r.derivedSeries)},
                       {"lowerCentralSeries", numbers(r.lowerCentralSeries)},
                       {"upperCentralSeries", numbers(r.upperCentralSeries)},
                       {"solvable", r.solvable},
                       {"nilpotent", r.nilpotent},
                       {"abelian", r.abelian},
                       {"cyclic", r.cyclic},
                       {"abelianInvariants", numbers(r.abelianInvariants)},
                       {"name", shownName(r.name)},
                       {"otherNames", others},
                       {"decomposition", decompositionJson(r.decomposition)},
                       {"sylow", sylow},
                       {"compositionSeries", series},
                       {"compositionFactors", factors},
                       {"UG", ugValue}};
}

QJsonObject StructureJson(const zyk::BaseGroup &G, const std::vector<int32_t> &ug) {
    const zyk::StructureReport r = zyk::AnalyseStructure(G);
    // An empty list means that no subgroup is chosen, and the subgroup analysis is then skipped.
    // Even the trivial subgroup has to be passed with its one element.
    if (ug.empty()) return StructureJson(r, nullptr);
    const zyk::SubgroupReport u = zyk::AnalyseSubgroup(G, ug);
    // u lives until the call returns, which is enough because its values are copied into the JSON.
    return StructureJson(r, &u);
}

QJsonObject CentraliserJson(const zyk::BaseGroup &G, int32_t element) {
    // The centraliser is taken within the whole of G, not within a chosen subgroup; element is a
    // number in G's own numbering and is repeated in the result.
    return QJsonObject{{"element", element},
                       {"members", numbers(zyk::ElementCentraliser(G, zyk::WholeGroup(G), element))}};
}
