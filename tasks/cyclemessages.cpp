/*
 * Words one parser fault as the German sentence shown to the user, working the generator's place
 * number into the text.
 */
#include "tasks/cyclemessages.h"

namespace zyk {

std::string CycleMessage(const CycleError &error, int32_t generator) {
    const std::string g = std::to_string(generator);
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // at a fault added without a message.
    switch (error.fault) {
    case CycleFault::TooManyDigits:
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
        // The one message that also names the point: point 12 in generator 2 reads "Das 12-te
        // Element der 2", then the break and the rest.
        return "Das " + std::to_string(error.point) + "-te Element der " + g +
               "\r-ten Permutation ist größer als PGrad !!";
    case CycleFault::Repeated:
        return "Ein Element der " + g + "-ten Permutation\r ist doppelt vorhanden  - also keine HPD !!";
    case CycleFault::NotANumber: break;
    }
    // Reached through the break for NotANumber.
    return {};
}

}  // namespace zyk
