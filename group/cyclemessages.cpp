/*
 * Words the German messages for refused group input, and does nothing but build strings; showing
 * them and asking again is left to the caller. Faults of a numbered generator and faults of a
 * single typed element have separate wordings, because the second kind has no generator number to
 * name and ends with a request to answer again. Limits such as the degree and the group order are
 * taken from the workspace constants where they appear as numbers built into the text.
 */
#include "group/cyclemessages.h"

#include "group/workspace.h"

namespace zyk {

// generator is printed as given, so it must already count from 1. Only the AboveDegree text uses
// error.point. The \r characters are line breaks inside the message.
std::string CycleMessage(const CycleError &error, int32_t generator) {
    const std::string g = std::to_string(generator);
    switch (error.fault) {
    case CycleFault::TooManyDigits:
        // The 99 is fixed text and does not follow kMaxDegree.
        return "Ein Punkt der " + g +
               "-ten Permutation\r hat mehr als zwei Ziffern  - Punkte nur von 1 bis 99 eingeben !!";
    case CycleFault::Shifted:
        return "Die " + g +
               "-te Permutation\r ist so nicht lesbar  - Klammern und Zahlen durch je ein Leerzeichen trennen !!";
    case CycleFault::ZeroPoint:
        return "Die " + g + "-te Permutation\r enthält den Punkt 0  - die Punkte beginnen bei 1 !!";
    case CycleFault::OutsideDegree:
        return "Ein Zyklus der " + g + "-ten Permutation\r liegt ganz außerhalb von 1 bis PGrad !!";
    case CycleFault::AboveDegree:
        return "Das " + std::to_string(error.point) + "-te Element der " + g +
               "\r-ten Permutation ist größer als PGrad !!";
    case CycleFault::Repeated:
        return "Ein Element der " + g + "-ten Permutation\r ist doppelt vorhanden  - also keine HPD !!";
    case CycleFault::TextOutside:
        return "Die " + g +
               "-te Permutation\r enthält Text außerhalb der Klammern  - nur Zyklen wie ( 1 2 3 ) eingeben !!";
    case CycleFault::PointTwice:
        return "Ein Zyklus der " + g + "-ten Permutation\r nennt einen Punkt zweimal  - also keine HPD !!";
    // No text for this fault: the break leads to the empty string below, which a caller must be
    // ready to receive.
    case CycleFault::NotANumber: break;
    }
    return {};
}

namespace {

// Begins with \r so that the request stands on its own line after the fault.
const char *const kAskAgain = "\rBitte die Element-Nr. oder die Permutation neu eingeben.";

}  // namespace

std::string ElementTextMessage(const CycleError &error, int32_t degree) {
    std::string what;
    // Several faults share one text here, and NotANumber gets one too, unlike in CycleMessage.
    // With no default branch, a new CycleFault without a case would yield only the request to
    // answer again.
    switch (error.fault) {
    case CycleFault::NotANumber:
    case CycleFault::Shifted:
        what = "Die Permutation ist so nicht lesbar  - Klammern und Zahlen durch je ein Leerzeichen trennen !";
        break;
    case CycleFault::TooManyDigits: what = "Ein Punkt der Permutation hat mehr als zwei Ziffern !"; break;
    case CycleFault::ZeroPoint: what = "Die Permutation enthält den Punkt 0  - die Punkte beginnen bei 1 !"; break;
    case CycleFault::OutsideDegree:
    case CycleFault::AboveDegree:
        // Both faults name the degree itself, not the offending point.
        what = "Die Permutation enthält einen Punkt größer als PGrad = " + std::to_string(degree) + " !";
        break;
    case CycleFault::Repeated:
    case CycleFault::PointTwice: what = "Ein Punkt kommt in der Permutation doppelt vor  - also keine HPD !"; break;
    case CycleFault::TextOutside:
        what = "Außerhalb der Klammern darf nichts stehen  - Zyklen wie ( 1 2 3 ) eingeben !";
        break;
    }
    return what + kAskAgain;
}

std::string ElementTextMessage(ElementTextFault fault) {
    // Whatever is not UnpairedBrackets is worded as NotInG, so a further enumerator needs its own
    // branch here.
    if (fault == ElementTextFault::UnpairedBrackets)
        return std::string("Die Klammern der Permutation sind nicht gepaart !") + kAskAgain;
    return std::string("Diese Permutation ist kein Element der Grund-Gruppe G !") + kAskAgain;
}

std::string DegreeRangeMessage() {
    // The number follows kMaxDegree, but the reason about two digits is fixed text and holds only
    // while the limit is at most 99.
    return "Der Permutations-Grad muss zwischen 1 und " + std::to_string(kMaxDegree) +
           " liegen,\rda die Punkte höchstens zweistellig geschrieben werden !";
}

std::string UnpairedGeneratorMessage(int32_t generator, const std::string &asTyped) {
    return " Falsche Eingabe EPG[" + std::to_string(generator) + "]  =  " + asTyped;
}

std::string OrderTooLargeMessage() { return " Gruppen-Ordnung ist zu gross ! O(G) > " + std::to_string(kMaxElem); }

std::string NotANumberMessage(const std::string &rejected) {
    return "'" + rejected + "' ist keine gültige ganze Zahl.";
}

}  // namespace zyk
