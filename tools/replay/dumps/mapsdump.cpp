/*
 * Writes the second group and the results on homomorphisms, isomorphisms and automorphisms as
 * JSON, one function per dump key. Elements of the second group appear as cycle texts, while
 * kernels and images stay lists of numbers.
 */
#include "tools/replay/dumps/mapsdump.h"

#include <QJsonArray>

#include "group/workspace.h"

namespace {

QJsonArray numbers(const std::vector<int32_t> &list) {
    QJsonArray a;
    for (const int32_t k : list) a.append(k);
    return a;
}

QJsonValue textOrNull(const std::string &text) {
    return text.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::fromStdString(text));
}

// The cycle text as the element list shows it, without its indent.
QString cycles(const zyk::BaseGroup &H, int32_t k) {
    // k is an element number used directly as index, so it must lie within ElemHPD.
    return QString::fromStdString(H.ElemHPD[static_cast<size_t>(k)]).trimmed();
}

}  // namespace

QJsonObject SecondGroupJson(const zyk::BaseGroup &H) {
    QJsonArray generators, elements;
    // GenRow holds element numbers, so generators get their text the same way as elements, which
    // run from 1 to OrdG.
    for (const int32_t g : H.GenRow) generators.append(cycles(H, g));
    for (int32_t k = 1; k <= H.OrdG; ++k) elements.append(cycles(H, k));
    return QJsonObject{{"order", H.OrdG}, {"degree", H.PGrad}, {"generators", generators}, {"elements", elements}};
}

QJsonObject HomomorphismJson(const zyk::Homomorphism &hom) {
    return QJsonObject{{"wellDefined", hom.wellDefined}, {"failedRelation", textOrNull(hom.failedRelation)},
                       {"kernel", numbers(hom.kernel)},  {"image", numbers(hom.image)},
                       {"injective", hom.injective},     {"surjective", hom.surjective}};
}

QJsonObject IsomorphismJson(const zyk::IsomorphismResult &iso) {
    // Images are given only for isomorphic groups and a reason only otherwise, so the two are
    // never both filled.
    return QJsonObject{{"isomorphic", iso.isomorphic},
                       {"images", iso.isomorphic ? QJsonValue(numbers(iso.images)) : QJsonValue(QJsonValue::Null)},
                       {"reason", iso.isomorphic ? QJsonValue(QJsonValue::Null) : textOrNull(iso.reason)}};
}

QJsonObject AutomorphismsJson(const zyk::AutomorphismReport &aut) {
    // These orders are big integers and go out as decimal text, which keeps every digit.
    return QJsonObject{{"order", QString::fromStdString(aut.order.get_str())},
                       {"inner", QString::fromStdString(aut.inner.get_str())},
                       {"outer", QString::fromStdString(aut.outer.get_str())},
                       {"complete", aut.complete}};
}
