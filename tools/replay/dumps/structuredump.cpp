#include "tools/replay/dumps/structuredump.h"

#include <QJsonArray>

namespace {

QJsonArray numbers(const std::vector<int32_t> &values) {
    QJsonArray a;
    for (int32_t v : values) a.append(v);
    return a;
}

QJsonValue shownName(const zyk::GroupName &name) {
    return name.proved() ? QJsonValue(QString::fromStdString(name.shown())) : QJsonValue(QJsonValue::Null);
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
    QJsonValue ugValue(QJsonValue::Null);
    if (ug) {
        ugValue = QJsonObject{{"order", ug->order},
                              {"normaliser", numbers(ug->normaliser)},
                              {"centraliser", numbers(ug->centraliser)},
                              {"conjugates", ug->conjugates},
                              {"name", shownName(ug->name)}};
    }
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
                       {"UG", ugValue}};
}

QJsonObject StructureJson(const zyk::BaseGroup &G, const std::vector<int32_t> &ug) {
    const zyk::StructureReport r = zyk::AnalyseStructure(G);
    if (ug.empty()) return StructureJson(r, nullptr);
    const zyk::SubgroupReport u = zyk::AnalyseSubgroup(G, ug);
    return StructureJson(r, &u);
}

QJsonObject CentraliserJson(const zyk::BaseGroup &G, int32_t element) {
    return QJsonObject{{"element", element},
                       {"members", numbers(zyk::ElementCentraliser(G, zyk::WholeGroup(G), element))}};
}
